/*
 * Runs the random mode of the layout chooser, whose state is RandomLayoutOpt (1..6).
 * RefreshRandomLayoutOptions sets the option radios and the ten group lights from that mode. Mode
 * 6 instead lights the groups the player marks; each mark is kept both in the group button's Tag
 * ("1", or "0"/empty for unmarked) and in GroupChoice. ShowRandomMode restores those marks, and OK
 * closes the chooser, falling back to mode 1 when mode 6 has nothing marked.
 */
#include "shell/random_layout.h"

#include "core/game.h"
#include "core/image_button.h"
#include "core/sound_effects.h"
#include "shell/layout_screen.h"

namespace {

// The mode whose lights come from the player's marks rather than from ModeLightsGroup.
constexpr int kMarkedGroups = 6;
constexpr int kGroups = 10;

// The two buttons get opposite pictures of their pairs, so exactly one of them shows picture 1.
void SetModeRadios(Game& g, bool random) {
  g.frmMain.imgButChooseLayout.SetPicture(g.frmClips.imgChooseLayout[random ? 0 : 1]);
  g.frmMain.imgButRandomLayout.SetPicture(g.frmClips.imgRandomLayout[random ? 1 : 0]);
}

}  // namespace

// Example: mode 3 lights groups 1 to 5; mode 6, or any mode outside 1..5, lights none.
bool ModeLightsGroup(int mode, int group) {
  switch (mode) {
    case 1:
      return true;
    case 2:
      return group == 0;
    case 3:
      return group >= 1 && group <= 5;
    case 4:
      return group >= 6 && group <= 8;
    case 5:
      return group == 9;
    default:
      return false;
  }
}

void RefreshRandomLayoutOptions(Game& g) {
  auto& m = g.frmMain;
  const int mode = g.shell.RandomLayoutOpt;
  // Radio k is on only when k equals mode - 1, so mode 1 turns on radio 0 and mode 0 turns on
  // none.
  for (int k = 0; k < m.imgOptRandomLayout.Count(); ++k) {
    m.imgOptRandomLayout[k].SetPicture(g.frmClips.imgOption[k == mode - 1 ? 1 : 0]);
  }
  for (int group = 0; group < kGroups; ++group) {
    // Every group is set, so lights left from an earlier mode go out; in mode 6 all of them go off
    // here.
    SetGroupLight(g, group, ModeLightsGroup(mode, group));
  }
}

void ShowRandomMode(Game& g) {
  RefreshRandomLayoutOptions(g);
  SetModeRadios(g, true);
  // The refresh just turned every light off, so the marked groups are lit again from GroupChoice,
  // and their Tag is restored so ToggleGroupMark and OK see them.
  if (g.shell.RandomLayoutOpt == kMarkedGroups) {
    for (int group = 0; group < kGroups; ++group) {
      if (g.shell.GroupChoice[size_t(group)] != 1) continue;
      g.frmMain.imgButGroups[group].Tag = "1";
      SetGroupLight(g, group, true);
    }
  }
  g.frmMain.picThumbs.SetVisible(false);
}

void ToggleGroupMark(Game& g, int Index) {
  auto& button = g.frmMain.imgButGroups[Index];
  // An empty or "0" Tag means unmarked, so the press marks it; "1" unmarks it.
  const bool mark = button.Tag.empty() || button.Tag == "0";
  SetGroupLight(g, Index, mark);
  button.Tag = mark ? "1" : "0";
  g.shell.GroupChoice[size_t(Index)] = mark ? 1 : 0;
}

void frmMain_imgButRandomLayout_MouseDown(Game& g, int Button, int, int, int) {
  ImageButtonDown(g, g.frmMain.imgButRandomLayout, Button);
}

void frmMain_imgButRandomLayout_MouseUp(Game& g, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgButRandomLayout, Button)) return;
  // The random radio always starts at "any layout", whatever was last in force.
  g.shell.RandomLayoutOpt = 1;
  RefreshRandomLayoutOptions(g);
  SetModeRadios(g, true);
  g.frmMain.picThumbs.SetVisible(false);
}

void frmMain_imgOptRandomLayout_Click(Game& g, int Index) {
  // The radios are indexed from 0, while modes run from 1.
  g.shell.RandomLayoutOpt = Index + 1;
  RefreshRandomLayoutOptions(g);
  if (Index + 1 == kMarkedGroups) {
    // Mode 6 always starts with no group marked.
    g.shell.GroupChoice.fill(0);
    // The Tags are cleared as well as GroupChoice, because OK and ToggleGroupMark read the Tags.
    for (int group = 0; group < kGroups; ++group) g.frmMain.imgButGroups[group].Tag.clear();
  }
  PlaySoundEffect(g, "option");
}

void frmMain_lblOptRandom_Click(Game& g, int Index) {
  frmMain_imgOptRandomLayout_Click(g, Index);
}

void frmMain_imgRandomOk_MouseDown(Game& g, int Button, int, int, int) {
  ImageButtonDown(g, g.frmMain.imgRandomOk, Button);
}

void frmMain_imgRandomOk_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  if (!ImageButtonUp(g, m.imgRandomOk, Button)) return;
  SetLabelPair(m.lblLayoutMain, "RANDOM");
  m.picLayouts.SetVisible(false);
  // Lets the application handle everything queued except held input before the pictures are freed.
  g.app.DoEvents();
  FreeLayoutsPictures(g);
  g.app.DoEvents();
  if (g.shell.RandomLayoutOpt == kMarkedGroups) {
    bool any_marked = false;
    for (int group = 0; group < kGroups; ++group) {
      // OK judges the marks by the Tags, not by GroupChoice.
      if (m.imgButGroups[group].Tag == "1") any_marked = true;
    }
    // With no group marked, mode 6 would have nothing to draw from.
    if (!any_marked) g.shell.RandomLayoutOpt = 1;
  }
}
