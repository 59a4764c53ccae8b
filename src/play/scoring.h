// Finesse scoring: the same-face bonus of a run of pairs of one face, and the
// end bonus of a cleared board, which grows with the layout's size.
#pragma once

#include <array>
#include <functional>

struct Game;

// Draws a whole number from lo to hi inclusive.
using DrawBetween = std::function<int(int lo, int hi)>;
// Faces of the last four pairs removed, newest in 1; 0 is no pair.
using FaceRun = std::array<int, 5>;

// Records `face` as the newest pair and returns its bonus: 0 for a first
// pair of a face, 1..3 for the second in a row, 5..9 for the third, 14..22
// (never 20) for the fourth.
int SameFaceBonus(FaceRun& history, int face, const DrawBetween& draw);
// The end bonus of a cleared board of layout group 0..9; no bonus ends in 0.
int FinesseEndBonus(int group, const DrawBetween& draw);

// The same two with the game's generator and FaceHistory.
int ComboBonus(Game& g, int face);
int DrawFinesseEndBonus(Game& g);
