// Stand-in for the aids while they are being written.
#include "play/play_events.h"
#include "shell/game.h"

void WireAidEvents(Game&) {}
