/*
 * Tests how the game panel greys aids, lights and main buttons through ShowGamePanel,
 * DisableGameButtons, RefreshGameButtons and UpdateAidLights. PanelFixture gives every aid two
 * uses, shows every light and shows the main window so that presses are hit-tested. Greying is
 * checked two ways: by whether a DIS copy is visible, and by which control a press at the centre
 * of the original reaches. A light counts as lit or dark by which of the two green light pictures
 * it shows. The last test only sets up the start-up and in-game states and saves screenshots.
 */
#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "play/game_panel.h"
#include "play/notes.h"

namespace {

class GamePanel : public PanelFixture {
 protected:
  // The greyed copies of the aids of each game type, in panel order.
  std::vector<ui::Image*> AidCopies(int game_type) {
    // Game type 1 has four aids and types 2 and 3 have two each; any type other than 1 or 2 gets
    // the third panel's copies.
    switch (game_type) {
      case 1:
        return {&m.imgMixFinesseDIS, &m.imgUndoDIS, &m.imgPairDIS, &m.imgPeekDIS};
      case 2:
        return {&m.imgMixAgilityDIS, &m.imgPauseDIS};
      default:
        return {&m.imgMixWisdomDIS, &m.imgPushDIS};
    }
  }
  // Each aid owns two lights in panel order, so aid k uses indices 2k and 2k+1: Mix uses 0 and 1,
  // the second aid 2 and 3, and Peek 6 and 7.
  ImageArray& Lights(int game_type) {
    return game_type == 1   ? m.imgFinesseGreen
           : game_type == 2 ? m.imgAgilityGreen
                            : m.imgWisdomGreen;
  }
  // The greyed copies of Menu, Layout, Start and End; DisableGameButtons may show them and
  // RefreshGameButtons hides them.
  std::vector<ui::Image*> MainCopies() {
    return {&m.imgButMenuDIS, &m.imgButLayoutDIS, &m.imgbutStartDIS, &m.imgEndDIS};
  }
};

TEST_F(GamePanel, OnlyThePanelOfTheGameTypeShows) {
  for (int type = 1; type <= 3; ++type) {
    g.shell.GameType = type;
    ShowGamePanel(g);
    // Exactly one of picGamePanel[1..3] is visible: the one whose index equals GameType.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.picGamePanel[i].Visible(), i == type) << type;
  }
}

TEST_F(GamePanel, AgilityMixUsedOnceKeepsOneLitLightThroughACover) {
  SetUpGame(2);
  // With one Mix use left, Mix light 0 stays shown and light 1 is hidden.
  g.play.MixLeft = 1;
  UpdateAidLights(g);

  // While disabled, a press on Mix lands on its greyed copy, and the shown light is darkened.
  DisableGameButtons(g, 0);  // the menu opens
  EXPECT_EQ(Hit(m.imgMixAgility), &m.imgMixAgilityDIS);
  EXPECT_TRUE(Dark(m.imgAgilityGreen[0]));
  RefreshGameButtons(g);  // and closes

  // After the refresh the shown light is lit again, the hidden one stays hidden, and no greyed
  // copy is left over Mix or the main buttons.
  EXPECT_TRUE(m.imgAgilityGreen[0].Visible());
  EXPECT_TRUE(Lit(m.imgAgilityGreen[0]));
  EXPECT_FALSE(m.imgAgilityGreen[1].Visible());
  EXPECT_TRUE(m.imgAgilityGreen[2].Visible() && m.imgAgilityGreen[3].Visible());
  EXPECT_FALSE(m.imgMixAgilityDIS.Visible());
  EXPECT_EQ(Hit(m.imgMixAgility), &m.imgMixAgility);
  for (ui::Image* copy : MainCopies()) EXPECT_FALSE(copy->Visible()) << copy->Name;
}

TEST_F(GamePanel, DisableGreysTheMainButtonsOnlyOutsideModeOne) {
  // Mode 1 greys no main button. Any other mode greys Menu and Layout, and also Start when no game
  // runs or End when one does.
  const struct {
    int mode, in_game;
    bool menu_and_layout, start, end;
  } cases[] = {{1, 0, false, false, false},
               {1, 1, false, false, false},
               {0, 1, true, false, true},
               {0, 0, true, true, false},
               {2, 1, true, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " in game " << c.in_game);
    SetUpGame(1, c.in_game);
    m.imgFinesseGreen[3].SetVisible(false);  // a used light stays hidden
    DisableGameButtons(g, c.mode);
    EXPECT_EQ(m.imgButMenuDIS.Visible(), c.menu_and_layout);
    EXPECT_EQ(m.imgButLayoutDIS.Visible(), c.menu_and_layout);
    EXPECT_EQ(m.imgbutStartDIS.Visible(), c.start);
    EXPECT_EQ(m.imgEndDIS.Visible(), c.end);
    // Whatever the mode, every aid copy of all three panels and both Wisdom word copies show, and
    // every light is darkened.
    for (int type = 1; type <= 3; ++type) {
      for (ui::Image* copy : AidCopies(type)) EXPECT_TRUE(copy->Visible()) << copy->Name;
    }
    EXPECT_TRUE(m.imgAcceptWordDIS.Visible() && m.imgUndoWisdomDIS.Visible());
    for (ImageArray* lights : AllLights()) {
      for (int i = 0; i < lights->Count(); ++i) EXPECT_TRUE(Dark((*lights)[i]));
    }
    // Darkening changes only the picture: a hidden light stays hidden and a shown one stays shown.
    EXPECT_FALSE(m.imgFinesseGreen[3].Visible());
    EXPECT_TRUE(m.imgFinesseGreen[2].Visible());
    EXPECT_EQ(Hit(m.imgMixFinesse), &m.imgMixFinesseDIS);
    EXPECT_EQ(Hit(m.imgButMenu), c.menu_and_layout ? &m.imgButMenuDIS : &m.imgButMenu);
  }
}

TEST_F(GamePanel, RefreshWithNoGameGreysEveryAidAndDarkensEveryLight) {
  for (int type = 1; type <= 3; ++type) {
    SCOPED_TRACE(type);
    // With no game in progress, the refresh greys every aid of the panel and the copy itself takes
    // the press. The Wisdom word copies show only for type 3.
    SetUpGame(type, 0);
    for (ui::Image* copy : AidCopies(type)) {
      EXPECT_TRUE(copy->Visible()) << copy->Name;
      EXPECT_EQ(Hit(*copy), copy);
    }
    EXPECT_EQ(m.imgAcceptWordDIS.Visible(), type == 3);
    EXPECT_EQ(m.imgUndoWisdomDIS.Visible(), type == 3);
    for (ImageArray* lights : AllLights()) {
      for (int i = 0; i < lights->Count(); ++i) EXPECT_TRUE(Dark((*lights)[i]));
    }
    for (ui::Image* copy : MainCopies()) EXPECT_FALSE(copy->Visible()) << copy->Name;
  }
}

TEST_F(GamePanel, RefreshDuringAGameGreysOnlyUsedUpAids) {
  for (int type = 1; type <= 3; ++type) {
    SCOPED_TRACE(type);
    // Only Mix is used up, so only the first copy (k == 0) may show, and every light must be lit
    // again.
    SetUpGame(type);
    g.play.MixLeft = 0;
    RefreshGameButtons(g);
    const auto copies = AidCopies(type);
    for (std::size_t k = 0; k < copies.size(); ++k) {
      EXPECT_EQ(copies[k]->Visible(), k == 0) << copies[k]->Name;
    }
    EXPECT_FALSE(m.imgAcceptWordDIS.Visible());
    EXPECT_FALSE(m.imgUndoWisdomDIS.Visible());
    for (ImageArray* lights : AllLights()) {
      for (int i = 0; i < lights->Count(); ++i) EXPECT_TRUE(Lit((*lights)[i]));
    }
  }
}

TEST_F(GamePanel, AidLightsShowTheUsesLeft) {
  const struct {
    // left is the uses remaining on the second aid. 2 shows both its lights, 1 only the first, and
    // 0 neither. Only at 0 is the aid greyed, and only outside Finesse.
    int left;
    bool first, second;
    bool greyed_outside_finesse;
  } cases[] = {{2, true, true, false}, {1, true, false, false}, {0, false, false, true}};
  for (int type = 1; type <= 3; ++type) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "type " << type << " left " << c.left);
      SetUpGame(type);
      g.play.MixLeft = 1;  // lights of an earlier use, to be put right
      UpdateAidLights(g);
      // Saved to prove that UpdateAidLights changes only a light's visibility, never its picture.
      const ui::Picture before = Lights(type)[2].GetPicture();
      // The second aid of every panel: Undo, Pause or Push.
      (type == 1 ? g.play.UndoLeft : type == 2 ? g.play.PauseLeft : g.play.PushLeft) = c.left;
      // Mix is put back to two uses, so lights 0 and 1 must both show again.
      g.play.MixLeft = 2;
      UpdateAidLights(g);
      EXPECT_TRUE(Lights(type)[0].Visible() && Lights(type)[1].Visible());
      EXPECT_EQ(Lights(type)[2].Visible(), c.first);
      EXPECT_EQ(Lights(type)[3].Visible(), c.second);
      EXPECT_TRUE(Lights(type)[2].GetPicture().SameAs(before));
      // A used-up Finesse aid is greyed by the refresh, not here.
      EXPECT_EQ(AidCopies(type)[1]->Visible(), type != 1 && c.greyed_outside_finesse);
    }
  }
}

