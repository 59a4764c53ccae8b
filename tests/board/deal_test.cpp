/*
 * Tests the deal. InitTileFaces gives each of the 288 tile images its face and picture and resets
 * TileOrder, ShuffleTiles permutes only the current layout's slots, and ShowDealtTiles and
 * HideAllTiles set visibility. RandomBetween and RandomGenerator supply the numbers, and a fixed
 * seed makes deals repeat.
 */
#include "board/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <vector>

#include "board/board_fixture.h"
#include "board/random.h"
#include "core/random_generator.h"

namespace {

using Deal = BoardTest;

TEST_F(Deal, EveryImageGetsItsFixedFaceAndNormalPicture) {
  g.frmMain.imgTile[40].Tag = "1211072";  // as a Mix would leave it
  InitTileFaces(g);
  const struct {
    int image;
    const char* tag;
  } cases[] = {{1, "0100000"}, {36, "3600000"}, {37, "0100000"}, {40, "0400000"}, {288, "3600000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    EXPECT_EQ(g.frmMain.imgTile[c.image].Tag, c.tag);
    // Faces repeat every 36 images: image 40 gives 39 % 36 + 1 = 4, hence its tag 0400000, and
    // image 288 gives 36.
    const int face = (c.image - 1) % 36 + 1;
    EXPECT_TRUE(
        g.frmMain.imgTile[c.image].GetPicture().SameAs(g.frmClips.clpTileSet.Cell(face - 1)));
  }
  // After the reset, slot s holds image s again, slot 0 included.
  for (int s = 0; s <= 288; ++s) EXPECT_EQ(g.board.TileOrder[s], s);
}

TEST_F(Deal, AShuffleIsAPermutationOfTheLayoutsImagesAndLeavesHigherSlotsAlone) {
  // One layout for each tile count: 72, 144, 216 and 288.
  for (int layout : {1, 13, 73, 109}) {
    SCOPED_TRACE(layout);
    g.shell.CurLayout = layout;
    InitTileFaces(g);
    ShuffleTiles(g);
    const int n = LayoutTileCount(layout);
    // TileOrder is used from slot 1, so the first n dealt slots must hold exactly 1..n.
    std::vector<int> dealt(g.board.TileOrder.begin() + 1, g.board.TileOrder.begin() + n + 1);
    std::vector<int> sorted = dealt;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(n);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(dealt, expected);  // 576 exchanges leave no layout in order
    for (int s = n + 1; s <= 288; ++s) ASSERT_EQ(g.board.TileOrder[s], s);
  }
}

TEST_F(Deal, ShufflesOneRightAfterTheOtherDealDifferently) {
  // Without a fixed seed, as in play: each shuffle reseeds from the clock.
  GameFixture unfixed;
  Game& other = *unfixed.game;
  other.shell.CurLayout = 109;
  ShuffleTiles(other);
  const auto first = other.board.TileOrder;
  // Puts TileOrder back to the identity, so the second shuffle starts from the same order as the
  // first.
  std::iota(other.board.TileOrder.begin(), other.board.TileOrder.end(), 0);
  ShuffleTiles(other);
  EXPECT_NE(first, other.board.TileOrder);
}

TEST_F(Deal, AFixedSeedDealsTheSameEveryTime) {
  auto deal = [&] {
    FixRandomSeed(g, 7);
    g.shell.CurLayout = 109;
    InitTileFaces(g);
    // SeedRandom runs after FixRandomSeed, so equal deals show that the fixed seed outlasts a new
    // game's clock reseed.
    SeedRandom(g);  // a new game's reseed
    ShuffleTiles(g);
    return g.board.TileOrder;
  };
  EXPECT_EQ(deal(), deal());
}

TEST_F(Deal, OnlyTheLayoutsImagesAreShownAndAllAreHiddenAgain) {
  g.shell.CurLayout = 5;  // 72 tiles
  ShowDealtTiles(g);
  for (int i = 1; i <= 288; ++i) ASSERT_EQ(g.frmMain.imgTile[i].Visible(), i <= 72) << i;
  // A deal never shows image 0, but HideAllTiles still hides it once it has been made visible.
  EXPECT_FALSE(g.frmMain.imgTile[0].Visible());

  g.frmMain.imgTile[0].SetVisible(true);
  HideAllTiles(g);
  for (int i = 0; i <= 288; ++i) ASSERT_FALSE(g.frmMain.imgTile[i].Visible()) << i;
}

TEST(RandomBetween, StaysInItsRangeAndReachesBothEnds) {
  GameFixture f(false);
  Game& g = *f.game;
  for (int k = 0; k < 100; ++k) {
    EXPECT_EQ(RandomBetween(g, 5, 5), 5);
    EXPECT_EQ(RandomBetween(g, 0, -1), 0);  // an empty range gives its low end
    EXPECT_EQ(RandomBetween(g, 3, -10), 3);
    const int wide = RandomBetween(g, INT_MIN, INT_MAX);
    EXPECT_GE(wide, INT_MIN);
  }
  std::set<int> seen;
  for (int k = 0; k < 20000; ++k) {
    const int v = RandomBetween(g, 1, 120);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 120);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 120u);
}

TEST(RandomGeneratorTest, TwoReseedsInOneClockTickGoDifferentWays) {
  RandomGenerator r;
  auto draw = [&r] {
    std::vector<double> v(8);
    for (double& x : v) x = r.Next();
    return v;
  };
  r.Reseed(1000);
  const auto a = draw();
  r.Reseed(1000);
  // Reseeding twice with the same clock value must not repeat the sequence.
  EXPECT_NE(a, draw());

  // With a fixed seed the clock is left out altogether.
  RandomGenerator p, q;
  p.FixSeed(99);
  q.FixSeed(99);
  p.Reseed(1);
  q.Reseed(123456789);
  // With both seeds fixed at 99, the first numbers match even though the reseed values differ.
  EXPECT_EQ(p.Next(), q.Next());
}

TEST(RandomGeneratorTest, NumbersLieInZeroToOne) {
  RandomGenerator r;
  r.FixSeed(0);  // a zero seed must not stall the generator
  double low = 1, high = 0;
  for (int k = 0; k < 10000; ++k) {
    const double x = r.Next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    low = std::min(low, x);
    high = std::max(high, x);
  }
  // Over 10000 draws the numbers come within 0.01 of both ends of [0, 1).
  EXPECT_LT(low, 0.01);
  EXPECT_GT(high, 0.99);
}

}  // namespace
