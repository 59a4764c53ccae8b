/*
 * Drives the scores screen through real clicks on the game fixture and checks the labels,
 * pictures, sounds and clock state it leaves. Helpers write entries straight into the high-score
 * tables, start an Agility game, or clear a one-pair board so the new-high-score box opens, and
 * Row reads a shown row as one string. The screen's pictures are loaded on opening and released on
 * each way out the tests take: OK, Play this layout and History. A parameterised suite checks
 * ShowDate, which splits a stored eight-character date into day, month and year labels.
 */
#include "records/scores_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "play/end_of_game.h"
#include "records/record_screens.h"
#include "support/tile_board.h"

namespace {

const std::string kOptionSound = "kqdata05.DAT";
constexpr ui::Argb kYellow = ui::Rgb(255, 255, 0), kBlack = ui::Rgb(0, 0, 0);

class ScoresScreen : public TileBoardTest {
 protected:
  void Enter(int type, int layout, int place, const std::string& name, int score,
             const std::string& date) {
    // Writes straight into HighScores[type][layout] at the given place without ranking, so tests
    // must enter places in score order themselves.
    g.records.HighScores[size_t(type)][size_t(layout)].SetEntry(place, {name, score, date});
  }
  void OpenFromMenu() {
    f.ClickOn(m.imgButMenu);
    f.ClickOn(m.imgMenuScores);
  }
  // The game's own Agility clock, running.
  void RunAgility(int layout) {
    // The second argument is the game type, and with type 2 the asserts below require the Agility
    // timer to be running.
    StartLayout(layout, 2);
    ASSERT_EQ(g.play.GameInProgress, 1);
    ASSERT_TRUE(m.tmrAgility.Enabled());
  }
  // A Finesse board of one pair on layout 2, cleared: the new-high-score box opens.
  void ClearToNewHighScore() {
    StartEmptyBoard(1);
    // Set after the board is made so that the cleared game's score goes to layout 2's table, which
    // the new-high-score test then shows.
    g.shell.CurLayout = 2;
    Place(1, 5, 3, 2, 1);
    Place(2, 5, 9, 2, 1);
    // Clearing the only pair ends the game, and the assert requires the new-high-score box to be
    // up.
    ClickTile(1);
    ClickTile(2);
    ASSERT_TRUE(m.picNewHigh.Visible());
  }
  // The date shows in three labels, so a stored "05032026" reads "5 Mar 2026" in the row string.
  std::string Row(int row) const {
    return m.lblScrRank[row].Caption() + " " + m.lblScrName[row].Caption() + " " +
           m.lblScrScore[row].Caption() + " " + m.lblScrDay[row].Caption() + " " +
           m.lblScrMonth[row].Caption() + " " + m.lblScrYear[row].Caption();
  }
};

TEST_F(ScoresScreen, MenuOpensTheGamesTableAndOkResumesTheAgilityClock) {
  Enter(2, 7, 1, "ann", 900, "05032026");
  Enter(2, 7, 2, "bob", 450, "31122025");
  // A type 1 entry on the same layout, which the type 2 table must not show.
  Enter(1, 7, 1, "other type", 5, "01012026");
  ASSERT_NO_FATAL_FAILURE(RunAgility(7));
  OpenFromMenu();
  EXPECT_TRUE(m.picScores.Visible());
  EXPECT_FALSE(m.picBlack.Visible());
  EXPECT_FALSE(m.picMenu.Visible());
  EXPECT_FALSE(m.tmrAgility.Enabled()) << "the menu stopped the clock and it stays stopped";
  // The screen opens on the running game's own type and layout, here type 2 on layout 7.
  EXPECT_EQ(g.records.ScoresGameType, 2);
  EXPECT_EQ(g.records.ViewLayout, 7);
  EXPECT_EQ(m.lblScrTitle.Caption(), g.board.LayoutName[7]);
  EXPECT_EQ(Row(0), "1 ann 900 5 Mar 2026");
  EXPECT_EQ(Row(1), "2 bob 450 31 Dec 2025");
  EXPECT_TRUE(m.lblScrName[1].Visible());
  EXPECT_FALSE(m.lblScrName[2].Visible()) << "an empty place is never shown";
  EXPECT_FALSE(m.lblScrRank[2].Visible());
  EXPECT_TRUE(m.imgButPlayThisDIS.Visible()) << "a game is in progress";
  // Opening loads the screen picture and the button strip, and OK below releases both.
  EXPECT_FALSE(m.picScores.GetPicture().empty());
  EXPECT_FALSE(g.frmClips.clpButtons.Cell(0).empty());
  f.Screenshot("scores-screen");

  f.ClickOn(m.imgOKScores);
  EXPECT_FALSE(m.picScores.Visible());
  EXPECT_TRUE(m.tmrAgility.Enabled());
  EXPECT_TRUE(m.picScores.GetPicture().empty());
  EXPECT_TRUE(g.frmClips.clpButtons.Cell(0).empty());
}

TEST_F(ScoresScreen, TypeRadioChangesTheTableOnlyForAnotherType) {
  Enter(1, 1, 1, "fin", 10, "05032026");
  Enter(3, 1, 1, "wis", 30, "05032026");
  g.shell.CurLayout = 1;
  OpenFromMenu();
  const size_t sounds = Sounds().size();
  // Clicking the radio of the type already shown changes nothing and plays no sound. The label of
  // another type switches the table just as its radio does.
  f.ClickOn(m.imgGameTypeScores[1]);
  EXPECT_EQ(Sounds().size(), sounds) << "the type already shown does nothing";
  f.ClickOn(m.lblGameTypeScores[3]);
  EXPECT_EQ(g.records.ScoresGameType, 3);
  EXPECT_EQ(m.lblScrName[0].Caption(), "wis");
  // The chosen type's radio shows imgOption[1] and the others show imgOption[0].
  EXPECT_TRUE(m.imgGameTypeScores[3].GetPicture().SameAs(g.frmClips.imgOption[1]));
  EXPECT_TRUE(m.imgGameTypeScores[1].GetPicture().SameAs(g.frmClips.imgOption[0]));
  EXPECT_EQ(Sounds().back(), kOptionSound);
}

TEST_F(ScoresScreen, GroupAndLayoutButtonsBrowseTheLayouts) {
  Enter(1, 37, 1, "deep", 77, "05032026");
  g.shell.CurLayout = 1;
  OpenFromMenu();
  const size_t sounds = Sounds().size();
  // Group 3's first layout is 37. Layout button k in group g shows layout 12g + k + 1, so button 5
  // here gives 42.
  f.ClickOn(m.imgButGrpScr[3]);
  EXPECT_EQ(g.records.ViewLayout, 37);
  EXPECT_EQ(m.lblScrName[0].Caption(), "deep");
  for (int n = 0; n < 10; ++n) {
    const auto& strip = n == 3 ? g.frmClips.clpButGroupOn : g.frmClips.clpButGroupOff;
    EXPECT_TRUE(m.imgButGrpScr[n].GetPicture().SameAs(strip.Cell(n))) << n;
  }
  EXPECT_TRUE(m.imgScrLayout[5].GetPicture().SameAs(g.frmClips.clpButtons.Cell(3 + 50)));
  f.ClickOn(m.imgScrLayout[5]);
  EXPECT_EQ(g.records.ViewLayout, 42);
  EXPECT_EQ(m.lblScrTitle.Caption(), g.board.LayoutName[42]);
  // Layout 42 has no entries, so even row 0 is hidden.
  EXPECT_FALSE(m.lblScrName[0].Visible());
  EXPECT_EQ(Sounds().size(), sounds) << "browsing makes no sound";
}

TEST_F(ScoresScreen, PlayThisLayoutMakesTheShownLayoutTheNextDeal) {
  g.shell.CurLayout = 1;
  g.shell.RandomLayoutOpt = 3;
  OpenFromMenu();
  // No game is running, so the greyed cover over Play is hidden.
  EXPECT_FALSE(m.imgButPlayThisDIS.Visible());
  f.ClickOn(m.imgButGrpScr[1]);
  f.ClickOn(m.imgScrLayout[2]);
  // Group 1, button 2 is layout 15. Play this layout closes the screen, leaves random mode (option
  // 0) and puts 15 in both layout labels without dealing a game.
  f.ClickOn(m.imgButPlayThis);
  EXPECT_FALSE(m.picScores.Visible());
  EXPECT_TRUE(m.picScores.GetPicture().empty());
  EXPECT_EQ(g.shell.RandomLayoutOpt, 0);
  EXPECT_EQ(g.shell.CurLayout, 15);
  EXPECT_EQ(m.lblLayoutMain[0].Caption(), g.board.LayoutName[15]);
  EXPECT_EQ(m.lblLayoutMain[1].Caption(), g.board.LayoutName[15]);
  EXPECT_EQ(g.play.GameInProgress, 0) << "no game is dealt";
}

TEST_F(ScoresScreen, GreyedPlayCoversTheButtonDuringAGame) {
  ASSERT_NO_FATAL_FAILURE(RunAgility(3));
  OpenFromMenu();
  // During a game the greyed cover takes the click, so the screen stays open and the current
  // layout does not change.
  f.ClickOn(m.imgButGrpScr[4]);
  f.ClickOn(m.imgButPlayThis);
  EXPECT_TRUE(m.picScores.Visible());
  EXPECT_EQ(g.shell.CurLayout, 3);
}

TEST_F(ScoresScreen, NewHighScoreShowsTheNewRowYellowOnce) {
  Enter(1, 2, 1, "top", 100000, "01012026");
  Enter(1, 2, 2, "low", 1, "01012026");
  ASSERT_NO_FATAL_FAILURE(ClearToNewHighScore());
  // The stored name is trimmed and lower-cased, so "  NewOne " becomes "newone".
  m.txtName.SetText("  NewOne ");
  f.ClickOn(m.imgNewHighOK);
  EXPECT_TRUE(m.picScores.Visible());
  EXPECT_FALSE(m.picBlack.Visible());
  EXPECT_FALSE(m.picNewHigh.Visible());
  EXPECT_EQ(g.records.ViewLayout, 2);
  // The score falls between 100000 and 1, so it takes place 2, which is row 1, and only that row
  // is yellow.
  EXPECT_EQ(m.lblScrName[1].Caption(), "newone");
  EXPECT_EQ(m.lblScrName[1].ForeColor, kYellow);
  EXPECT_EQ(m.lblScrYear[1].ForeColor, kYellow);
  EXPECT_EQ(m.lblScrName[0].ForeColor, kBlack);
  EXPECT_EQ(m.lblScrName[2].ForeColor, kBlack);
  // Both markers are cleared once the table has been shown, so the yellow appears only once.
  EXPECT_EQ(g.records.NewHighRank, 0);
  EXPECT_EQ(g.records.NewHighRow, 0);
  f.Screenshot("scores-screen-new-high");

  // Switching to type 2 and back redraws the table with the markers already cleared, so the new
  // row turns black.
  f.ClickOn(m.imgGameTypeScores[2]);
  f.ClickOn(m.imgGameTypeScores[1]);
  EXPECT_EQ(m.lblScrName[1].Caption(), "newone");
  EXPECT_EQ(m.lblScrName[1].ForeColor, kBlack);
  f.ClickOn(m.imgOKScores);
  EXPECT_FALSE(m.picScores.Visible());
  // After the finished game, OK leaves the Start button showing.
  EXPECT_TRUE(m.imgbutStart.Visible());
}

TEST_F(ScoresScreen, HistoryButtonSwitchesScreensAndPictures) {
  OpenFromMenu();
  // Switching screens releases the scores pictures, and the history screen then loads its own,
  // opening on page 1.
  f.ClickOn(m.imgButHistoryScores);
  EXPECT_FALSE(m.picScores.Visible());
  EXPECT_TRUE(m.picScores.GetPicture().empty());
  EXPECT_TRUE(g.frmClips.clpButtons.Cell(0).empty());
  EXPECT_TRUE(m.picHistory.Visible());
  EXPECT_FALSE(m.picHistory.GetPicture().empty());
  EXPECT_EQ(g.records.HistoryPage, 1);
}

TEST_F(ScoresScreen, ProfileButtonSwitchesToTheProfileScreen) {
  OpenFromMenu();
  const int left = m.imgButProfileScores.Left();
  f.ClickOn(m.imgButProfileScores);
  EXPECT_FALSE(m.picScores.Visible());
  EXPECT_TRUE(m.picProfile.Visible());
  // The button is back at its place and ButtonDown is 0, so its pressed look was undone before the
  // switch.
  EXPECT_EQ(m.imgButProfileScores.Left(), left);
  EXPECT_EQ(g.shell.ButtonDown, 0);
}

TEST_F(ScoresScreen, MissingScreenPicturesStillOpenTheScreen) {
  // With the data folder gone the screen picture cannot load. The error names the file on stderr,
  // and the screen still opens and closes.
  std::filesystem::remove(f.dir.path() / "DATA");
  ::testing::internal::CaptureStderr();
  OpenFromMenu();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("TOVREK10.D81"), std::string::npos);
  EXPECT_TRUE(m.picScores.Visible());
  f.ClickOn(m.imgOKScores);
  EXPECT_FALSE(m.picScores.Visible());
}

