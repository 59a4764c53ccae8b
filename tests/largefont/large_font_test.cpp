/*
 * Tests the layout and font changes the game makes at screen resolutions other than 96 dpi. Each
 * fixture sets the fake platform's dpi, then either runs the splash through InitProgram with
 * virtual time or does a full StartUp. It then compares control positions, sizes and label fonts
 * with fixed pixel values. LargeFontAt96 pins the values left unchanged at 96 dpi. ProfileScreenAt
 * opens the profile screen and reads pixels from the rendered window, to check the marks, bevel
 * strips and captions around the player lists.
 */
#include "largefont/large_font.h"

#include <gtest/gtest.h>

#include <string>

#include "support/game_fixture.h"

namespace {

// Expected left, top, width and height, as the control reports them.
struct Box {
  int left, top, width, height;
};

// The four fields are checked separately, and each failure is tagged with what, so a report shows
// which edge is wrong.
void ExpectAt(const ui::Control& c, Box b, const std::string& what) {
  EXPECT_EQ(c.Left(), b.left) << what;
  EXPECT_EQ(c.Top(), b.top) << what;
  EXPECT_EQ(c.Width(), b.width) << what;
  EXPECT_EQ(c.Height(), b.height) << what;
}

class LargeFont : public ::testing::TestWithParam<int> {
 protected:
  // Every test here needs TOVREK10.DAT from the generated program folder and is skipped without
  // it.
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(GAME_DIR) / "TOVREK10.DAT")) {
      GTEST_SKIP() << "the program folder has not been generated";
    }
  }
  // Runs the splash to the end of InitProgram: the main window is still hidden.
  void RunInitProgram(int dpi) {
    // The dpi is set before the splash loads, so the adjusted values are in place by the end of
    // InitProgram.
    f.platform.dpi = dpi;
    frmSplash_Form_Load(g);
    f.app.AdvanceTime(4500);
  }

  GameFixture f;
  Game& g = *f.game;
  FrmMain& m = g.frmMain;
};

TEST_P(LargeFont, AppliedBeforeTheMainWindowFirstShows) {
  RunInitProgram(GetParam());
  ASSERT_TRUE(g.shell.InitDone);
  // The main window has not been shown yet, so the positions checked next were applied during
  // start-up.
  ASSERT_FALSE(m.Visible());
  ExpectAt(m.txtName, {29, 66, 156, 24}, "txtName");
  // 12 pixels left of the 543 it has at 96 dpi.
  EXPECT_EQ(m.lblHisDay[0].Left(), 531);
  f.app.AdvanceTime(4000);
  EXPECT_TRUE(m.Visible());
  // The same box after the window shows, so showing must not adjust it again.
  ExpectAt(m.txtName, {29, 66, 156, 24}, "txtName, main window shown");
}

// 96 dpi is left out here; LargeFontAt96 covers it.
INSTANTIATE_TEST_SUITE_P(NotAt96Dpi, LargeFont, ::testing::Values(72, 120, 144));

class LargeFontAt120 : public LargeFont {
 protected:
  void SetUp() override {
    LargeFont::SetUp();
    // GTEST_SKIP in the base SetUp only returns from that function, so this check stops start-up
    // from running in a skipped test.
    if (IsSkipped()) return;
    RunInitProgram(120);
    f.app.AdvanceTime(4000);
  }
};

TEST_F(LargeFontAt120, BottomBarAndNotePanelTakeTheirOwnValuesAndSmallerFonts) {
  // Each label pair is offset by one pixel: member 1 of lblScore and lblLayoutMain, and also of
  // lblBonus, sits one right and one down of member 0.
  ExpectAt(m.lblScore[0], {497, 546, 93, 19}, "lblScore(0)");
  ExpectAt(m.lblScore[1], {498, 547, 93, 19}, "lblScore(1)");
  ExpectAt(m.lblLayoutMain[0], {599, 546, 93, 19}, "lblLayoutMain(0)");
  ExpectAt(m.lblLayoutMain[1], {600, 547, 93, 19}, "lblLayoutMain(1)");
  ExpectAt(m.lblBonus[1], {74, 21, 28, 22}, "lblBonus(1)");
  ExpectAt(m.lblBonus[0], {73, 20, 28, 22}, "lblBonus(0)");
  // A negative top is expected here.
  ExpectAt(m.lblMinimize, {775, -1, 25, 22}, "lblMinimize");
  EXPECT_EQ(m.imgbutStart.Left(), 497);
  EXPECT_EQ(m.imgbutStart.Top(), 516);
  EXPECT_EQ(m.imgFinesseGreen[7].Left(), 249);
  EXPECT_EQ(m.imgFinesseGreen[7].Top(), 44);
  ExpectAt(m.picPause, {150, 10, 13, 50}, "picPause");

  // Label point size expected at 120 dpi; the face must be kDisplay for each.
  struct FontCase {
    const ui::Label* label;
    double points;
  };
  const FontCase fonts[] = {
      {&m.lblWord, 11},          {&m.lblScore[0], 11},      {&m.lblScore[1], 11},
      {&m.lblLayoutMain[0], 10}, {&m.lblLayoutMain[1], 10}, {&m.lblBonus[0], 11},
      {&m.lblBonus[1], 11},      {&m.lblScrTitle, 16},      {&m.lblScrName[9], 11},
      {&m.lblHisYear[13], 11},   {&m.lblOptionsNote, 11}};
  for (const FontCase& c : fonts) {
    EXPECT_DOUBLE_EQ(c.label->LabelFont.points, c.points) << c.label->Name << c.label->Index;
    EXPECT_EQ(c.label->LabelFont.face, ui::Face::kDisplay) << c.label->Name;
  }
  // The name box keeps its font; the options note keeps its weight.
  EXPECT_DOUBLE_EQ(m.txtName.BoxFont.points, 12);
  EXPECT_TRUE(m.lblOptionsNote.LabelFont.bold);
}

