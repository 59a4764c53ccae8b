// Connects the scores and history screens and the menu buttons that open them.
#include "records/history_screen.h"
#include "records/scores_screen.h"
#include "shell/screen_events.h"

void WireRecordScreensEvents(Game& g) {
  WireScoresScreenEvents(g);
  WireHistoryScreenEvents(g);
}
