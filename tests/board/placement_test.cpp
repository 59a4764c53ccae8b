/*
 * Tests PlaceTileRun and BuildLayout on the BoardTest fixture. A run places count tiles on one row
 * and layer, two columns apart, and takes consecutive slots from NextTileSlot. Each tile's image
 * gets its pixel position from the layout's origin string and a tag holding its face, column, row
 * and layer, and BoardGrid marks its cell. A refused run must change nothing, built-in layouts use
 * their own run lists whatever the data tables hold, and file layouts read their own triples in
 * file order without changing them.
 */
#include "board/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/builtin_layouts.h"
#include "board/layout_loader.h"
#include "board/layout_positions.h"
#include "board/tile_tag.h"

namespace {

using Placement = BoardTest;

// Slabs of 12 x 8 tiles, one layer above the other, in reading order: every
// tile of a layout gets its own place.
void StackSlabs(std::span<std::int16_t> triples) {
  // Only whole triples are written; a trailing partial triple is left alone.
  for (std::size_t p = 0; p + 2 < triples.size(); p += 3) {
    // Tile k goes to column 1+2*(k%12), row 2*((k/12)%8) and layer 1+k/96. For example k=100 gives
    // (9,0,2), and 288 tiles fill three layers with no shared cell.
    const int k = int(p / 3);
    triples[p] = std::int16_t(1 + 2 * (k % 12));
    triples[p + 1] = std::int16_t(2 * ((k / 12) % 8));
    triples[p + 2] = std::int16_t(1 + k / 96);
  }
}

const ui::Image& TileAtSlot(const Game& g, int slot) {
  // TileOrder maps a slot to the index of the image placed in it.
  return g.frmMain.imgTile[g.board.TileOrder[slot]];
}

TEST_F(Placement, ARunGoesRightInStepsOfTwoColumnsAndSixtyPixels) {
  g.shell.CurLayout = 13;
  // The first two digits give the left pixel and the last two the top pixel, matching the origin
  // {6,28} of the TilePlacement test and the (3,30) of "0330" below.
  ASSERT_EQ(g.board.LayoutOffset[13], "0628");
  PlaceTileRun(g, 5, 4, 2, 3);

  const int lefts[] = {132, 192, 252};
  // A tag is image number, column, row and layer: "0105042" is image 01 at column 05, row 04,
  // layer 2.
  const char* tags[] = {"0105042", "0207042", "0309042"};
  for (int k = 0; k < 3; ++k) {
    const ui::Image& tile = TileAtSlot(g, k + 1);
    EXPECT_EQ(tile.Left(), lefts[k]);
    EXPECT_EQ(tile.Top(), 112);
    EXPECT_EQ(tile.Tag, tags[k]);  // images 1..3 (faces 1..3) while unshuffled
  }
  const auto& grid = std::as_const(g.board.BoardGrid);
  EXPECT_EQ(grid(5, 4, 2), 1);
  EXPECT_EQ(grid(7, 4, 2), 1);
  EXPECT_EQ(grid(9, 4, 2), 1);
  EXPECT_EQ(MarkedCells(), 3);
  EXPECT_EQ(g.board.TilesOnBoard, 3);
  // Slots start at 1, so after three tiles the next free slot is 4.
  EXPECT_EQ(g.board.NextTileSlot, 4);
}

TEST_F(Placement, TheFirstCellOfTheBottomLayerIsTheOrigin) {
  g.shell.CurLayout = 14;  // origin "0330"
  PlaceTileRun(g, 1, 1, 1, 1);
  EXPECT_EQ(TileAtSlot(g, 1).Left(), 3);
  EXPECT_EQ(TileAtSlot(g, 1).Top(), 30);
  EXPECT_EQ(g.board.TilesOnBoard, 1);
}

TEST_F(Placement, RunsTakeConsecutiveSlotsAndTheLastPlacedDrawsInFront) {
  StartDeal(13);
  // Slots 1 and 2 take columns 1 and 3 of row 2. The next run puts slot 3 at column 2 on layer 2.
  PlaceTileRun(g, 1, 2, 1, 2);
  PlaceTileRun(g, 2, 2, 2, 1);
  EXPECT_EQ(TagColumn(TileAtSlot(g, 2).Tag), 3);
  EXPECT_EQ(TagColumn(TileAtSlot(g, 3).Tag), 2);
  EXPECT_EQ(TagLayer(TileAtSlot(g, 3).Tag), 2);
  // The images stand in front of every other board child in placement order.
  const auto& kids = g.frmMain.picBoard.Children();
  ASSERT_GE(kids.size(), 3u);
  // The image placed last is the last child, so it draws in front.
  EXPECT_EQ(kids[kids.size() - 1], &TileAtSlot(g, 3));
  EXPECT_EQ(kids[kids.size() - 2], &TileAtSlot(g, 2));
  EXPECT_EQ(kids[kids.size() - 3], &TileAtSlot(g, 1));
}

struct BadRun {
  int col, row, layer, count, first_slot;
};

class RefusedRun : public BoardTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(RefusedRun, LeavesTheBoardAsItWasAndSaysWhy) {
  const BadRun r = GetParam();
  g.shell.CurLayout = 13;
  // One tile placed first gives nonzero counts to compare against.
  PlaceTileRun(g, 3, 3, 1, 1);  // something on the board already
  g.board.NextTileSlot = r.first_slot;
  const auto before_grid = MarkedCells();
  const int before_tiles = g.board.TilesOnBoard;
  const std::string before_tag = TileAtSlot(g, r.first_slot).Tag;
  const int before_left = TileAtSlot(g, r.first_slot).Left();

