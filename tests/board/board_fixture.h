// A game with its 288 tile images and the board origins, but no start-up:
// enough to place, deal and draw tiles.
#pragma once

#include <gtest/gtest.h>

#include "board/deal.h"
#include "board/layout_catalogue.h"
#include "board/random.h"
#include "support/game_fixture.h"

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() : g(*f.game) {
    InitLayoutNames(g.board);
    FillLayoutOffsets(g.board);
    CreateTileImages(g);
    FixRandomSeed(g, 20240611);
    InitTileFaces(g);
  }

  // The number of BoardGrid cells that hold 1.
  int MarkedCells() const {
    int n = 0;
    for (int z = BoardGridArray::kMinLayer; z <= BoardGridArray::kMaxLayer; ++z) {
      for (int r = BoardGridArray::kMinRow; r <= BoardGridArray::kMaxRow; ++r) {
        for (int c = BoardGridArray::kMinCol; c <= BoardGridArray::kMaxCol; ++c) {
          n += std::as_const(g.board.BoardGrid)(c, r, z) == 1;
        }
      }
    }
    return n;
  }

  // What a new game does before the layout is built.
  void StartDeal(int layout) {
    g.shell.CurLayout = layout;
    InitTileFaces(g);
    ShuffleTiles(g);
    g.board.BoardGrid.Clear();
    g.board.NextTileSlot = 1;
  }

  GameFixture f;
  Game& g;
};
