// The high-score tables and their file.
#pragma once

struct Game;

void LoadScoresFile(Game& g);
