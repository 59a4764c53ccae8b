// The high-score tables and their file.
#pragma once

#include <string>

struct Game;

// Fills the tables from tovrek10-sco (created empty when missing).
void LoadScoresFile(Game& g);
// Writes the whole table. False, with a message, when the file could not be
// written: the table stays in memory and the next save writes it.
bool SaveScoresFile(Game& g);

// Sets NewHighRank to the place 1..10 that `score` earns in the table of the
// game type and layout just played, 0 for none.
void FindHighScoreRank(Game& g, int score);

// While NewHighRank is above 0, enters `name` with the game's score and
// today's date at the place the score earns, and remembers that place in
// NewHighRow for the scores screen (0 when nothing was entered). Clears
// NewHighRank.
void InsertHighScore(Game& g, const std::string& name);
