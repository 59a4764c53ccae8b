#include "play/game_panel.h"

#include <iostream>
#include <span>

#include "core/game.h"
#include "core/game_numbers.h"

namespace {

// One aid of a game panel: its greyed copy, its counter of uses left and its
// two lights (first_light and the one after it).
struct Aid {
  ui::Image FrmMain::*greyed;
  int PlayState::*left;
  ImageArray FrmMain::*lights;
  int first_light;
};

constexpr Aid kFinesseAids[] = {
    {&FrmMain::imgMixFinesseDIS, &PlayState::MixLeft, &FrmMain::imgFinesseGreen, 0},
    {&FrmMain::imgUndoDIS, &PlayState::UndoLeft, &FrmMain::imgFinesseGreen, 2},
    {&FrmMain::imgPairDIS, &PlayState::PairLeft, &FrmMain::imgFinesseGreen, 4},
    {&FrmMain::imgPeekDIS, &PlayState::PeekLeft, &FrmMain::imgFinesseGreen, 6},
};
constexpr Aid kAgilityAids[] = {
    {&FrmMain::imgMixAgilityDIS, &PlayState::MixLeft, &FrmMain::imgAgilityGreen, 0},
    {&FrmMain::imgPauseDIS, &PlayState::PauseLeft, &FrmMain::imgAgilityGreen, 2},
};
constexpr Aid kWisdomAids[] = {
    {&FrmMain::imgMixWisdomDIS, &PlayState::MixLeft, &FrmMain::imgWisdomGreen, 0},
    {&FrmMain::imgPushDIS, &PlayState::PushLeft, &FrmMain::imgWisdomGreen, 2},
};

// The aids of the current game type, in panel order (none for an unknown type).
std::span<const Aid> AidsOf(int game_type) {
  switch (game_type) {
    case 1:
      return kFinesseAids;
    case 2:
      return kAgilityAids;
    case 3:
      return kWisdomAids;
    default:
      return {};
  }
}

// Shows a greyed copy over its button, which then takes no press.
void Grey(ui::Image& greyed) {
  greyed.SetVisible(true);
  greyed.ZOrder();
}

// Every light of the three panels gets the lit or the dark picture; which
// lights show (the uses left) is not touched.
void SetAllLights(Game& g, bool lit) {
  const ui::Picture& picture = g.frmClips.imgGreenLight[lit ? 1 : 0];
  for (ImageArray* lights :
       {&g.frmMain.imgFinesseGreen, &g.frmMain.imgAgilityGreen, &g.frmMain.imgWisdomGreen}) {
    for (int i = 0; i < lights->Count(); ++i) (*lights)[i].SetPicture(picture);
  }
}

}  // namespace

void ShowGamePanel(Game& g) {
  const int type = g.shell.GameType;
  if (type < 1 || type > kGameTypes)
    std::cerr << "There is no game type " << type << "; no game panel\n";
  for (int i = 1; i <= 3; ++i) g.frmMain.picGamePanel[i].SetVisible(i == type);
}

void DisableGameButtons(Game& g, int mode) {
  auto& m = g.frmMain;
  ui::Image* aids[] = {&m.imgMixFinesseDIS, &m.imgUndoDIS,      &m.imgPairDIS,      &m.imgPeekDIS,
                       &m.imgMixAgilityDIS, &m.imgPauseDIS,     &m.imgMixWisdomDIS, &m.imgPushDIS,
                       &m.imgAcceptWordDIS, &m.imgUndoWisdomDIS};
  for (ui::Image* greyed : aids) greyed->SetVisible(true);
  for (ui::Image* greyed : aids) greyed->ZOrder();
  SetAllLights(g, false);
  if (mode == 1) return;  // start-up keeps Menu, Layout and Start usable
  m.imgButMenuDIS.SetVisible(true);
  m.imgButLayoutDIS.SetVisible(true);
  if (g.play.GameInProgress == 1) {
    m.imgEndDIS.SetVisible(true);
  } else {
    m.imgbutStartDIS.SetVisible(true);
  }
  for (ui::Image* greyed :
       {&m.imgButMenuDIS, &m.imgButLayoutDIS, &m.imgbutStartDIS, &m.imgEndDIS}) {
    greyed->ZOrder();
  }
}

void RefreshGameButtons(Game& g) {
  auto& m = g.frmMain;
  const auto& p = g.play;
  for (ui::Image* greyed :
       {&m.imgButMenuDIS, &m.imgButLayoutDIS, &m.imgbutStartDIS, &m.imgEndDIS, &m.imgMixAgilityDIS,
        &m.imgPeekDIS, &m.imgAcceptWordDIS, &m.imgUndoWisdomDIS}) {
    greyed->SetVisible(false);
  }
  for (const Aid& aid : AidsOf(g.shell.GameType)) {
    ui::Image& greyed = m.*aid.greyed;
    if (p.*aid.left != 0 && p.GameInProgress != 0) {
      greyed.SetVisible(false);
    } else {
      Grey(greyed);
    }
  }
  if (g.shell.GameType == kWisdom) {
    if (p.GameInProgress == 0) {
      Grey(m.imgAcceptWordDIS);
      Grey(m.imgUndoWisdomDIS);
    } else {
      m.imgAcceptWordDIS.SetVisible(false);
      m.imgUndoWisdomDIS.SetVisible(false);
    }
  }
  SetAllLights(g, p.GameInProgress == 1);
}

void UpdateAidLights(Game& g) {
  auto& m = g.frmMain;
  for (const Aid& aid : AidsOf(g.shell.GameType)) {
    ImageArray& lights = m.*aid.lights;
    ui::Image& first = lights[aid.first_light];
    ui::Image& second = lights[aid.first_light + 1];
    switch (g.play.*aid.left) {
      case 2:
        first.SetVisible(true);
        second.SetVisible(true);
        break;
      case 1:
        first.SetVisible(true);
        second.SetVisible(false);
        break;
      case 0:
        first.SetVisible(false);
        second.SetVisible(false);
        // A used-up Finesse aid stays pressable here (its press does nothing);
        // the refresh its own path runs greys it.
        if (g.shell.GameType != kFinesse) Grey(m.*aid.greyed);
        break;
      default:
        break;  // not a count of uses: the lights stay as they are
    }
  }
}