  testing::internal::CaptureStderr();
  PlaceTileRun(g, r.col, r.row, r.layer, r.count);
  // The refusal is reported under the function's name.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("PlaceTileRun"), std::string::npos);

  EXPECT_EQ(MarkedCells(), before_grid);
  EXPECT_EQ(g.board.TilesOnBoard, before_tiles);
  EXPECT_EQ(g.board.NextTileSlot, r.first_slot);
  EXPECT_EQ(TileAtSlot(g, r.first_slot).Tag, before_tag);
  EXPECT_EQ(TileAtSlot(g, r.first_slot).Left(), before_left);
}

INSTANTIATE_TEST_SUITE_P(OutsideTheUsableBoard, RefusedRun,
                         ::testing::Values(BadRun{0, 2, 1, 1, 2},    // column below 1
                                           BadRun{21, 2, 1, 3, 2},   // the run ends at column 25
                                           BadRun{5, -1, 1, 1, 2},   // row above 0
                                           BadRun{5, 15, 1, 1, 2},   // row below 14
                                           BadRun{5, 4, 0, 1, 2},    // layer 0
                                           BadRun{5, 4, 10, 1, 2},   // two digits of layer
                                           BadRun{5, 4, 1, 2, 288},  // slot 289
                                           BadRun{5, 4, 1, 1, 0}));  // no slot 0

TEST_F(Placement, TheUsableEdgesCanBePlaced) {
  g.shell.CurLayout = 13;
  // Twelve tiles from column 1 fill columns 1 to 23, the last usable column.
  PlaceTileRun(g, 1, 0, 1, 12);  // columns 1..23 on row 0
  // Column 23, row 14, layer 9 is the far corner of the usable grid.
  PlaceTileRun(g, 23, 14, 9, 1);
  EXPECT_EQ(g.board.TilesOnBoard, 13);
  EXPECT_EQ(std::as_const(g.board.BoardGrid)(23, 14, 9), 1);
}

using Building = BoardTest;

TEST_F(Building, ArenaStartsAndEndsWithItsFirstAndLastRuns) {
  StartDeal(14);
  BuildLayout(g);
  EXPECT_EQ(g.board.TilesOnBoard, 144);
  EXPECT_EQ(g.board.NextTileSlot, 145);
  EXPECT_EQ(BuiltinLayoutRuns(14).size(), 56u);
  // Tag.substr(2) drops the image number, so "12031" is column 12, row 03, layer 1.
  EXPECT_EQ(TileAtSlot(g, 1).Tag.substr(2), "12031");
  EXPECT_EQ(TileAtSlot(g, 144).Tag.substr(2), "23125");
}

TEST_F(Building, ABuiltInLayoutIgnoresWhatTheDataTablesHoldForIt) {
  // Every triple of layout 14 is set to 2. The board still gets 144 distinct cells, so the table
  // was not read.
  for (auto& v : LayoutTriples(g.board, 14)) v = 2;
  StartDeal(14);
  BuildLayout(g);
  EXPECT_EQ(TileAtSlot(g, 1).Tag.substr(2), "12031");
  EXPECT_EQ(MarkedCells(), 144);
}

TEST_F(Building, AFileLayoutReadsItsOwnTriplesInFileOrderAndLeavesThemAlone) {
  // Give every tile of the group table its own place, so a slot shows where it was read.
  struct Case {
    int layout;
    std::vector<std::int16_t>* table;
    int first;  // its first element in the group table
  };
  // 144-tile layouts start at layout 13 and each takes 432 elements, so layout 72 starts at
  // 59*432+1 = 25489. At 864 elements each, 9505 = 11*864+1 makes layout 120 the twelfth of its
  // group.
  const Case cases[] = {{1, &g.board.LayoutData72, 1},
                        {13, &g.board.LayoutData144, 1},
                        {72, &g.board.LayoutData144, 25489},
                        {73, &g.board.LayoutData216, 1},
                        {120, &g.board.LayoutData288, 9505}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    auto triples = LayoutTriples(g.board, c.layout);
    // Comparing pointers shows the span is a view into the group table, not a copy.
    ASSERT_EQ(triples.data(), c.table->data() + c.first);
    StackSlabs(triples);
    const std::vector<std::int16_t> before(triples.begin(), triples.end());
    StartDeal(c.layout);
    BuildLayout(g);
    const int n = LayoutTileCount(c.layout);
    EXPECT_EQ(g.board.TilesOnBoard, n);
    // Only the first and last slots are checked, against the triple read for each.
    for (int s : {1, n}) {
      const std::string& tag = TileAtSlot(g, s).Tag;
      EXPECT_EQ(TagColumn(tag), triples[3 * (s - 1)]);
      EXPECT_EQ(TagRow(tag), triples[3 * (s - 1) + 1]);
      EXPECT_EQ(TagLayer(tag), triples[3 * (s - 1) + 2]);
    }
    // BuildLayout must leave the triples it read unchanged.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), triples.begin()));
  }
}

TEST_F(Building, ALayoutNumberOutsideTheCatalogueChangesNothing) {
  StartDeal(13);
  PlaceTileRun(g, 3, 3, 1, 2);
  // 0, 121 and -4 all fall outside 1 to 120.
  for (int bad : {0, 121, -4}) {
    g.shell.CurLayout = bad;
    testing::internal::CaptureStderr();
    BuildLayout(g);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("BuildLayout"), std::string::npos);
    EXPECT_EQ(g.board.TilesOnBoard, 2);
    EXPECT_EQ(g.board.NextTileSlot, 3);
    EXPECT_EQ(MarkedCells(), 2);
  }
}

