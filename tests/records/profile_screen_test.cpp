/*
 * Drives the profile screen through the TileBoardTest harness and checks what the player sees.
 * Entries are seeded into g.records.HighScores by game type and layout, and stored picks go into
 * g.shell.ProfilePlayer by game type and row. Each test does this before opening the screen from
 * the menu, where the stored picks appear. The tests then act as a player would: choosing combo
 * entries, clicking option images and labels, and moving and clicking over picGraph. They check
 * the labels, the boxes drawn on the graph and what OK or Cancel leave in g.shell. The lower rows
 * draw players on the graph and total them in lblProScore, while rows 11 and 12 feed the
 * statistics columns lblStatA and lblStatB.
 */
#include "records/profile_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/player_stats.h"
#include "support/tile_board.h"

namespace {

// Option clicks are counted by how many played sounds carry this file name.
const std::string kOptionSound = "kqdata05.DAT";
constexpr ui::Argb kYellow = ui::Rgb(255, 255, 0), kSilver = ui::Rgb(192, 192, 192);

class ProfileScreen : public TileBoardTest {
 protected:
  // Indexes the stored tables by game type, then layout, then place; every test seeds them before
  // opening the screen.
  void Enter(int type, int layout, int place, const std::string& name, int score) {
    g.records.HighScores[size_t(type)][size_t(layout)].SetEntry(place, {name, score, "05032026"});
  }
  void OpenFromMenu() {
    f.ClickOn(m.imgButMenu);
    f.ClickOn(m.imgMenuProfile);
  }
  // Picks an entry as the player does: the list opens, then the entry is chosen.
  void Pick(int list, const std::string& name) {
    // Calls DropDown first, as a click on the list would, so whatever the list does on opening
    // runs before the index is set; a name the list does not offer fails the test without stopping
    // it.
    auto& combo = m.cboPlayerList[list];
    if (combo.DropDown) combo.DropDown();
    for (int e = 0; e < combo.ListCount(); ++e) {
      if (combo.List(e) == name) return combo.SetListIndex(e);
    }
    ADD_FAILURE() << name << " is not offered";
  }
  std::string Total(int row) const {
    // Returns "hidden" for an invisible label, so an empty caption and a hidden total can be told
    // apart.
    return m.lblProScore[row].Visible() ? m.lblProScore[row].Caption() : "hidden";
  }
  void HoverGraph(int x, int y) {
    // Coordinates are relative to picGraph's top-left corner.
    f.app.InjectMouseMove(m.picGraph.ScreenLeft() + x, m.picGraph.ScreenTop() + y);
  }
  int OptionSounds() const {
    int n = 0;
    for (const auto& s : f.platform.sounds) n += s.filename() == kOptionSound;
    return n;
  }
  // Ann: places 1 and 3 on layout 14 (75 + 40 = 115), bob: place 2 (45), all Finesse.
  void TwoPlayers() {
    Enter(1, 14, 1, "ann", 900);
    Enter(1, 14, 2, "bob", 800);
    Enter(1, 14, 3, "ann", 700);
  }
};

TEST_F(ProfileScreen, MenuOpensWithTheStoredPlayersAndOkKeepsThePicks) {
  TwoPlayers();
  // This type-2 entry is not offered while type 1 is shown, which keeps the list to three entries.
  Enter(2, 5, 1, "agile", 100);
  g.shell.ProfilePlayer[1][1] = "ann";
  g.shell.ProfilePlayer[1][11] = "bob";
  // A stored name with no place is not offered, so row 2 opens empty with its total hidden, and OK
  // then writes the empty choice back.
  g.shell.ProfilePlayer[1][2] = "gone";  // holds no place any more
  OpenFromMenu();
  ASSERT_TRUE(m.picProfile.Visible());
  EXPECT_FALSE(m.picBlack.Visible());
  EXPECT_FALSE(m.picProfile.GetPicture().empty());
  EXPECT_FALSE(m.picGraph.GetPicture().empty());
  ASSERT_EQ(m.cboPlayerList[5].ListCount(), 3) << "(NO PLAYER), ann, bob";
  EXPECT_EQ(m.cboPlayerList[5].List(0), "(NO PLAYER)");
  EXPECT_EQ(m.cboPlayerList[1].Text(), "ann");
  EXPECT_EQ(Total(1), "115");
  EXPECT_EQ(m.cboPlayerList[2].Text(), "") << "a stored name no longer offered";
  EXPECT_EQ(Total(2), "hidden");
  // Row 11 feeds lblStatA, and bob holds one place.
  EXPECT_EQ(m.lblStatA[2].Caption(), "1") << "bob's places held";
  // Only row 1 (ann) is on the graph, so she is bob's closest rival.
  EXPECT_EQ(m.lblStatA[10].Caption(), "ann") << "the only graph player is bob's rival";
  ASSERT_FALSE(m.picGraph.Drawing().empty());
  const ui::FilledBox& box = m.picGraph.Drawing().back();
  // The box runs 6 × 13 + 2 = 80 to 83 across and 14 × 2 + 2 = 30 to 41 down, drawn in row 1's
  // colour.
  EXPECT_EQ((std::vector<int>{box.x1, box.y1, box.x2, box.y2}), (std::vector<int>{80, 30, 83, 41}))
      << "ann's place 3 on layout 14";
  EXPECT_EQ(box.color, g.shell.PlayerColour[1]);

  Pick(3, "bob");
  EXPECT_EQ(Total(3), "45");
  // Row 1, whose total of 115 is higher, is expected in yellow; row 3, with 45, is expected in
  // silver.
  EXPECT_EQ(m.lblProScore[1].ForeColor, kYellow);
  EXPECT_EQ(m.lblProScore[3].ForeColor, kSilver);
  f.ClickOn(m.imgProOK);
  EXPECT_FALSE(m.picProfile.Visible());
  // OK hides the screen and frees both pictures.
  EXPECT_TRUE(m.picProfile.GetPicture().empty());
  EXPECT_TRUE(m.picGraph.GetPicture().empty());
  EXPECT_EQ(g.shell.ProfilePlayer[1][3], "bob");
  EXPECT_EQ(g.shell.ProfilePlayer[1][2], "") << "OK stores the empty choice";
}

TEST_F(ProfileScreen, APlayerMovesToTheRowThatChoosesItAndNoPlayerWipesTheBoxes) {
  TwoPlayers();
  g.shell.ProfilePlayer[1][2] = "ann";
  OpenFromMenu();
  // Choosing ann in row 5 takes her out of row 2, where she was stored.
  Pick(5, "ann");
  EXPECT_EQ(m.cboPlayerList[2].Text(), "");
  EXPECT_EQ(Total(2), "hidden");
  EXPECT_EQ(Total(5), "115");
  // Her boxes are redrawn in row 5's colour.
  EXPECT_EQ(m.picGraph.Drawing().back().color, g.shell.PlayerColour[5]);
  // "(NO PLAYER)" empties the box instead of showing its own text, hides the total and redraws her
  // boxes in colour 0.
  Pick(5, "(NO PLAYER)");
  EXPECT_EQ(m.cboPlayerList[5].Text(), "");
  EXPECT_EQ(Total(5), "hidden");
  EXPECT_EQ(m.picGraph.Drawing().back().color, g.shell.PlayerColour[0]) << "ann's boxes wiped";
}

TEST_F(ProfileScreen, StatisticsColumnsNeverShowTheSamePlayer) {
  TwoPlayers();
  OpenFromMenu();
  Pick(12, "ann");
  // lblStatB[2] counts ann's places: 1 and 3 on layout 14.
  EXPECT_EQ(m.lblStatB[2].Caption(), "2");
  // Choosing her in column A empties column B, including its shadow label.
  Pick(11, "ann");
  EXPECT_EQ(m.cboPlayerList[12].Text(), "");
  EXPECT_EQ(m.lblStatB[2].Caption(), "");
  EXPECT_EQ(m.lblStatBShadow[2].Caption(), "");
  // Her average place is (1 + 3) / 2 = 2.00.
  EXPECT_EQ(m.lblStatA[1].Caption(), "2.00");
  Pick(11, "(NO PLAYER)");
  EXPECT_EQ(m.lblStatA[1].Caption(), "");
}

TEST_F(ProfileScreen, LowestScoreCategoryAndItsLayoutClick) {
  TwoPlayers();
  // Option 0 means no class is chosen: row 9 stays empty and no option mark shows.
  g.shell.LowScoreOpt[1] = 0;
  g.shell.ProfilePlayer[1][11] = "ann";
  OpenFromMenu();
  EXPECT_EQ(m.lblStatA[9].Caption(), "");
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(m.imgOptLowScore[k].Visible());
  // Clicking the label, not only the image, selects option 2. Ann's only places are on layout 14,
  // so its name shows, and one option sound plays.
  f.ClickOn(m.lblOptLowScore[2]);
  EXPECT_EQ(g.shell.LowScoreOpt[1], 2);
  EXPECT_TRUE(m.imgOptLowScore[2].Visible());
  EXPECT_EQ(m.lblStatA[9].Caption(), g.board.LayoutName[14]);
  EXPECT_EQ(OptionSounds(), 1);
  // Clicking the layout name leaves the screen, makes layout 14 current and turns random layouts
  // off.
  f.ClickOn(m.lblStatA[9]);
  EXPECT_FALSE(m.picProfile.Visible());
  EXPECT_EQ(g.shell.CurLayout, 14);
  EXPECT_EQ(g.shell.RandomLayoutOpt, 0);
  EXPECT_EQ(m.lblLayoutMain[0].Caption(), g.board.LayoutName[14]);
}

TEST_F(ProfileScreen, CrossHairFramesTheCellAndTheClickPlaysItsLayout) {
  TwoPlayers();
  g.shell.ProfilePlayer[1][1] = "bob";
  OpenFromMenu();
  // x = 80 falls in layout 14 (80 / 6 = 13, plus 1) and y = 19 in place 2 (19 / 14 = 1, plus 1).
  HoverGraph(6 * 13 + 2, 14 * 1 + 5);  // layout 14, place 2
  EXPECT_TRUE(m.linBotY.Visible());
  EXPECT_EQ(m.linBotY.BorderColor, ui::Rgb(188, 185, 92));
  // The frame for the box (80, 16)–(83, 27) runs one pixel before it on the left and top (79, 15)
  // and two past it on the right and bottom (85, 29).
  EXPECT_EQ(m.linLeftX.X1(), 79);
  EXPECT_EQ(m.linRightX.X1(), 85);
  EXPECT_EQ(m.linTopY.Y1(), 15);
  EXPECT_EQ(m.linBotY.Y1(), 29);
  EXPECT_EQ(m.lblGraphLayout[0].Caption(), g.board.LayoutName[14]);
  EXPECT_TRUE(m.lblGraphScore[0].Visible());
  // Row 1 shows bob, so his place-2 score of 800 is given.
  EXPECT_EQ(m.lblGraphScore[0].Caption(), "800");
  EXPECT_EQ(m.lblProNote.Caption(), "Click to play Layout");
  HoverGraph(6 * 13 + 2, 2);  // place 1: ann, whom no row shows
  // Ann holds place 1, but no row shows her, so her score stays hidden.
  EXPECT_FALSE(m.lblGraphScore[0].Visible());
  // Moving into picProfile outside the graph takes down both the frame and the note.
  f.app.InjectMouseMove(m.picProfile.ScreenLeft() + 400, m.picProfile.ScreenTop() + 30);
  EXPECT_FALSE(m.linBotY.Visible());
  EXPECT_EQ(m.lblProNote.Caption(), "");
  HoverGraph(6 * 13 + 2, 2);
  // The click still plays the cell's layout even though no row shows its player.
  f.app.InjectClick(m.picGraph.ScreenLeft() + 6 * 13 + 2, m.picGraph.ScreenTop() + 2);
  EXPECT_FALSE(m.picProfile.Visible());
  EXPECT_EQ(g.shell.CurLayout, 14);
  OpenFromMenu();  // the click left the cross-hair up; the next visit starts without it
  EXPECT_FALSE(m.linBotY.Visible());
  EXPECT_FALSE(m.linLeftX.Visible());
  EXPECT_FALSE(m.lblGraphLayout[0].Visible());
}

TEST_F(ProfileScreen, DuringAGameTheGraphClickOnlyShowsANote) {
  TwoPlayers();
  // Starts layout 3, and that game stays in progress while the screen is open.
  StartLayout(3, 2);
  ASSERT_EQ(g.play.GameInProgress, 1);
  OpenFromMenu();
  // Opening the screen over the game stops tmrAgility.
  EXPECT_FALSE(m.tmrAgility.Enabled());
  HoverGraph(50, 50);
  // During a game a graph click only sets the note, and layout 3 stays current.
  f.app.InjectClick(m.picGraph.ScreenLeft() + 50, m.picGraph.ScreenTop() + 50);
  EXPECT_TRUE(m.picProfile.Visible());
  EXPECT_EQ(m.lblProNote.Caption(), "Game in progress");
  EXPECT_EQ(g.shell.CurLayout, 3);
  f.ClickOn(m.imgProCancel);
  EXPECT_TRUE(m.tmrAgility.Enabled()) << "Cancel over an Agility game runs its clock again";
}

TEST_F(ProfileScreen, GraphTypeRedrawsEveryRowOnce) {
  Enter(1, 14, 2, "dee", 500);
  Enter(1, 14, 5, "dee", 200);
  g.shell.GraphType = 1;
  g.shell.ProfilePlayer[1][4] = "dee";
  OpenFromMenu();
  // Type 1 totals every place: 45 + 30 = 75.
  EXPECT_EQ(Total(4), "75");
  f.ClickOn(m.imgGraphType[2]);
  EXPECT_EQ(g.shell.GraphType, 2);
  // Type 2 keeps only place 2 (45), and the graph is cleared before redrawing, leaving a single
  // box.
  EXPECT_EQ(Total(4), "45");
  EXPECT_EQ(m.picGraph.Drawing().size(), 1u);
  EXPECT_EQ(OptionSounds(), 1);
  f.ClickOn(m.imgGraphType[2]);
  EXPECT_EQ(OptionSounds(), 1) << "the type already shown does nothing";
}

TEST_F(ProfileScreen, CancelUndoesOnlyThePicksSinceTheLastTypeSwitch) {
  TwoPlayers();
  Enter(2, 9, 1, "eve", 300);
  OpenFromMenu();
  Pick(3, "ann");
  // Switching game type keeps the picks made so far, so Cancel later returns only to them.
  f.ClickOn(m.imgGameTypeProfile[2]);
  EXPECT_EQ(g.records.ProfileGameType, 2);
  // Only eve holds a type-2 place.
  EXPECT_EQ(m.cboPlayerList[3].ListCount(), 2) << "(NO PLAYER), eve";
  Pick(4, "eve");
  f.ClickOn(m.lblGameTypeProfile[1]);
  EXPECT_EQ(m.cboPlayerList[3].Text(), "ann");
  // This pick, made after the last switch, is the only one Cancel undoes.
  Pick(6, "bob");
  f.ClickOn(m.imgProCancel);
  EXPECT_EQ(g.shell.ProfilePlayer[1][3], "ann");
  EXPECT_EQ(g.shell.ProfilePlayer[2][4], "eve");
  EXPECT_EQ(g.shell.ProfilePlayer[1][6], "");
}

TEST_F(ProfileScreen, SwitchesBetweenTheThreeRecordScreens) {
  TwoPlayers();
  f.ClickOn(m.imgButMenu);
  f.ClickOn(m.imgMenuScores);
  ASSERT_TRUE(m.picScores.Visible());
  // Each jump hides the screen it leaves and frees that screen's picture; the profile list is
  // filled on arrival, with three entries for type 1.
  f.ClickOn(m.imgButProfileScores);
  EXPECT_FALSE(m.picScores.Visible());
  EXPECT_TRUE(m.picScores.GetPicture().empty());
  EXPECT_TRUE(m.picProfile.Visible());
  EXPECT_EQ(m.cboPlayerList[1].ListCount(), 3);
  f.ClickOn(m.imgProHistory);
  EXPECT_TRUE(m.picHistory.Visible());
  EXPECT_FALSE(m.picProfile.Visible());
  EXPECT_TRUE(m.picProfile.GetPicture().empty());
  f.ClickOn(m.imgHisProfile);
  EXPECT_TRUE(m.picProfile.Visible());
  EXPECT_TRUE(m.picHistory.GetPicture().empty());
  f.ClickOn(m.imgProScores);
  EXPECT_TRUE(m.picScores.Visible());
  // The scores screen opened from the profile shows the current game type.
  EXPECT_EQ(g.records.ScoresGameType, g.shell.GameType);
}

TEST_F(ProfileScreen, ScreenshotWithPlayersOnTheGraph) {
  const char* names[] = {"ann", "bob", "cy", "dee", "eve"};
  for (int layout = 1; layout <= 120; ++layout) {
    for (int p = 1; p <= 10; ++p) {
      // Skips cells where (7 × layout + 3 × place) mod 5 is 0 or 1, about two in five: layout 1,
      // place 1 is skipped, and place 2 goes to ann with 2000 − 200 + 1 = 1801.
      if ((layout * 7 + p * 3) % 5 < 2) continue;
      // Scores fall by 100 per place, so each layout's entries stay in descending order.
      Enter(1, layout, p, names[(layout + p * 2) % 5], 2000 - 100 * p + layout);
    }
  }
  for (int r = 1; r <= 5; ++r) g.shell.ProfilePlayer[1][size_t(r)] = names[r - 1];
  g.shell.ProfilePlayer[1][11] = "ann";
  g.shell.ProfilePlayer[1][12] = "cy";
  g.shell.LowScoreOpt[1] = 2;
  OpenFromMenu();
  // Hovers on layout 41 and place 3: 242 / 6 = 40 and 31 / 14 = 2, each plus 1.
  HoverGraph(6 * 40 + 2, 14 * 2 + 3);
  f.Screenshot("profile_screen");
  EXPECT_FALSE(m.picGraph.Drawing().empty());
}

}  // namespace
