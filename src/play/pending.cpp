// Stand-ins for play procedures that are being written; each goes when its real one lands.
#include "play/agility_clock.h"
#include "play/game_panel.h"
#include "play/notes.h"
#include "play/play_events.h"
#include "play/tile_click.h"
#include "shell/game.h"

void ShowNote(Game&, int) {}
void ShowLedDigits(Game&, int& value) {
  if (value < 0) value = 0;
}
void ShowGamePanel(Game&) {}
void DisableGameButtons(Game&, int) {}
void SetAgilityTimers(Game&, int) {}
void frmMain_imgTile_MouseDown(Game&, int, int, int, int, int) {}
void frmMain_imgTile_MouseMove(Game&, int, int, int, int, int) {}
void WirePlayEvents(Game&) {}
