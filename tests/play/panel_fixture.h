// A game of a chosen type set up directly (every aid with both uses, every
// light showing), with the main window shown so that clicks hit-test.
#pragma once

#include <gtest/gtest.h>

#include "play/game_panel.h"
#include "support/game_fixture.h"

class PanelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(g.frmClips.imgGreenLight[1].empty()) << "the light pictures were not generated";
    ASSERT_FALSE(g.frmClips.imgGreenLight[1].SameAs(g.frmClips.imgGreenLight[0]));
    m.SetVisible(true);
  }

  void SetUpGame(int game_type, int in_progress = 1) {
    auto& p = g.play;
    g.shell.GameType = game_type;
    p.GameInProgress = in_progress;
    p.MixLeft = p.UndoLeft = p.PairLeft = p.PeekLeft = p.PauseLeft = p.PushLeft = 2;
    for (ImageArray* lights : AllLights()) {
      for (int i = 0; i < lights->Count(); ++i) (*lights)[i].SetVisible(true);
    }
    ShowGamePanel(g);
    RefreshGameButtons(g);
  }

  std::vector<ImageArray*> AllLights() {
    return {&m.imgFinesseGreen, &m.imgAgilityGreen, &m.imgWisdomGreen};
  }
  bool Lit(const ui::Image& light) const {
    return light.GetPicture().SameAs(g.frmClips.imgGreenLight[1]);
  }
  bool Dark(const ui::Image& light) const {
    return light.GetPicture().SameAs(g.frmClips.imgGreenLight[0]);
  }
  // The control a press in the middle of `c` reaches.
  const ui::Control* Hit(const ui::Control& c) const {
    return f.app.HitTest(c.ScreenLeft() + c.Width() / 2, c.ScreenTop() + c.Height() / 2);
  }

  GameFixture f;
  Game& g = *f.game;
  FrmMain& m = g.frmMain;
};
