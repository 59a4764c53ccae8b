/*
 * Wires play's controls: panel, tile and game, then aid events.
 */
#include "play/play_events.h"

void WirePlayEvents(Game& g) {
  WirePanelEvents(g);
  WireGameEvents(g);
  WireAidEvents(g);
}
