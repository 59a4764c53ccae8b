/*
 * Tests IsTileFree against BoardGridArray. A tile is free unless a cell on the layer directly
 * above overlaps it, or it is flanked on both sides by same-layer tiles two columns to its left
 * and right, each within one row of it. Cases at the grid's corners also check that no read strays
 * outside the grid.
 */
#include "board/free_tile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/layout_positions.h"

namespace {

// One case: the tile under test, the other marked cells, and the expected answer.
struct Case {
  const char* what;
  TilePos tile;
  std::vector<TilePos> others;
  bool free;
};

TEST(IsTileFree, FollowsTheRule) {
  const Case cases[] = {
      {"alone", {5, 5, 1}, {}, true},
      {"flanked on both sides", {5, 5, 1}, {{3, 5, 1}, {7, 5, 1}}, false},
      {"left neighbour only", {5, 5, 1}, {{3, 5, 1}}, true},
      {"right neighbour only", {5, 5, 1}, {{7, 5, 1}}, true},
      {"left half a row up, right half a row down", {5, 5, 1}, {{3, 4, 1}, {7, 6, 1}}, false},
      {"left half a row down, right half a row up", {5, 5, 1}, {{3, 6, 1}, {7, 4, 1}}, false},
      {"left a whole row up does not flank", {5, 5, 1}, {{3, 3, 1}, {7, 5, 1}}, true},
      {"neighbours on another layer do not flank", {5, 5, 2}, {{3, 5, 1}, {7, 5, 1}}, true},
      {"a tile right on top", {5, 5, 1}, {{5, 5, 2}}, false},
      {"a tile above overlapping by half", {5, 5, 1}, {{6, 4, 2}}, false},
      {"a tile above overlapping a quarter, lower left", {5, 5, 1}, {{4, 6, 2}}, false},
      {"a tile above two columns off does not cover", {5, 5, 1}, {{7, 5, 2}}, true},
      {"a tile two layers up does not block", {5, 5, 1}, {{5, 5, 3}}, true},
      {"a tile below does not block", {5, 5, 2}, {{5, 5, 1}}, true},
      {"top-left anchor, flanked at the grid's edges", {1, 0, 9}, {{-1, -1, 9}, {3, 1, 9}}, false},
      {"top-left anchor, covered from the top layer", {1, 0, 9}, {{0, -1, 10}}, false},
      {"bottom-right anchor, flanked at the grid's edges",
       {23, 14, 9},
       {{25, 15, 9}, {21, 13, 9}},
       false},
      {"bottom-right anchor, one side only", {23, 14, 9}, {{25, 15, 9}}, true},
      {"bottom-right anchor, covered from the top layer", {23, 14, 9}, {{24, 15, 10}}, false},
      {"bottom layer anchor", {1, 0, 0}, {{1, 0, 1}}, false},
  };
  for (const Case& c : cases) {
    BoardGridArray grid;
    // Each case gets a new grid, and the tested tile itself is marked too.
    grid(c.tile.col, c.tile.row, c.tile.layer) = 1;
    for (const TilePos& t : c.others) grid(t.col, t.row, t.layer) = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(IsTileFree(grid, c.tile.col, c.tile.row, c.tile.layer), c.free) << c.what;
    // The grid reports out-of-range access on stderr, so any output here means the check read past
    // the grid.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what << ": read outside the grid";
  }
}

TEST(IsTileFree, OnlyTheValueOneCounts) {
  BoardGridArray grid;
  grid(5, 5, 1) = 1;
  // Cells holding 2 or -1 are not tiles, so the left side and the cell above are ignored; only the
  // right neighbour remains, and the tile is free.
  grid(3, 5, 1) = 2;
  grid(7, 5, 1) = 1;
  grid(5, 5, 2) = -1;
  EXPECT_TRUE(IsTileFree(grid, 5, 5, 1));
}

TEST(BoardGridArray, OutOfRangeIsReportedAndHarmless) {
  BoardGridArray grid;
  const BoardGridArray& read = grid;
  testing::internal::CaptureStderr();
  grid(26, 0, 1) = 1;
  grid(0, -2, 1) = 1;
  grid(0, 0, 11) = 1;
  // Writes outside the grid are dropped and reads there give 0. The sweep over every valid cell
  // (columns -1..25, rows -1..15, layers 0..10) then shows that none of the stray writes landed
  // inside.
  EXPECT_EQ(read(26, 0, 1), 0);
  EXPECT_EQ(read(-2, 0, 0), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("(26,0,1)"), std::string::npos) << err;
  EXPECT_NE(err.find("(0,0,11)"), std::string::npos) << err;
  int marked = 0;
  for (int z = 0; z <= 10; ++z) {
    for (int r = -1; r <= 15; ++r) {
      for (int c = -1; c <= 25; ++c) marked += read(c, r, z);
    }
  }
  EXPECT_EQ(marked, 0);
}

TEST(BoardGridArray, ClearEmptiesEveryCell) {
  BoardGridArray grid;
  // These two opposite corners are valid cells, so Clear must reach both ends of every axis.
  grid(-1, -1, 0) = 1;
  grid(25, 15, 10) = 1;
  grid.Clear();
  EXPECT_EQ(grid(-1, -1, 0), 0);
  EXPECT_EQ(grid(25, 15, 10), 0);
}

}  // namespace