// A stored date and the three labels ShowDate is expected to give for it.
struct DateCase {
  const char* stored;
  const char* day;
  const char* month;
  const char* year;
};

class ShownDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(ShownDates, ReadAsThreeLabels) {
  // Index 0 is blank so that months 1 to 12 index directly. Month 00 and month 13 both show no
  // month.
  std::array<std::string, 13> months{"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const DateCase& c = GetParam();
  const ShownDate d = ShowDate(c.stored, months);
  EXPECT_EQ(d.Day, c.day);
  EXPECT_EQ(d.Month, c.month);
  EXPECT_EQ(d.Year, c.year);
}

// Stored dates are day, month and year digits, and the day loses its leading zero. Blanks, a
// seven-character string or a non-digit leave all three labels empty.
INSTANTIATE_TEST_SUITE_P(Dates, ShownDates,
                         ::testing::Values(DateCase{"05032026", "5", "Mar", "2026"},
                                           DateCase{"31122025", "31", "Dec", "2025"},
                                           DateCase{"01002026", "1", "", "2026"},
                                           DateCase{"01132026", "1", "", "2026"},
                                           DateCase{"        ", "", "", ""},
                                           DateCase{"0503202", "", "", ""},
                                           DateCase{"05x32026", "", "", ""}));

}  // namespace
