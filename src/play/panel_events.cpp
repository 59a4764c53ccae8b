#include "core/game.h"
#include "core/image_button.h"
#include "core/sound_effects.h"
#include "play/agility_clock.h"
#include "play/play_events.h"

void WirePanelEvents(Game& g) {
  auto& m = g.frmMain;
  m.tmrAgility.Tick = [&g] { frmMain_tmrAgility_Timer(g); };
  m.tmrPause.Tick = [&g] { frmMain_tmrPause_Timer(g); };
  // Every left press clicks, even with no pause left to use.
  WireImageButton(
      g, m.imgPause, [&g] { UsePause(g); }, [&g] { PlaySoundEffect(g, "PAUSE"); });
}
