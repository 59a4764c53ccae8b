/*
 * Checks the routine that places the main window's tables, screens, dialogs and panels, and the
 * start-up tables it fills alongside. The fixture first moves a few panels to (3, 3), then runs
 * InitScreensAndTables once on a game that was never started, so each test sees only what that one
 * call set. The tests compare positions, parents, visibility and a few table entries with fixed
 * values.
 */
#include "shell/screen_placement.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

class ScreenPlacement : public ::testing::Test {
 protected:
  ScreenPlacement() {
    // Out of place first, so the test sees what the procedure moves.
    for (ui::Panel* p :
         {&m.picScores, &m.picBlack, &m.picExit, &m.picMenu, &m.picThumbs, &m.picGamePanel[2]}) {
      p->Move(3, 3);
    }
    InitScreensAndTables(g);
  }

  GameFixture f;
  Game& g = *f.game;
  FrmMain& m = g.frmMain;
};

TEST_F(ScreenPlacement, TableRowsLineUpUnderRowZero) {
  const LabelArray* scores[] = {&m.lblScrRank, &m.lblScrName,  &m.lblScrScore,
                                &m.lblScrDay,  &m.lblScrMonth, &m.lblScrYear};
  for (const LabelArray* a : scores) {
    ASSERT_EQ(a->Count(), 10);
    for (int i = 0; i < 10; ++i) {
      // Rows stand 26 pixels apart from 155, so row 9 sits at 155 + 26 * 9 = 389, the value
      // checked below.
      EXPECT_EQ((*a)[i].Top(), 155 + 26 * i) << (*a)[i].Name << i;
      EXPECT_EQ((*a)[i].Left(), (*a)[0].Left()) << (*a)[i].Name << i;
    }
  }
  EXPECT_EQ(m.lblScrYear[9].Top(), 389);
  EXPECT_EQ(m.lblScrName[9].Left(), 145);

  const LabelArray* history[] = {&m.lblHisName, &m.lblHisRank,  &m.lblHisLayout, &m.lblHisScore,
                                 &m.lblHisDay,  &m.lblHisMonth, &m.lblHisYear};
  for (const LabelArray* a : history) {
    ASSERT_EQ(a->Count(), 14);
    for (int i = 0; i < 14; ++i) {
      // History rows stand 21 pixels apart from 121: row 13 is at 121 + 21 * 13 = 394.
      EXPECT_EQ((*a)[i].Top(), 121 + 21 * i) << (*a)[i].Name << i;
      EXPECT_EQ((*a)[i].Left(), (*a)[0].Left()) << (*a)[i].Name << i;
    }
  }
  EXPECT_EQ(m.lblHisDay[13].Top(), 394);
  EXPECT_EQ(m.lblHisYear[13].Left(), 620);
  // A row belongs to the panel of its own screen, not to the window.
  EXPECT_EQ(m.lblScrDay[3].Parent(), &m.picScores);
  EXPECT_EQ(m.lblHisName[3].Parent(), &m.picHistory);
}

TEST_F(ScreenPlacement, ScreensDialogsAndPanelsStandAtTheirPlaces) {
  for (const ui::Panel* p :
       {&m.picExit, &m.picEnd, &m.picCongrats, &m.picNoMovesMix, &m.picNoMoves, &m.picNewHigh}) {
    EXPECT_EQ(p->ScreenLeft(), 292) << p->Name;
    EXPECT_EQ(p->ScreenTop(), 203) << p->Name;
  }
  EXPECT_EQ(m.picMenu.ScreenLeft(), 265);
  EXPECT_EQ(m.picMenu.ScreenTop(), 120);
  // A full screen covers the board and the bottom bar; the backdrop only the board.
  for (const ui::Panel* p :
       {&m.picHelp, &m.picHistory, &m.picScores, &m.picProfile, &m.picOptions, &m.picLayouts}) {
    EXPECT_EQ(p->Left(), 24) << p->Name;
    // The right and bottom edges are counted inclusive, hence the - 1: a panel from left 24 to
    // right edge 775 is 752 wide.
    EXPECT_EQ(p->Top() + p->Height() - 1, 575) << p->Name;
    EXPECT_EQ(p->Left() + p->Width() - 1, 775) << p->Name;
    EXPECT_FALSE(p->Visible()) << p->Name;
  }
  // The backdrop ends at 505, just above the game panels, whose top is 507.
  EXPECT_EQ(m.picBlack.Top() + m.picBlack.Height() - 1, 505);
  EXPECT_EQ(m.picThumbs.Left(), 0);
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(m.picGamePanel[t].Left(), 24);
    EXPECT_EQ(m.picGamePanel[t].Top(), 507);
    EXPECT_FALSE(m.picGamePanel[t].Visible());
  }
  EXPECT_FALSE(m.picBlack.Visible());
}

TEST_F(ScreenPlacement, TheStartUpTablesAreFilled) {
  EXPECT_EQ(g.shell.LetterOfFace[35], "S");
  EXPECT_EQ(g.shell.RankPoints[120][1], 135);
  EXPECT_EQ(g.shell.BlockedWord[2].size(), 4u);
}

}  // namespace