TEST_F(LargeFontAt120, RecordTablesEndWhereTheyDoAt96Dpi) {
  // Each column starts next to the one before. Name ends at 325 and Score starts at 326; Year
  // starts at 478 and ends at 541.
  const std::pair<const LabelArray*, Box> scores_row9[] = {
      {&m.lblScrRank, {99, 389, 40, 24}},   {&m.lblScrName, {145, 389, 180, 24}},
      {&m.lblScrScore, {326, 389, 63, 24}}, {&m.lblScrDay, {394, 389, 35, 24}},
      {&m.lblScrMonth, {430, 389, 49, 24}}, {&m.lblScrYear, {478, 389, 63, 24}}};
  for (const auto& [column, at] : scores_row9) ExpectAt((*column)[9], at, (*column)[9].Name);

  // The dates move left; every other column keeps its place.
  const std::pair<const LabelArray*, Box> history_row13[] = {
      {&m.lblHisName, {63, 394, 145, 21}},    {&m.lblHisRank, {229, 394, 38, 21}},
      {&m.lblHisLayout, {299, 394, 145, 21}}, {&m.lblHisScore, {460, 394, 77, 21}},
      {&m.lblHisDay, {531, 394, 33, 21}},     {&m.lblHisMonth, {569, 394, 44, 21}},
      {&m.lblHisYear, {620, 394, 54, 21}}};
  for (const auto& [column, at] : history_row13) ExpectAt((*column)[13], at, (*column)[13].Name);
  // Row 0 of the day column sits at 121.
  EXPECT_EQ(m.lblHisDay[0].Top(), 121);
}

TEST_F(LargeFontAt120, ScreenClickAreasMove) {
  // Index 0 is unused, because the arrays run from 1 to 3. Each radio sits 4 pixels right of its
  // caption for type 1 and 3 pixels right for types 2 and 3.
  const int caption_left[] = {0, 231, 330, 428};
  const int radio_left[] = {0, 235, 333, 431};
  for (int t = 1; t <= 3; ++t) {
    ExpectAt(m.lblGameTypeScores[t], {caption_left[t], 8, 92, 23}, "lblGameTypeScores");
    ExpectAt(m.lblGameTypeHistory[t], {caption_left[t], 8, 92, 23}, "lblGameTypeHistory");
    EXPECT_EQ(m.imgGameTypeScores[t].Left(), radio_left[t]);
    EXPECT_EQ(m.imgGameTypeScores[t].Top(), 12);
    EXPECT_EQ(m.imgGameTypeHistory[t].Top(), 11);
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(m.lblHisView[k].Width(), 176);
    EXPECT_EQ(m.lblHisView[k].Height(), 21);
  }
  // The three tile-set labels step up one pixel per index.
  EXPECT_EQ(m.lblOptTileSet[0].Top(), 124);
  EXPECT_EQ(m.lblOptTileSet[1].Top(), 123);
  EXPECT_EQ(m.lblOptTileSet[2].Top(), 122);
  ExpectAt(m.lblOptionsNote, {247, 509, 240, 29}, "lblOptionsNote");
  EXPECT_EQ(m.imgOptRandomLayout[5].Top(), 288);
  ExpectAt(m.lblThumbs[11], {568, 314, 167, 106}, "lblThumbs(11)");
}

