// The free pairs of the board: how many pairs of free tiles with the same face
// could be taken one after another right now. A count of 0 with tiles left
// means no move is left.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/board_grid.h"

struct Game;

// A tile as its tag tells it: face, anchor column, row and layer.
struct TileSpot {
  int face = 0;
  int x = 0;
  int y = 0;
  int z = 0;
};
TileSpot ReadTileSpot(std::string_view tag);

// On the board: its anchor cell is marked. A removed tile's cell is cleared
// and a tile never placed keeps the anchor (0, 0, 0), which is never marked.
bool IsSpotOnBoard(const BoardGridArray& grid, const TileSpot& t);
// The free-tile rule for a tile read from its tag. An anchor the rule cannot
// look around (outside columns 1..23, rows 0..14, layers 0..9) is never free.
bool IsSpotFree(const BoardGridArray& grid, const TileSpot& t);

using TileList = std::array<int, 289>;

// Pairs the free tiles on the board, walking tiles[1..] in index order: the
// first and second free tile of a face make a pair, the third and fourth the
// next. Pair k is a[k] and b[k] (the earlier tile in a); returns the count.
int FindFreePairs(const BoardGridArray& grid, std::span<const TileSpot> tiles, TileList& a,
                  TileList& b);

// Counts the free pairs of tiles 1..288 into FreePairCount (and FreePairA/B),
// clears TransientNote and, in a Finesse or Agility game, shows "MOVES LEFT".
void CountFreePairs(Game& g);
// The free-tile rule for tile image `tile` as the board stands.
bool IsTileFreeNow(const Game& g, int tile);
