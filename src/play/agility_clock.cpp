/*
 * Drives the Agility clock and its pauses with two timers that hand over to each other. UsePause
 * stops tmrAgility, starts tmrPause and shows the gauge's bar at the top. The tenth pause tick
 * stops tmrPause, restarts tmrAgility and hides the bar. SetAgilityTimers can therefore tell which
 * timer to resume from whether the bar is showing.
 */
#include "play/agility_clock.h"

#include "core/game.h"
#include "core/game_numbers.h"
#include "core/places.h"
#include "core/sound_effects.h"
#include "play/game_panel.h"
#include "play/notes.h"

namespace {

// A pause lasts this many ticks of tmrPause, and the bar sinks by kBarStep on each one, so it ends
// 10 × kBarStep below top 0.
constexpr int kPauseSeconds = 10;

}  // namespace

// A mode other than 0 or 1 does nothing, and so does any call outside a running Agility game.
void SetAgilityTimers(Game& g, int mode) {
  if (g.play.GameInProgress != 1 || g.shell.GameType != kAgility) return;
  auto& m = g.frmMain;
  if (mode == 0) {
    m.tmrAgility.SetEnabled(false);
    m.tmrPause.SetEnabled(false);
  } else if (mode == 1) {
    // The bar shows while a pause is under way: that pause goes on where it stopped.
    if (m.imgPauseBar.Visible()) {
      m.tmrPause.SetEnabled(true);
    } else {
      m.tmrAgility.SetEnabled(true);
    }
  }
}

void frmMain_tmrAgility_Timer(Game& g) {
  g.play.AgilityClock -= 1;
  ShowLedDigits(g, g.play.AgilityClock);  // takes -1 back to 0: the clock stays at 0
}

void frmMain_tmrPause_Timer(Game& g) {
  auto& m = g.frmMain;
  // From 10, ticks one to nine leave 9 down to 1 and each plays TIC; the tenth reaches 0, ends the
  // pause and plays UNPAUSE.
  g.play.PauseCountdown -= 1;
  m.imgPauseBar.SetTop(m.imgPauseBar.Top() + places::pause_gauge::kBarStep);
  if (g.play.PauseCountdown >= 1) {
    PlaySoundEffect(g, "TIC");
    return;
  }
  m.tmrPause.SetEnabled(false);
  m.tmrAgility.SetEnabled(true);
  m.imgPauseBar.SetVisible(false);
  PlaySoundEffect(g, "UNPAUSE");
}

void UsePause(Game& g) {
  auto& m = g.frmMain;
  // With no pause left the press does nothing, so PauseLeft never drops below 0.
  if (g.play.PauseLeft == 0) return;
  g.play.PauseLeft -= 1;
  UpdateAidLights(g);
  m.tmrAgility.SetEnabled(false);
  g.play.PauseCountdown = kPauseSeconds;
  m.tmrPause.SetEnabled(true);
  m.imgPauseBar.SetTop(0);
  m.imgPauseBar.SetVisible(true);
}
