// Small layouts shared by the board tests.
#pragma once

#include <vector>

#include "board/layout_positions.h"

// A plain 72-tile slab, centred for the origins of layouts 1 and 5: six rows
// of twelve tiles on layer 1, row by row. Twelve tiles (the row ends) are free.
inline std::vector<TilePos> Slab72() {
  std::vector<TilePos> tiles;
  for (int row = 1; row <= 11; row += 2) {
    for (int col = 1; col <= 23; col += 2) tiles.push_back({col, row, 1});
  }
  return tiles;
}