// Every layout, from the generated data file when there is one and from a
// plain stack of slabs otherwise: the board ends with exactly the layout's
// tiles, each on its own grid cell.
TEST_F(Building, EveryLayoutPlacesItsTileCountOnAsManyCells) {
  const auto data = std::filesystem::path(GAME_DIR) / "TOVREK10.DAT";
  testing::internal::CaptureStderr();
  const bool real = LoadLayoutDataFromFile(g.board, data);
  // The captured text is dropped, so a failed load's message does not reach the test output.
  testing::internal::GetCapturedStderr();
  if (!real) {
    for (int layout = 1; layout <= kLayoutCount; ++layout) {
      auto triples = LayoutTriples(g.board, layout);
      StackSlabs(triples);
    }
  }
  SCOPED_TRACE(real ? "the generated layout data" : "stacked slabs");
  for (int layout = 1; layout <= kLayoutCount; ++layout) {
    SCOPED_TRACE(layout);
    StartDeal(layout);
    BuildLayout(g);
    const int n = LayoutTileCount(layout);
    EXPECT_EQ(g.board.TilesOnBoard, n);
    EXPECT_EQ(g.board.NextTileSlot, n + 1);
    // n marked cells for n tiles means no two tiles shared a cell.
    EXPECT_EQ(MarkedCells(), n);
  }
}

}  // namespace
