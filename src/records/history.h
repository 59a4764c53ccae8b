// The history tables and their file.
#pragma once

#include <string>

struct Game;

void LoadHistoryFile(Game& g);
void AddHistoryEntry(Game& g, int kind, const std::string& name, const std::string& rank,
                     int layout, int score);
