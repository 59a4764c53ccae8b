// Twelve 144-tile layouts are built into the program as runs of tiles rather
// than read from the layout data file.
#pragma once

#include <span>

// `count` tiles side by side in one row of one layer, anchored at columns col,
// col + 2, ..., col + 2 * (count - 1).
struct TileRun {
  int col;
  int row;
  int layer;
  int count;
};

bool IsBuiltinLayout(int layout);

// The runs of a built-in layout in placement order (bottom layer first); empty
// for every other layout.
std::span<const TileRun> BuiltinLayoutRuns(int layout);
