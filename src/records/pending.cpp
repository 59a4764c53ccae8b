// Stand-ins for record procedures that are being written; each goes when its real one lands.
#include "records/high_scores.h"
#include "records/history.h"
#include "shell/game.h"

void LoadScoresFile(Game&) {}
void LoadHistoryFile(Game&) {}
void AddHistoryEntry(Game&, int, const std::string&, const std::string&, int, int) {}
