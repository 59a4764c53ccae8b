// The history tables and their file.
#pragma once

#include <string>

struct Game;

// Fills the lists from tovrek10-his (created empty when missing).
void LoadHistoryFile(Game& g);
// Writes all nine lists. False, with a message, when the file could not be
// written: the lists stay in memory and the next save writes them.
bool SaveHistoryFile(Game& g);

// Records a finished game of the current game type in the all-games list and
// in list `kind` (2 unranked, 3 top ten), then writes the file. A score of 0
// records nothing.
void AddHistoryEntry(Game& g, int kind, const std::string& name, const std::string& rank,
                     int layout, int score);
