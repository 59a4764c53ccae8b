#include "play/free_pairs.h"

#include <gtest/gtest.h>

#include <vector>

#include "play/notes.h"
#include "support/tile_board.h"

namespace {

// Tiles 1..n of a small board; every one placed on the grid unless `off` says so.
struct Board {
  BoardGridArray grid;
  std::vector<TileSpot> tiles{TileSpot{}};
  void Add(int face, int x, int y, int z, bool on_board = true) {
    tiles.push_back({face, x, y, z});
    if (on_board) grid(x, y, z) = 1;
  }
  int Count(TileList& a, TileList& b) { return FindFreePairs(grid, tiles, a, b); }
};

TEST(FindFreePairs, PairsTheFreeTilesOfEachFaceInIndexOrder) {
  const struct {
    const char* what;
    std::vector<int> faces;  // free tiles side by side on separate rows
    int pairs;
  } cases[] = {
      {"three of one face", {5, 5, 5}, 1},
      {"four of one face", {5, 5, 5, 5}, 2},
      {"two faces", {5, 6}, 0},
      {"two pairs and an odd one", {7, 9, 7, 9, 7}, 2},
      {"nothing", {}, 0},
  };
  for (const auto& c : cases) {
    Board board;
    int row = 0;
    for (int face : c.faces) board.Add(face, 5, row += 2, 1);
    TileList a{}, b{};
    EXPECT_EQ(board.Count(a, b), c.pairs) << c.what;
  }
  Board board;
  for (int face : {7, 9, 7, 9}) board.Add(face, 5, 2 * int(board.tiles.size()), 1);
  TileList a{}, b{};
  ASSERT_EQ(board.Count(a, b), 2);
  EXPECT_EQ(a[1], 1);
  EXPECT_EQ(b[1], 3);
  EXPECT_EQ(a[2], 2);
  EXPECT_EQ(b[2], 4);
  EXPECT_EQ(a[3], 0);
}

TEST(FindFreePairs, CountsOnlyFreeTilesOnTheBoard) {
  Board board;
  board.Add(3, 5, 5, 1);                       // 1: covered by 2
  board.Add(8, 5, 5, 2);                       // 2: free
  board.Add(3, 11, 5, 1);                      // 3: free, but its partner is covered
  board.Add(8, 15, 5, 1, /*on_board=*/false);  // 4: taken off already
  board.Add(8, 19, 5, 1);                      // 5: free partner of 2
  board.Add(3, 9, 5, 1);                       // 6: flanked by 3 and a tile at 7
  board.Add(4, 7, 5, 1);                       // 7
  TileList a{}, b{};
  ASSERT_EQ(board.Count(a, b), 1);
  EXPECT_EQ(a[1], 2);
  EXPECT_EQ(b[1], 5);
}

class CountFreePairsInGame : public TileBoardTest {};

TEST_F(CountFreePairsInGame, ShowsMovesLeftOnlyInAFinesseOrAgilityGame) {
  const struct {
    int type, in_progress;
    bool shown;
  } cases[] = {{1, 1, true}, {2, 1, true}, {3, 1, false}, {1, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " in game " << c.in_progress);
    StartEmptyBoard(c.type);
    Place(1, 4, 3, 2, 1);
    Place(2, 4, 9, 2, 1);
    g.play.GameInProgress = c.in_progress;
    ShowNote(g, 1);  // a refusal note, which the count takes back
    CountFreePairs(g);
    EXPECT_EQ(g.play.FreePairCount, 1);
    EXPECT_EQ(g.play.TransientNote, 0);
    EXPECT_EQ(Note(), c.shown ? "6" : "1");
  }
}

TEST_F(CountFreePairsInGame, AClearedBoardShowsALoneZero) {
  StartEmptyBoard(1);
  CountFreePairs(g);
  EXPECT_EQ(g.play.FreePairCount, 0);
  EXPECT_EQ(Note(), "6");
  EXPECT_FALSE(m.imgBlueDigitA.Visible());
  EXPECT_TRUE(m.imgBlueDigitB.Visible());
}

}  // namespace
