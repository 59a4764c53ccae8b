/*
 * Hooks the Mix, Undo, Pair and Peek buttons to their handlers.
 */
#include "play/mix.h"
#include "play/pair_peek.h"
#include "play/play_events.h"
#include "play/undo.h"

void WireAidEvents(Game& g) {
  WireMixButtons(g);
  WireUndoButton(g);
  WirePairPeekEvents(g);
}
