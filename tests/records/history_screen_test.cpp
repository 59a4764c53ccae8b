/*
 * Drives the history screen through menu clicks on a TileBoardTest game and reads back its labels
 * and radio images. Fill pushes entries so each list holds known scores, Row joins one shown row's
 * seven labels, and On tells a selected radio by its picture. The tests cover which list and page
 * open first, fourteen rows a page, and which clicks play a sound. They also cover marking lists
 * for clearing, which OK applies with a single file write and Cancel or a type change drops.
 * Further checks cover pausing and resuming the Agility timer and how damaged entries are drawn.
 */
#include "records/history_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "records/date_stamp.h"
#include "records/history.h"
#include "support/tile_board.h"

namespace {

// Sound file name checked as the last sound played in the paging test.
const std::string kOptionSound = "kqdata05.DAT";

class HistoryScreen : public TileBoardTest {
 protected:
  // `count` games in list `kind` of `type`, newest first: entry e scores e.
  void Fill(int type, int kind, int count) {
    HistoryList& list = g.records.History[size_t(type)][size_t(kind)];
    for (int e = count; e >= 1; --e) {
      const bool top = kind == kHistoryTopTen;
      // Top-ten entries get a name and a rank, while the other lists get dashes.
      PushHistoryEntry(list, {top ? "ann" : "-", top ? "3" : "-", 13, e, "05032026"});
    }
  }
  void OpenFromMenu() {
    f.ClickOn(m.imgButMenu);
    f.ClickOn(m.imgMenuHistory);
  }
  int ShownRows() const {
    int shown = 0;
    // Counts shown rows by their name labels; a page has 14 rows.
    for (int r = 0; r < 14; ++r) shown += m.lblHisName[r].Visible();
    return shown;
  }
  std::string Row(int row) const {
    return m.lblHisName[row].Caption() + " " + m.lblHisRank[row].Caption() + " " +
           m.lblHisLayout[row].Caption() + " " + m.lblHisScore[row].Caption() + " " +
           m.lblHisDay[row].Caption() + " " + m.lblHisMonth[row].Caption() + " " +
           m.lblHisYear[row].Caption();
  }
  bool On(const ui::Image& radio) const {
    // A radio is on when its picture is option clip 1.
    return radio.GetPicture().SameAs(g.frmClips.imgOption[1]);
  }
};

TEST_F(HistoryScreen, MenuOpensOnPageOneOfTheGameTypeAndTheListShownLast) {
  g.shell.GameType = 1;
  // HistoryView 3 opens with the third radio, index 2, on, showing the two top-ten entries; view 2
  // shows the five unranked ones.
  g.shell.HistoryView = 3;
  Fill(1, kHistoryTopTen, 2);
  Fill(1, kHistoryUnranked, 5);
  OpenFromMenu();
  EXPECT_TRUE(m.picHistory.Visible());
  EXPECT_FALSE(m.picBlack.Visible());
  EXPECT_FALSE(m.picMenu.Visible());
  EXPECT_FALSE(m.picHistory.GetPicture().empty());
  EXPECT_TRUE(On(m.imgGameTypeHistory[1]));
  EXPECT_TRUE(On(m.imgHisView[2]));
  EXPECT_TRUE(On(m.imgHisPage[0]));
  EXPECT_EQ(ShownRows(), 2);
  // The eight-digit date shows as the day without its leading zero, a month abbreviation and the
  // four-digit year.
  EXPECT_EQ(Row(0), "ann 3 " + g.board.LayoutName[13] + " 1 5 Mar 2026");
  f.ClickOn(m.lblHisView[1]);
  EXPECT_EQ(g.shell.HistoryView, 2);
  EXPECT_EQ(ShownRows(), 5);
  EXPECT_EQ(Row(4), "- - " + g.board.LayoutName[13] + " 5 5 Mar 2026");
  f.Screenshot("history-screen");
}

TEST_F(HistoryScreen, PagesShowFourteenGamesEachAndTheCaptionWrapsToPageOne) {
  g.shell.GameType = 2;
  g.shell.HistoryView = 1;
  Fill(2, kHistoryAllGames, 30);
  OpenFromMenu();
  EXPECT_EQ(ShownRows(), 14);
  f.ClickOn(m.imgHisPage[2]);
  EXPECT_EQ(g.records.HistoryPage, 3);
  // Thirty games at 14 a page leave 2 on page three, scoring 29 and 30 since entry e scores e.
  EXPECT_EQ(ShownRows(), 2);
  EXPECT_EQ(m.lblHisScore[0].Caption(), "29");
  EXPECT_EQ(m.lblHisScore[1].Caption(), "30");
  EXPECT_FALSE(m.lblHisYear[2].Visible());
  EXPECT_EQ(Sounds().back(), kOptionSound);
  // Clicking the page caption wraps back to page one.
  f.ClickOn(m.lblPage);
  EXPECT_EQ(g.records.HistoryPage, 1);
  EXPECT_TRUE(On(m.imgHisPage[0]));
  EXPECT_FALSE(On(m.imgHisPage[2]));
  EXPECT_EQ(m.lblHisScore[0].Caption(), "1");
}

TEST_F(HistoryScreen, RadiosOfWhatIsShownPlayOnlyTheTypeSound) {
  g.shell.GameType = 1;
  g.shell.HistoryView = 1;
  OpenFromMenu();
  const size_t before = Sounds().size();
  f.ClickOn(m.imgHisView[0]);
  f.ClickOn(m.imgHisPage[0]);
  // The view and page radios play nothing; only the game-type radio adds one sound.
  EXPECT_EQ(Sounds().size(), before);
  f.ClickOn(m.lblGameTypeHistory[1]);
  EXPECT_EQ(Sounds().size(), before + 1);
  EXPECT_EQ(g.records.HistoryGameType, 1);
}

TEST_F(HistoryScreen, OkBlanksEveryMarkedListAndWritesTheFileOnce) {
  g.shell.GameType = 1;
  g.shell.HistoryView = 2;
  for (int kind = 1; kind <= 3; ++kind) Fill(1, kind, 3);
  OpenFromMenu();
  // Marking the shown unranked list blanks its rows at once; another view still shows its list
  // until it is marked too.
  f.ClickOn(m.imgHisClearThis);
  EXPECT_EQ(ShownRows(), 0);
  f.ClickOn(m.imgHisView[2]);
  EXPECT_EQ(ShownRows(), 3) << "another list is not marked";
  f.ClickOn(m.imgHisClearThis);
  f.ClickOn(m.imgHisView[1]);
  EXPECT_EQ(ShownRows(), 0) << "a marked list stays marked";
  const int writes = f.platform.writes;
  // OK blanks both marked lists, keeps the unmarked all-games list and writes the file once.
  f.ClickOn(m.imgHisOK);
  EXPECT_FALSE(m.picHistory.Visible());
  EXPECT_TRUE(m.picHistory.GetPicture().empty());
  EXPECT_EQ(f.platform.writes, writes + 1);
  EXPECT_EQ(g.records.History[1][kHistoryUnranked].Score[1], 0);
  EXPECT_EQ(g.records.History[1][kHistoryTopTen].Score[1], 0);
  EXPECT_EQ(g.records.History[1][kHistoryAllGames].Score[3], 3);
}

TEST_F(HistoryScreen, ChangingTheTypeOrCancelDropsTheMarks) {
  g.shell.GameType = 1;
  g.shell.HistoryView = 1;
  Fill(1, kHistoryAllGames, 4);
  OpenFromMenu();
  f.ClickOn(m.imgHisClearThis);
  // Switching the type away and back drops the mark, so all four rows show again.
  f.ClickOn(m.imgGameTypeHistory[3]);
  f.ClickOn(m.imgGameTypeHistory[1]);
  EXPECT_EQ(ShownRows(), 4);
  f.ClickOn(m.imgHisClearThis);
  const int writes = f.platform.writes;
  // Cancel after a fresh mark writes nothing and leaves the list whole.
  f.ClickOn(m.imgHisCancel);
  EXPECT_FALSE(m.picHistory.Visible());
  EXPECT_EQ(f.platform.writes, writes);
  EXPECT_EQ(g.records.History[1][kHistoryAllGames].Score[4], 4);
  OpenFromMenu();
  EXPECT_EQ(ShownRows(), 4) << "every opening starts unmarked";
  f.ClickOn(m.imgHisOK);
  EXPECT_EQ(f.platform.writes, writes) << "OK with nothing marked writes nothing";
}

TEST_F(HistoryScreen, CancelResumesTheAgilityClock) {
  // A running type-2 game has its Agility timer on; opening the history screen stops it, and
  // Cancel starts it again.
  StartLayout(5, 2);
  ASSERT_TRUE(m.tmrAgility.Enabled());
  OpenFromMenu();
  EXPECT_FALSE(m.tmrAgility.Enabled());
  f.ClickOn(m.imgHisCancel);
  EXPECT_TRUE(m.tmrAgility.Enabled());
}

TEST_F(HistoryScreen, ScoresButtonOpensTheScoresScreenAndItsOkResumesTheClock) {
  StartLayout(5, 2);
  OpenFromMenu();
  // The scores screen opens on the current layout and type; the timer stays off there and is
  // resumed by OK on the history screen after coming back.
  f.ClickOn(m.imgHisScores);
  EXPECT_FALSE(m.picHistory.Visible());
  EXPECT_TRUE(m.picHistory.GetPicture().empty());
  EXPECT_TRUE(m.picScores.Visible());
  EXPECT_EQ(g.records.ViewLayout, 5);
  EXPECT_EQ(g.records.ScoresGameType, 2);
  EXPECT_FALSE(m.tmrAgility.Enabled());
  f.ClickOn(m.imgButHistoryScores);
  EXPECT_TRUE(m.picHistory.Visible());
  f.ClickOn(m.imgHisOK);
  EXPECT_TRUE(m.tmrAgility.Enabled());
}

// A row shows when the number formed by the date's last 4 characters is above
// 0, whatever the date's length; damaged fields show only what can be drawn.
TEST_F(HistoryScreen, RowsFollowTheYearAndDamagedEntriesShowSafely) {
  g.shell.GameType = 1;
  g.shell.HistoryView = 9;  // a damaged options file: all games
  const std::string l3 = g.board.LayoutName[3];
  // Each case shows how a damaged field is drawn. The year label takes the date's last four
  // characters, and a row is hidden when they do not form a number above 0. The day and month come
  // from the first four characters, a non-number day shows 0, and unknown layouts or months show
  // blank. Control bytes are left out of the name, rank and year.
  const struct {
    HistoryEntry entry;
    const char* row;  // nullptr: hidden
  } cases[] = {
      {{"-", "-", 3, 7, "05032026"}, "- - L3 7 5 Mar 2026"},
      {{"-", "-", 3, 7, "5032026"}, "- - L3 7 50  2026"},  // seven digits
      {{"-", "-", 3, 7, "2026"}, "- - L3 7 20  2026"},
      {{"-", "-", 3, 7, "05"}, "- - L3 7 5  05"},
      {{"-", "-", 3, 7, "xx032026"}, "- - L3 7 0 Mar 2026"},
      {{"-", "-", 3, 7, "05030000"}, nullptr},
      {{"-", "-", 3, 7, "0503-026"}, nullptr},
      {{"-", "-", 3, 7, ""}, nullptr},
      {{"-", "-", 3, 7, "\x01\x02"}, nullptr},
      {{"-", "-", 3, 7, "05032\00126"}, "- - L3 7 5 Mar 226"},
      {{"-", "-", 500, 7, "05132026"}, "- -  7 5  2026"},  // no such layout or month
      {{"-", "-", -3, 8, "05032026"}, "- -  8 5 Mar 2026"},
      {{"a\001b\177", "1\x1B", 3, 9, "05032026"}, "ab 1 L3 9 5 Mar 2026"},
  };
  HistoryList& list = g.records.History[1][kHistoryAllGames];
  // Entries are set straight into slots 1 onward, one per row, rather than pushed.
  for (int e = 0; e < int(std::size(cases)); ++e) list.SetEntry(e + 1, cases[e].entry);
  OpenFromMenu();
  // The out-of-range view opens with the first radio on.
  EXPECT_TRUE(On(m.imgHisView[0]));
  f.Screenshot("history-damaged-entries");
  for (int r = 0; r < int(std::size(cases)); ++r) {
    SCOPED_TRACE(testing::Message() << "row " << r << ", date " << cases[r].entry.Date);
    EXPECT_EQ(m.lblHisName[r].Visible(), cases[r].row != nullptr);
    EXPECT_EQ(m.lblHisYear[r].Visible(), cases[r].row != nullptr);
    if (!cases[r].row) continue;
    std::string want = cases[r].row;
    if (const auto at = want.find("L3"); at != std::string::npos) want.replace(at, 2, l3);
    EXPECT_EQ(Row(r), want);
  }
}

}  // namespace