TEST_F(LargeFontAt120, ProfileListsAndStatistics) {
  for (int k = 1; k <= 10; ++k) {
    // Lists 1 to 10 are 22 pixels apart from 69, so list 10 sits at 267; only their heights are
    // taken as they are.
    ExpectAt(m.cboPlayerList[k], {552, 69 + 22 * (k - 1), 110, m.cboPlayerList[k].Height()},
             "cboPlayerList(" + std::to_string(k) + ")");
  }
  EXPECT_EQ(m.cboPlayerList[11].Left(), 299);
  // Both column lists sit at 47, against 50 at 96 dpi.
  EXPECT_EQ(m.cboPlayerList[11].Top(), 47);
  EXPECT_EQ(m.cboPlayerList[12].Left(), 415);
  EXPECT_EQ(m.cboPlayerList[12].Top(), 47);
  EXPECT_DOUBLE_EQ(m.cboPlayerList[12].BoxFont.points, 8);
  EXPECT_TRUE(m.cboPlayerList[12].BoxFont.bold);

  for (int k = 1; k <= 9; ++k) {
    // Rows 1 to 9 of column A start at 68 and step 22, and the B shadow sits one pixel lower.
    EXPECT_EQ(m.lblStatA[k].Top(), 68 + 22 * (k - 1));
    EXPECT_EQ(m.lblStatBShadow[k].Top(), 69 + 22 * (k - 1));
    EXPECT_DOUBLE_EQ(m.lblStatA[k].LabelFont.points, 11);
    EXPECT_DOUBLE_EQ(m.lblProScoreShadow[k].LabelFont.points, 11);
  }
  // Row 10 of the two columns keeps its small bold font and sits 3 lower.
  for (const LabelArray* a : {&m.lblStatA, &m.lblStatAShadow, &m.lblStatB, &m.lblStatBShadow}) {
    EXPECT_DOUBLE_EQ((*a)[10].LabelFont.points, 9.75) << (*a)[10].Name;
    EXPECT_TRUE((*a)[10].LabelFont.bold) << (*a)[10].Name;
  }
  // Row 9 would put row 10 at 68 + 22 * 9 = 266; it sits three lower at 269, with its shadow one
  // below that.
  ExpectAt(m.lblStatA[10], {300, 269, 107, 19}, "lblStatA(10)");
  ExpectAt(m.lblStatBShadow[10], {416, 270, 107, 19}, "lblStatBShadow(10)");
  // The profile score column keeps row 10 at 266, and its shadow is one right and one down.
  ExpectAt(m.lblProScore[10], {669, 266, 67, 19}, "lblProScore(10)");
  ExpectAt(m.lblProScoreShadow[10], {670, 267, 67, 19}, "lblProScoreShadow(10)");
  EXPECT_DOUBLE_EQ(m.lblProScore[10].LabelFont.points, 11);

  EXPECT_EQ(m.lblGraphScore[1].Left(), 630);
  EXPECT_EQ(m.lblGraphScore[1].Top(), 306);
  EXPECT_EQ(m.lblGraphLayout[0].Top(), 305);
  EXPECT_EQ(m.lblGraphType[2].Top(), 306);
  ExpectAt(m.lblGameTypeProfile[1], {231, 8, 90, 21}, "lblGameTypeProfile(1)");
  ExpectAt(m.lblGameTypeProfile[3], {428, 8, 90, 21}, "lblGameTypeProfile(3)");
}

TEST_F(LargeFontAt120, HelpTabFrameStandsAroundTheFirstTab) {
  // The frame around the first help tab.
  ExpectAt(m.shpHelp, {65, 11, 117, 33}, "shpHelp");
  EXPECT_EQ(m.imgHelpBut[5].Left(), 571);
  EXPECT_EQ(m.imgHelpBut[5].Top(), 13);
}

TEST_F(LargeFontAt120, TheGameStillPlays) {
  f.Screenshot("largefont-120-main-window");
  // Start still deals a game after all the moves at 120 dpi.
  f.ClickOn(m.imgbutStart);
  EXPECT_EQ(g.play.GameInProgress, 1);
  f.Screenshot("largefont-120-dealt");
}

// The profile screen as a player opens it, at each resolution: the bevel
// strips show only at 96 dpi; the colour marks and the column captions read
// cleanly around the lists wherever the lists stand.
class ProfileScreenAt : public LargeFont {
 protected:
  // Unlike LargeFontAt120, this runs the full StartUp at the given dpi and opens the profile
  // screen through the menu, as a player would.
  void SetUp() override {
    LargeFont::SetUp();
    if (IsSkipped()) return;
    f.platform.dpi = GetParam();
    f.StartUp();
    f.ClickOn(m.imgButMenu);
    f.ClickOn(m.imgMenuProfile);
    ASSERT_TRUE(m.picProfile.Showing());
  }
  // A pixel of the window at a point of the profile screen.
  ui::Argb At(int x, int y) {
    // Coordinates are taken relative to the profile screen. Each call renders the window again, so
    // it reflects the latest state.
    return f.app.Render().at(m.picProfile.ScreenLeft() + x, m.picProfile.ScreenTop() + y);
  }
};

