/*
 * Tests ValidateLayout and the pixel helpers TileLeft and TileTop. Each rule case starts from
 * Slab72, which passes for layout 1, breaks exactly one thing, and then looks for that rule's
 * message among the problems. The layout number decides the tile count and the origin being
 * checked.
 */
#include "board/layout_validate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "layout_fixtures.h"

namespace {

std::string Join(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(TilePlacement, PixelPositionFromOrigin) {
  // Tile (1,1,1) sits exactly at the origin, and columns 5 and 7 on one layer are 60 pixels apart,
  // so each column step is 30 pixels.
  const BoardOrigin origin{6, 28};
  EXPECT_EQ(TileLeft(origin, 1, 1), 6);
  EXPECT_EQ(TileTop(origin, 1, 1), 28);
  EXPECT_EQ(TileLeft(origin, 5, 2), 132);
  EXPECT_EQ(TileLeft(origin, 7, 2), 192);
  EXPECT_EQ(TileTop(origin, 4, 2), 112);
}

TEST(ValidateLayout, AGoodLayoutHasNoProblems) {
  EXPECT_EQ(Join(ValidateLayout(1, Slab72())), "");
}

TEST(ValidateLayout, NamesEachBrokenRule) {
  struct Case {
    const char* what;
    int layout;
    std::function<void(std::vector<TilePos>&)> change;
    const char* expected;
  } cases[] = {
      {"a tile short", 1, [](auto& t) { t.pop_back(); }, "71 tiles instead of 72"},
      {"tile count of another group", 13, [](auto&) {}, "72 tiles instead of 144"},
      {"column outside the grid", 1,
       [](auto& t) {
         t[0] = {0, 1, 1};
       },
       "tile (0,1,1): anchor outside columns 1..23, rows 0..14, layers 1..9"},
      {"layer outside", 1,
       [](auto& t) {
         t[0] = {1, 1, 10};
       },
       "tile (1,1,10): anchor outside"},
      {"overlap in a layer", 1,
       [](auto& t) {
         t[1] = {2, 1, 1};
       },
       "tile (2,1,1): overlaps tile (1,1,1)"},
      {"same position twice", 1,
       [](auto& t) {
         // A tile at the very same position counts as overlapping itself.
         t[1] = {1, 1, 1};
       },
       "tile (1,1,1): overlaps tile (1,1,1)"},
      {"floating tile", 1,
       [](auto& t) {
         t.back() = {1, 14, 2};
       },
       "tile (1,14,2): rests on no tile of layer 1"},
      {"layer going down", 1,
       [](auto& t) {
         t[0] = {2, 1, 2};
       },
       "tile (3,1,1): placed after a tile of layer 2; layers must go bottom first"},
      {"off the top of the board", 1,
       [](auto& t) {
         t[0] = {1, 0, 1};
       },
       "tile (1,0,1): its box (11,-3)-(73,59) leaves the 752 x 482 board"},
      {"not centred for its origin", 3, [](auto&) {},
       "not centred: left margin 8 and right margin 22 differ by more than 12 pixels"},
      {"layout number", 121, [](auto&) {}, "layout number 121 is outside 1..120"},
  };
  for (const Case& c : cases) {
    std::vector<TilePos> tiles = Slab72();
    c.change(tiles);
    const std::string problems = Join(ValidateLayout(c.layout, tiles));
    EXPECT_NE(problems.find(c.expected), std::string::npos)
        << c.what << ": want \"" << c.expected << "\", got:\n"
        << problems;
  }
}

// Three rows of twelve on each of two layers make 72 tiles, so the count rule holds. The layer-1
// tiles lie under layer 2, and only the two ends of each top row are free: 6 in all. The result is
// this one problem alone.
TEST(ValidateLayout, TooFewFreeTiles) {
  // Two layers of three twelve-tile rows: only the six ends of the top rows are free.
  std::vector<TilePos> tiles;
  for (int layer = 1; layer <= 2; ++layer) {
    for (int row = 1; row <= 5; row += 2) {
      for (int col = 1; col <= 23; col += 2) tiles.push_back({col, row, layer});
    }
  }
  EXPECT_EQ(Join(ValidateLayout(1, tiles)),
            "only 6 tiles are free at the deal; at least 8 are needed\n");
}

}  // namespace
