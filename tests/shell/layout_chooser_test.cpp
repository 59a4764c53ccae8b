// The layout chooser through real clicks: choose mode with its sheets and
// thumbnails, random mode with its radios and group marks, and the Layout
// button during a game.
#include <gtest/gtest.h>

#include "core/places.h"
#include "shell/random_layout.h"
#include "support/game_fixture.h"

namespace {

// Each test starts a fresh fixture from the generated program folder and is skipped when that
// folder is absent.
class LayoutChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(GAME_DIR) / "TOVREK10.DAT")) {
      GTEST_SKIP() << "the program folder has not been generated";
    }
    f = std::make_unique<GameFixture>();
    f->StartUp();
  }
  Game& g() { return *f->game; }
  FrmMain& m() { return f->game->frmMain; }
  // A group button counts as lit when its picture is the matching cell of the "on" strip.
  bool Lit(int group) {
    return m().imgButGroups[group].GetPicture().SameAs(g().frmClips.clpButGroupOn.Cell(group));
  }
  // Lists the lit groups in ascending order, 0 to 9, so they can be compared with expected
  // vectors.
  std::vector<int> LitGroups() {
    std::vector<int> lit;
    for (int i = 0; i < 10; ++i)
      if (Lit(i)) lit.push_back(i);
    return lit;
  }
  // Radio k, from 0 to 5, stands for random mode k + 1, and it is on when it shows imgOption[1].
  bool RadioOn(int k) {
    return m().imgOptRandomLayout[k].GetPicture().SameAs(g().frmClips.imgOption[1]);
  }
  void OpenChooser() { f->ClickOn(m().imgButLayout); }
  std::unique_ptr<GameFixture> f;
};

TEST_F(LayoutChooserTest, OpensOnTheCurrentLayoutsGroupAndAThumbnailMakesItCurrent) {
  // Layouts run twelve to a group, so layout 40 is in group (40 − 1) / 12 = 3, and thumbnail k of
  // group g is layout 12g + k + 1.
  g().shell.CurLayout = 40;
  g().shell.RandomLayoutOpt = 0;
  OpenChooser();
  EXPECT_TRUE(m().picLayouts.Visible());
  EXPECT_TRUE(m().picThumbs.Visible());
  EXPECT_FALSE(m().picLayouts.GetPicture().empty());
  EXPECT_FALSE(m().picThumbs.GetPicture().empty());
  EXPECT_EQ(g().shell.ThumbGroup, 3);
  EXPECT_EQ(LitGroups(), std::vector<int>{3});
  // With RandomLayoutOpt 0 the chooser is in choose mode, and its button shows imgChooseLayout[1].
  EXPECT_TRUE(m().imgButChooseLayout.GetPicture().SameAs(g().frmClips.imgChooseLayout[1]));
  EXPECT_EQ(g().shell.ButtonDown, 0);

  // The cursor frame follows the pointer onto a thumbnail and off it again.
  const auto& thumb = m().lblThumbs[5];
  f->app.InjectMouseMove(thumb.ScreenLeft() + 20, thumb.ScreenTop() + 20);
  EXPECT_TRUE(m().shpLayoutCursor.Visible());
  // The cursor frame sits 2 pixels inside the thumbnail and hides once the pointer moves onto bare
  // sheet.
  EXPECT_EQ(m().shpLayoutCursor.Left(), thumb.Left() + 2);
  EXPECT_EQ(m().shpLayoutCursor.Top(), thumb.Top() + 2);
  f->Screenshot("layout-chooser-group-3");
  f->app.InjectMouseMove(m().picThumbs.ScreenLeft() + 5, m().picThumbs.ScreenTop() + 5);
  EXPECT_FALSE(m().shpLayoutCursor.Visible());

  f->ClickOn(thumb);
  // Thumbnail 5 of group 3 is layout 12·3 + 5 + 1 = 42. Choosing it closes the chooser and
  // releases both pictures.
  EXPECT_EQ(g().shell.CurLayout, 42);
  EXPECT_EQ(m().lblLayoutMain[0].Caption(), g().board.LayoutName[42]);
  EXPECT_EQ(m().lblLayoutMain[1].Caption(), g().board.LayoutName[42]);
  EXPECT_FALSE(m().picLayouts.Visible());
  EXPECT_TRUE(m().picLayouts.GetPicture().empty());
  EXPECT_TRUE(m().picThumbs.GetPicture().empty());
}