TEST_P(ProfileScreenAt, DecorationFollowsTheLists) {
  const int dpi = GetParam();
  f.Screenshot("profile-screen-" + std::to_string(dpi) + "dpi");
  // All 14 strips exist and have pictures at every dpi; only their visibility depends on 96 dpi.
  ASSERT_EQ(m.picBevel.Count(), 14);
  for (int k = 0; k < 14; ++k) {
    EXPECT_EQ(m.picBevel[k].Visible(), dpi == 96) << "picBevel(" << k << ")";
    EXPECT_FALSE(m.picBevel[k].GetPicture().empty()) << "picBevel(" << k << ")";
  }
  for (int r = 1; r <= 10; ++r) {
    const ui::ComboBox& list = m.cboPlayerList[r];
    const ui::Image& mark = m.imgPlayerMark[r];
    // Each mark sits 3 pixels below its list's top and wholly to the left of the list.
    EXPECT_EQ(mark.Top(), list.Top() + 3) << "mark " << r;
    EXPECT_LT(mark.Left() + mark.Width(), list.Left()) << "mark " << r;
    // Its top and bottom rows show the row's colour on screen.
    const int x = mark.Left() + mark.Width() / 2;
    // The rows one inside the top and bottom edges are checked, at the mark's horizontal centre.
    EXPECT_EQ(At(x, mark.Top() + 1), g.shell.PlayerColour[size_t(r)]) << "mark " << r;
    EXPECT_EQ(At(x, mark.Top() + mark.Height() - 2), g.shell.PlayerColour[size_t(r)])
        << "mark " << r;
  }
  // Below the last list, down to the frame's inside, nothing of a list's frame shows.
  const ui::ComboBox& last = m.cboPlayerList[10];
  // At 96 dpi the scan starts one row lower. Each pixel down to row 293 must match the reference
  // at row 295.
  const int below = last.Top() + last.Height() + (dpi == 96 ? 1 : 0);
  for (int x = last.Left() + 4; x < last.Left() + last.Width() - 4; x += 5) {
    for (int y = below; y < 294; ++y) {
      EXPECT_EQ(At(x, y), At(x, 295)) << "under list 10 at " << x << ", " << y;
    }
  }
  // The three pixel rows above the two column lists (and their strips) are
  // clear of caption ink.
  for (int k : {11, 12}) {
    const ui::ComboBox& list = m.cboPlayerList[k];
    // At 96 dpi the list's top is taken one row higher. The three rows above it must match the
    // pixel 3 left of the list and 2 rows above that top.
    const int top = list.Top() - (dpi == 96 ? 1 : 0);
    for (int x = list.Left() + 2; x < list.Left() + list.Width() - 2; ++x) {
      for (int y = top - 3; y < top; ++y) {
        EXPECT_EQ(At(x, y), At(list.Left() - 3, top - 2))
            << "list " << k << " at " << x << ", " << y;
      }
    }
  }
}

// 96 dpi is included here so the strips are seen shown as well as hidden.
INSTANTIATE_TEST_SUITE_P(Resolutions, ProfileScreenAt, ::testing::Values(96, 120, 144));

TEST(LargeFontAt96, NothingChanges) {
  if (!std::filesystem::exists(std::filesystem::path(GAME_DIR) / "TOVREK10.DAT")) {
    GTEST_SKIP() << "the program folder has not been generated";
  }
  GameFixture f;
  f.platform.dpi = 96;
  f.StartUp();
  const FrmMain& m = f.game->frmMain;
  ASSERT_TRUE(m.Visible());
  // At 120 dpi the same box is {29, 66, 156, 24}.
  ExpectAt(m.txtName, {33, 68, 149, 23}, "txtName");
  EXPECT_EQ(m.lblHisDay[0].Left(), 543);
  EXPECT_EQ(m.lblHisMonth[13].Left(), 575);
  EXPECT_EQ(m.lblScore[0].Top(), 547);
  // 12 points here against 11 at 120 dpi; lblScore(1) has 11.25 here, so the pair differs only at
  // 96.
  EXPECT_DOUBLE_EQ(m.lblScore[0].LabelFont.points, 12);
  EXPECT_DOUBLE_EQ(m.lblScore[1].LabelFont.points, 11.25);
  EXPECT_DOUBLE_EQ(m.lblScrTitle.LabelFont.points, 18);
  EXPECT_DOUBLE_EQ(m.lblWord.LabelFont.points, 14.25);
  EXPECT_EQ(m.lblOptionsNote.Left(), 161);
  EXPECT_EQ(m.cboPlayerList[11].Top(), 50);
  EXPECT_DOUBLE_EQ(m.lblStatA[1].LabelFont.points, 12);
}

}  // namespace
