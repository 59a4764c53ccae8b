/*
 * Applies the free-tile rule by reading three-row columns of grid cells: three on the layer above,
 * and one two columns to each side.
 */
#include "board/free_tile.h"

namespace {

bool AnyAnchorInColumn(const BoardGridArray& grid, int x, int y, int z) {
  return grid(x, y - 1, z) == 1 || grid(x, y, z) == 1 || grid(x, y + 1, z) == 1;
}

}  // namespace

bool IsTileFree(const BoardGridArray& grid, int x, int y, int z) {
  // Only the layer directly above is looked at.
  for (int dx = -1; dx <= 1; ++dx) {
    if (AnyAnchorInColumn(grid, x + dx, y, z + 1)) return false;
  }
  const bool left = AnyAnchorInColumn(grid, x - 2, y, z);
  const bool right = AnyAnchorInColumn(grid, x + 2, y, z);
  return !(left && right);
}
