// State owned by the board subsystem; one instance lives in Game.
#pragma once

#include <array>

#include "core/board_grid.h"
#include "core/game_numbers.h"
#include "core/layout_tables.h"
#include "core/random_generator.h"

inline constexpr int kMaxTiles = 288;

// The layout catalogue (names, origins, position tables) is part of the board
// state, so the game reads g.board.LayoutName[13] and g.board.LayoutData144[p].
struct BoardState : LayoutCatalogue {
  BoardGridArray BoardGrid;
  // Slot s (1..288) holds the tile image placed at the s-th placement; element 0 is unused.
  std::array<int, kMaxTiles + 1> TileOrder{};
  int NextTileSlot = 1;  // the next slot of TileOrder to place
  int TilesOnBoard = 0;  // 0: the board is cleared
  // The picture file the tiles take their pictures from (37..60 a tile set,
  // 89 the letter tiles; 0 when its load failed). A tile-set preview on the
  // options screen borrows the strip without changing it.
  int PlayTileSetFile = picture_file::kFirstTileSet;
  // The background the board shows, 1..36; 0 when it is bare.
  int BoardBackground = 0;
  RandomGenerator Rng;
};
