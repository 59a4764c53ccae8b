// Where the tiles of a layout go: anchors in half-tile units, and the pixel
// position of a tile on the 752 x 482 board.
#pragma once

#include <vector>

#include "board/layout_catalogue.h"

struct TilePos {
  int col;
  int row;
  int layer;
  friend bool operator==(const TilePos&, const TilePos&) = default;
  friend auto operator<=>(const TilePos&, const TilePos&) = default;
};

inline constexpr int kBoardWidth = 752;
inline constexpr int kBoardHeight = 482;
// A tile shows a 60 x 60 picture inside a one-pixel border.
inline constexpr int kTileSpan = 62;

// The positions of a layout in placement order: the expanded runs of a
// built-in layout, otherwise the triples of its slot in the tables. Empty for
// a number outside 1..120.
std::vector<TilePos> LayoutPositions(const LayoutCatalogue& cat, int layout);

// Each layer up moves a tile 6 pixels right and 6 up, so the stack reads as 3D.
inline constexpr int TileLeft(BoardOrigin origin, int col, int layer) {
  return origin.x + 30 * (col - 1) + 6 * (layer - 1);
}
inline constexpr int TileTop(BoardOrigin origin, int row, int layer) {
  return origin.y + 30 * (row - 1) - 6 * (layer - 1);
}
