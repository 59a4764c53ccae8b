// Stand-ins for tile play while it is being written.
#include "play/play_events.h"
#include "play/tile_click.h"
#include "shell/game.h"

void frmMain_imgTile_MouseDown(Game&, int, int, int, int, int) {}
void frmMain_imgTile_MouseMove(Game&, int, int, int, int, int) {}
void WireGameEvents(Game&) {}
