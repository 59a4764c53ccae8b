/*
 * Checks the twelve layouts whose tiles are stored as runs instead of being read from the layout
 * tables. It covers which numbers are built in, how many runs each has and how its tiles spread
 * over the layers, whether the expanded positions pass the layout checks, and how a table-backed
 * layout reads its positions from its slot.
 */
#include "board/builtin_layouts.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board/layout_positions.h"
#include "board/layout_validate.h"

namespace {

// The per-layer counts of every listed layout add up to 144, e.g. 56+40+28+16+4 for layout 14, so
// all twelve are 144-tile layouts.
TEST(BuiltinLayouts, RunAndTileCountsPerLayer) {
  struct Case {
    int layout;
    std::size_t runs;
    std::vector<int> tiles_per_layer;  // layers 1, 2, ...
  } cases[] = {
      {14, 56, {56, 40, 28, 16, 4}},   {15, 56, {52, 52, 28, 12}},
      {19, 96, {51, 47, 31, 9, 3, 3}}, {25, 78, {60, 60, 24}},
      {36, 84, {48, 48, 34, 6, 6, 2}}, {39, 109, {40, 39, 39, 15, 7, 3, 1}},
      {40, 75, {44, 44, 46, 6, 4}},    {43, 72, {43, 33, 33, 33, 2}},
      {49, 92, {53, 39, 31, 19, 2}},   {53, 100, {39, 37, 35, 33}},
      {54, 99, {44, 42, 42, 16}},      {60, 94, {38, 38, 38, 30}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(IsBuiltinLayout(c.layout)) << c.layout;
    const std::span<const TileRun> runs = BuiltinLayoutRuns(c.layout);
    EXPECT_EQ(runs.size(), c.runs) << c.layout;
    std::vector<int> per_layer;
    int last_layer = 0;
    for (const TileRun& run : runs) {
      EXPECT_GE(run.layer, last_layer) << c.layout << ": runs go bottom layer first";
      last_layer = run.layer;
      // Layers are numbered from 1, so a run on layer k is added at index k-1; growing the vector
      // fills any new layers with zero first.
      if (per_layer.size() < static_cast<std::size_t>(run.layer)) per_layer.resize(run.layer);
      per_layer[run.layer - 1] += run.count;
    }
    EXPECT_EQ(per_layer, c.tiles_per_layer) << c.layout;
  }
}

TEST(BuiltinLayouts, OnlyTheTwelve) {
  int builtin = 0;
  // Covers -1 to 122 so that numbers on both sides outside 1..120 are tried, and requires a number
  // to have runs only if it is built in.
  for (int n = -1; n <= 122; ++n) {
    EXPECT_EQ(IsBuiltinLayout(n), !BuiltinLayoutRuns(n).empty()) << n;
    builtin += IsBuiltinLayout(n);
  }
  EXPECT_EQ(builtin, 12);
  EXPECT_FALSE(IsBuiltinLayout(13));
  EXPECT_TRUE(BuiltinLayoutRuns(13).empty());
}

TEST(BuiltinLayouts, ArenaExpandsInRunOrder) {
  const LayoutCatalogue cat;
  const std::vector<TilePos> tiles = LayoutPositions(cat, 14);
  ASSERT_EQ(tiles.size(), 144u);
  // Positions come out in run order, so the last tile of the last run is on layer 5, the top of
  // the per-layer counts above.
  EXPECT_EQ(tiles.front(), (TilePos{12, 3, 1}));
  EXPECT_EQ(tiles.back(), (TilePos{23, 12, 5}));
  // The fifth run, 5 tiles from column 1 on row 2, takes the next slots.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tiles[4 + i], (TilePos{1 + 2 * i, 2, 1}));
}

TEST(BuiltinLayouts, PassTheLayoutChecks) {
  const LayoutCatalogue cat;
  for (int n = 1; n <= kLayoutCount; ++n) {
    if (!IsBuiltinLayout(n)) continue;
    const std::vector<TilePos> tiles = LayoutPositions(cat, n);
    const std::vector<std::string> problems = ValidateLayout(n, tiles);
    EXPECT_TRUE(problems.empty()) << n << ": " << problems.front();
  }
}

TEST(LayoutPositions, FileLayoutsReadTheirSlot) {
  LayoutCatalogue cat;
  // Layout 72 is the last of the 144-tile table: elements 25489..25920.
  const std::int16_t first[] = {3, 4, 1}, last[] = {21, 12, 2};
  // Layout 72 is the 60th 144-tile layout (13..72), so its block starts at 59 * 432 + 1 = 25489,
  // and its last triple starts two before the block's end.
  std::copy(std::begin(first), std::end(first), cat.LayoutData144.begin() + 25489);
  std::copy(std::begin(last), std::end(last), cat.LayoutData144.begin() + 25918);
  const std::vector<TilePos> tiles = LayoutPositions(cat, 72);
  ASSERT_EQ(tiles.size(), 144u);
  EXPECT_EQ(tiles.front(), (TilePos{3, 4, 1}));
  EXPECT_EQ(tiles.back(), (TilePos{21, 12, 2}));
  // Only two triples were written, and the rest of the table stays zero, so the second position
  // reads back as 0,0,0.
  EXPECT_EQ(tiles[1], (TilePos{0, 0, 0}));
  EXPECT_TRUE(LayoutPositions(cat, 0).empty());
  EXPECT_TRUE(LayoutPositions(cat, 121).empty());
}

}  // namespace
