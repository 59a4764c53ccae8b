// The free-tile rule, the one place where the game decides whether a tile may
// be taken. Play, the free-pair count, the hover and the layout checks all call it.
#pragma once

#include "core/board_grid.h"

// A tile anchored at (x, y, z) is free unless a tile lies on it (any anchor at
// x-1..x+1, y-1..y+1 on layer z+1) or it is flanked on both sides on its own
// layer (an anchor at x-2 and one at x+2, each at y-1..y+1). Only cells holding
// 1 count. Anchors must lie in columns 1..23, rows 0..14, layers 0..9.
bool IsTileFree(const BoardGridArray& grid, int x, int y, int z);

// Whether every cell the rule reads for an anchor at (x, y, z) lies inside the grid.
constexpr bool IsAnchorInRuleRange(int x, int y, int z) {
  using G = BoardGridArray;
  return x >= G::kMinCol + 2 && x <= G::kMaxCol - 2 && y >= G::kMinRow + 1 && y <= G::kMaxRow - 1 &&
         z >= G::kMinLayer && z <= G::kMaxLayer - 1;
}
