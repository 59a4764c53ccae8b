// The text form of a layout, the one that a person edits (data/layouts/*.txt):
//
//   # comment lines start with '#'
//   layout 13 Archway
//   layer 1
//   .XxXx            <- one line per half-tile row (rows 0..15), one character per
//   .xxxx               half-tile column (columns 0..24): 'X' anchors a tile, 'x' is
//   layer 2             one of its three other half-cells, '.' is empty
//   ...
//
// Tiles come out in placement order: layers as listed (bottom first), and within
// a layer row by row, left to right.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/layout_positions.h"

struct LayoutText {
  int number = 0;
  std::string name;
  std::vector<TilePos> tiles;
};

struct ParsedLayoutText {
  LayoutText layout;
  std::vector<std::string> errors;  // each starts with "line N: "
};

// Checks the form only (characters, sizes, whole non-overlapping tiles, layer
// order); whether the tiles make a good layout is for ValidateLayout.
ParsedLayoutText ParseLayoutText(std::string_view text);