TEST_F(LayoutChooserTest, AGroupButtonShowsItsSheet) {
  g().shell.CurLayout = 1;
  OpenChooser();
  f->ClickOn(m().imgButGroups[9]);
  EXPECT_EQ(g().shell.ThumbGroup, 9);
  EXPECT_EQ(LitGroups(), std::vector<int>{9});
  EXPECT_EQ(g().shell.ButtonDown, 0);
  EXPECT_EQ(m().imgButGroups[9].Left(), places::layout_chooser::imgButGroups(9).left);
  f->Screenshot("layout-chooser-group-9");
  f->ClickOn(m().lblThumbs[11]);
  // Thumbnail 11 of group 9 is layout 12·9 + 11 + 1 = 120.
  EXPECT_EQ(g().shell.CurLayout, 120);
}

TEST_F(LayoutChooserTest, RightButtonOnLayoutDoesNothing) {
  OpenChooser();
  // Choosing thumbnail 0 closes the chooser first, so the right click that follows is the one that
  // must fail to reopen it.
  f->ClickOn(m().lblThumbs[0]);
  f->ClickOn(m().imgButLayout, ui::kRightButton);
  EXPECT_FALSE(m().picLayouts.Visible());
  EXPECT_EQ(g().shell.ButtonDown, 0);
}

