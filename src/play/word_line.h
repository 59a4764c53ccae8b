// The Wisdom word line: the pieces that tile play needs.
#pragma once

struct Game;

inline constexpr const char* kWordNotAccepted = "NOTACCEPTED";

// Takes a refused word off the word line (silver again, no tag) and puts
// "LAST WORD SCORED" back with the last word's points. The picked tiles are
// left alone: a refused word has already let them go.
void ClearWordLine(Game& g);
// "LAST WORD SCORED" with the points of the last word beside it.
void ShowLastWordScore(Game& g);

struct PlayState;
// One of the tiles picked for the Wisdom word being built.
bool IsWordTile(const PlayState& p, int tile);
