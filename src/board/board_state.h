// State owned by the board subsystem; one instance lives in Game.
#pragma once

#include "board/board_grid.h"
#include "board/layout_catalogue.h"

// The layout catalogue (names, origins, position tables) is part of the board
// state, so the game reads g.board.LayoutName[13] and g.board.LayoutData144[p].
struct BoardState : LayoutCatalogue {
  BoardGridArray BoardGrid;
};