TEST_F(LayoutChooserTest, ModesLightTheirGroups) {
  struct Case {
    int mode;
    std::vector<int> lit;
  };
  // Modes 1 to 5 light fixed groups. Mode 6 lights only marked groups, and none are marked here.
  const Case cases[] = {{1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                        {2, {0}},
                        {3, {1, 2, 3, 4, 5}},
                        {4, {6, 7, 8}},
                        {5, {9}},
                        {6, {}}};
  OpenChooser();
  f->ClickOn(m().imgButRandomLayout);
  for (const Case& c : cases) {
    f->ClickOn(m().lblOptRandom[c.mode - 1]);
    EXPECT_EQ(g().shell.RandomLayoutOpt, c.mode);
    EXPECT_EQ(LitGroups(), c.lit) << "mode " << c.mode;
    // Only one radio is on at a time, the one for the current mode.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(RadioOn(k), k == c.mode - 1) << "mode " << c.mode;
  }
}

TEST_F(LayoutChooserTest, RandomRadioStartsAtAnyLayoutAndOkShowsRandom) {
  g().shell.RandomLayoutOpt = 0;
  OpenChooser();
  f->ClickOn(m().imgButRandomLayout);
  // The random button enters mode 1 and hides the thumbnails.
  EXPECT_EQ(g().shell.RandomLayoutOpt, 1);
  EXPECT_FALSE(m().picThumbs.Visible());
  EXPECT_TRUE(m().imgButRandomLayout.GetPicture().SameAs(g().frmClips.imgRandomLayout[1]));
  // Radio 3 is mode 4, which lights groups 6 to 8 and is kept after OK, when the main label reads
  // RANDOM.
  f->ClickOn(m().lblOptRandom[3]);
  f->Screenshot("layout-chooser-random");
  f->ClickOn(m().imgRandomOk);
  EXPECT_FALSE(m().picLayouts.Visible());
  EXPECT_EQ(m().lblLayoutMain[0].Caption(), "RANDOM");
  EXPECT_EQ(g().shell.RandomLayoutOpt, 4);
  EXPECT_TRUE(m().picLayouts.GetPicture().empty());

  // Reopened, it comes back in random mode on the same radio.
  OpenChooser();
  EXPECT_FALSE(m().picThumbs.Visible());
  EXPECT_TRUE(RadioOn(3));
  EXPECT_EQ(LitGroups(), (std::vector<int>{6, 7, 8}));
}

TEST_F(LayoutChooserTest, MarkedGroupsToggleAndOkKeepsThem) {
  g().shell.SoundFX = 1;
  OpenChooser();
  f->ClickOn(m().imgButRandomLayout);
  const size_t sounds = f->platform.sounds.size();
  // The mode 6 radio plays one sound, but marking groups plays none.
  f->ClickOn(m().lblOptRandom[5]);
  EXPECT_EQ(f->platform.sounds.size(), sounds + 1);
  f->ClickOn(m().imgButGroups[2]);
  f->ClickOn(m().imgButGroups[7]);
  // Pressing group 2 twice leaves it unmarked with Tag "0", while group 7 stays marked with Tag
  // "1".
  f->ClickOn(m().imgButGroups[2]);
  EXPECT_EQ(f->platform.sounds.size(), sounds + 1);  // marks make no sound
  EXPECT_EQ(LitGroups(), std::vector<int>{7});
  EXPECT_EQ(m().imgButGroups[2].Tag, "0");
  EXPECT_EQ(m().imgButGroups[7].Tag, "1");
  f->Screenshot("layout-chooser-marked-groups");
  f->ClickOn(m().imgRandomOk);
  EXPECT_EQ(g().shell.RandomLayoutOpt, 6);
  // OK copies the marks into GroupChoice, one flag per group.
  EXPECT_EQ(g().shell.GroupChoice, (std::array<int, 10>{0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(m().lblLayoutMain[0].Caption(), "RANDOM");

  // The mode 6 radio again clears every mark.
  OpenChooser();
  EXPECT_EQ(LitGroups(), std::vector<int>{7});
  // The mode 6 radio clears every Tag to "" and all of GroupChoice, even when mode 6 is already
  // on.
  f->ClickOn(m().lblOptRandom[5]);
  EXPECT_EQ(LitGroups(), std::vector<int>{});
  EXPECT_EQ(g().shell.GroupChoice, (std::array<int, 10>{}));
  EXPECT_EQ(m().imgButGroups[7].Tag, "");

  // OK without a mark falls back to any layout.
  f->ClickOn(m().imgRandomOk);
  EXPECT_EQ(g().shell.RandomLayoutOpt, 1);
}

TEST_F(LayoutChooserTest, SavedMarksShowLitWhenTheChooserOpens) {
  g().shell.RandomLayoutOpt = 6;
  g().shell.GroupChoice = {0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
  OpenChooser();
  // Saved GroupChoice flags light groups 1 and 9 and set their Tags to "1" when the chooser opens.
  EXPECT_EQ(LitGroups(), (std::vector<int>{1, 9}));
  EXPECT_TRUE(RadioOn(5));
  EXPECT_EQ(m().imgButGroups[1].Tag, "1");
}

TEST_F(LayoutChooserTest, GroupPressLeavesModes1To5ForChooseMode) {
  g().shell.RandomLayoutOpt = 3;
  OpenChooser();
  // In modes 1 to 5 a group press leaves random mode and shows that group's thumbnails.
  f->ClickOn(m().imgButGroups[4]);
  EXPECT_EQ(g().shell.RandomLayoutOpt, 0);
  EXPECT_TRUE(m().picThumbs.Visible());
  EXPECT_EQ(g().shell.ThumbGroup, 4);
  EXPECT_EQ(LitGroups(), std::vector<int>{4});
}

TEST_F(LayoutChooserTest, ChooseRadioShowsGroupZeroAndForgetsTheButtonsMarks) {
  g().shell.CurLayout = 100;
  g().shell.RandomLayoutOpt = 6;
  g().shell.GroupChoice = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
  OpenChooser();
  // The choose button opens group 0 rather than group 8, which holds the current layout 100. It
  // clears the buttons' Tags, while GroupChoice keeps its mark.
  f->ClickOn(m().imgButChooseLayout);
  EXPECT_EQ(g().shell.RandomLayoutOpt, 0);
  EXPECT_EQ(g().shell.ThumbGroup, 0);
  EXPECT_TRUE(m().picThumbs.Visible());
  EXPECT_EQ(LitGroups(), std::vector<int>{0});
  EXPECT_EQ(m().imgButGroups[3].Tag, "");
  EXPECT_EQ(g().shell.GroupChoice[3], 1);
  EXPECT_EQ(g().shell.ButtonDown, 0);
  // Group button 0 was pressed by code: it stays where it belongs.
  EXPECT_EQ(m().imgButGroups[0].Left(), places::layout_chooser::imgButGroups(0).left);
  EXPECT_EQ(m().imgButChooseLayout.Left(), places::layout_chooser::imgButChooseLayout.left);
}

TEST_F(LayoutChooserTest, DuringAGameLayoutAsksFirst) {
  g().shell.GameType = 1;
  g().shell.RandomLayoutOpt = 0;
  g().shell.CurLayout = 5;
  f->ClickOn(m().imgbutStart);
  ASSERT_EQ(g().play.GameInProgress, 1);

  // During a game the Layout button first asks the end-of-game question and sets LayoutAfterEnd.
  // No clears the flag, and the game goes on.
  OpenChooser();
  EXPECT_FALSE(m().picLayouts.Visible());
  EXPECT_TRUE(m().picEnd.Visible());
  EXPECT_EQ(g().play.LayoutAfterEnd, 1);
  f->ClickOn(m().imgEndNO);
  EXPECT_EQ(g().play.LayoutAfterEnd, 0);
  EXPECT_EQ(g().play.GameInProgress, 1);
  EXPECT_FALSE(m().picLayouts.Visible());

  OpenChooser();
  // Yes ends the game, clears the flag and opens the chooser on group 0, which holds layout 5.
  // Thumbnail 2 there is layout 3.
  f->ClickOn(m().imgEndYES);
  EXPECT_EQ(g().play.GameInProgress, 0);
  EXPECT_EQ(g().play.LayoutAfterEnd, 0);
  EXPECT_TRUE(m().picLayouts.Visible());
  EXPECT_EQ(LitGroups(), std::vector<int>{0});
  f->ClickOn(m().lblThumbs[2]);
  EXPECT_EQ(g().shell.CurLayout, 3);
  f->ClickOn(m().imgbutStart);
  EXPECT_EQ(g().play.GameInProgress, 1);
}

TEST_F(LayoutChooserTest, AgilityClockStopsWhileAskedAndRunsOnAfterNo) {
  g().shell.GameType = 2;
  f->ClickOn(m().imgbutStart);
  ASSERT_EQ(g().play.GameInProgress, 1);
  OpenChooser();
  // The question stops the Agility clock, and No starts it again.
  EXPECT_FALSE(m().tmrAgility.Enabled());
  f->ClickOn(m().imgEndNO);
  EXPECT_TRUE(m().tmrAgility.Enabled());
}

TEST(RandomLayoutModes, OnlyKnownModesLightGroups) {
  // ModeLightsGroup(mode, group) is false for mode 0, for mode 6 with group 3 and for the unknown
  // mode 7. Mode 1 lights group 9.
  EXPECT_FALSE(ModeLightsGroup(0, 0));
  EXPECT_FALSE(ModeLightsGroup(6, 3));
  EXPECT_FALSE(ModeLightsGroup(7, 0));
  EXPECT_TRUE(ModeLightsGroup(1, 9));
}

}  // namespace
