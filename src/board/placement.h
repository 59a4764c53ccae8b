// Putting tiles on the board: pixel place, tag, grid cell and drawing order.
#pragma once

struct Game;

// Places `count` tiles side by side (columns col, col + 2, ...) in one row of
// one layer, taking the images from TileOrder at NextTileSlot onwards. A run
// that would leave columns 1..23, rows 0..14, layers 1..9 or pass slot 288 is
// refused whole, with a message on standard error.
void PlaceTileRun(Game& g, int col, int row, int layer, int count);

// Places every tile of CurLayout: a built-in layout from its runs, any other
// from its triples in the layout data tables. Tiles stay hidden. A layout
// number outside 1..120 is refused with a message and changes nothing.
void BuildLayout(Game& g);