TEST_F(GamePanel, ACounterThatIsNoCountLeavesTheLightsAlone) {
  SetUpGame(1);
  // One Peek use left shows light 6 and hides light 7. The later -1 must change neither light and
  // must not grey Peek.
  g.play.PeekLeft = 1;
  UpdateAidLights(g);
  g.play.PeekLeft = -1;
  UpdateAidLights(g);
  EXPECT_TRUE(m.imgFinesseGreen[6].Visible());
  EXPECT_FALSE(m.imgFinesseGreen[7].Visible());
  EXPECT_FALSE(m.imgPeekDIS.Visible());
}

TEST_F(GamePanel, EachPanelAsStartUpLeavesItAndDuringAGame) {
  // The start-up steps that set the panel and the bottom bar.
  g.play.AgilityClock = 7500;
  ShowLedDigits(g, g.play.AgilityClock);
  ShowNote(g, 4);
  // Mode 1 disables the aids without greying Menu or Start, as the hit tests below check.
  DisableGameButtons(g, 1);
  for (int type = 1; type <= 3; ++type) {
    SCOPED_TRACE(type);
    g.shell.GameType = type;
    ShowGamePanel(g);
    // Start-up greys the aids and darkens the lights but leaves Start, Layout and Menu.
    for (ui::Image* copy : AidCopies(type)) EXPECT_EQ(Hit(*copy), copy);
    for (int i = 0; i < Lights(type).Count(); ++i) EXPECT_TRUE(Dark(Lights(type)[i]));
    EXPECT_EQ(Hit(m.imgButMenu), &m.imgButMenu);
    EXPECT_EQ(Hit(m.imgbutStart), &m.imgbutStart);
    f.Screenshot("panel-" + std::to_string(type) + "-start");
  }
  for (int type = 1; type <= 3; ++type) {
    // Each panel is put into a mid-game state, with some aids partly or fully used, before its
    // screenshot.
    SetUpGame(type);
    g.play.MixLeft = 1;
    g.play.PushLeft = g.play.PeekLeft = 0;
    g.play.PauseLeft = 1;
    UpdateAidLights(g);
    RefreshGameButtons(g);
    m.imgPauseBar.Move(0, 15);  // a pause under way
    m.imgPauseBar.SetVisible(true);
    f.Screenshot("panel-" + std::to_string(type) + "-game");
  }
}

}  // namespace
