/*
 * Places tiles on the board for a layout. BuildLayout resets TilesOnBoard and, for the current
 * layout, passes either the built-in runs or the file triples to PlaceTileRun. PlaceTileRun checks
 * a whole run with RunFits before touching anything. It then takes images from TileOrder starting
 * at NextTileSlot and, for each one, sets its pixel place, its tag position and its BoardGrid
 * cell, and raises it in drawing order. BuildLayout resets TilesOnBoard but not NextTileSlot, so
 * placement starts from whatever slot NextTileSlot holds before the call.
 */
#include "board/placement.h"

#include <iostream>
#include <utility>

#include "board/builtin_layouts.h"
#include "board/layout_positions.h"
#include "board/tile_tag.h"
#include "core/game.h"

namespace {

// Anchors keep a margin inside BoardGrid so the free-tile rule never reads
// outside it, and the layer must fit the tag's one digit.
constexpr int kMinCol = 1, kMaxCol = 23;
constexpr int kMinRow = 0, kMaxRow = 14;
constexpr int kMinLayer = 1, kMaxLayer = 9;

// The run is checked whole before any tile moves, so a refused run leaves the board, the tags and
// the counters untouched. For example, col 19 with count 3 ends at column 23 and fits, while count
// 4 ends at 25 and is refused.
bool RunFits(const Game& g, int col, int row, int layer, int count) {
  const int last_col = col + 2 * (count - 1);
  if (col < kMinCol || last_col > kMaxCol || row < kMinRow || row > kMaxRow || layer < kMinLayer ||
      layer > kMaxLayer) {
    std::cerr << "PlaceTileRun: " << count << " tile(s) at column " << col << ", row " << row
              << ", layer " << layer << " fall outside the board; not placed\n";
    return false;
  }
  // For example, NextTileSlot 287 with count 3 needs slots 287..289, and 289 passes 288, so the
  // run is refused.
  const int last_slot = g.board.NextTileSlot + count - 1;
  if (g.board.NextTileSlot < 1 || last_slot > kMaxTiles) {
    std::cerr << "PlaceTileRun: slots " << g.board.NextTileSlot << " to " << last_slot
              << " pass the last tile " << kMaxTiles << "; not placed\n";
    return false;
  }
  // Every slot of the run is checked, not just the first. Image 0 is refused as well as indexes at
  // or past the end of imgTile.
  const int images = g.frmMain.imgTile.Count();
  for (int s = g.board.NextTileSlot; s <= last_slot; ++s) {
    const int t = g.board.TileOrder[s];
    if (t < 1 || t >= images) {
      std::cerr << "PlaceTileRun: slot " << s << " names tile image " << t
                << ", which does not exist; not placed\n";
      return false;
    }
  }
  return true;
}

}  // namespace

void PlaceTileRun(Game& g, int col, int row, int layer, int count) {
  if (count < 1) return;
  if (!RunFits(g, col, row, layer, count)) return;
  auto& b = g.board;
  const int layout = g.shell.CurLayout;
  // With a layout number outside 1..kLayoutCount, LayoutOffset is not read and the default
  // BoardOrigin is used.
  const BoardOrigin origin = layout >= 1 && layout <= kLayoutCount
                                 ? ParseLayoutOffset(b.LayoutOffset[layout])
                                 : BoardOrigin{};
  int column = col;
  // Each tile moves the column on by two half-tiles, one tile width, and uses up one slot of
  // TileOrder.
  for (int k = 0; k < count; ++k) {
    ui::Image& tile = g.frmMain.imgTile[b.TileOrder[b.NextTileSlot]];
    tile.Move(TileLeft(origin, column, layer), TileTop(origin, row, layer));
    WriteTagPosition(tile.Tag, column, row, layer);
    b.BoardGrid(column, row, layer) = 1;
    // Later tiles cover earlier ones: upper layers over lower, and the shared
    // border line goes to the tile placed last.
    tile.ZOrder();
    column += 2;
    ++b.NextTileSlot;
    ++b.TilesOnBoard;
  }
}

void BuildLayout(Game& g) {
  const int layout = g.shell.CurLayout;
  if (layout < 1 || layout > kLayoutCount) {
    std::cerr << "BuildLayout: there is no layout " << layout << "; the board is left as it is\n";
    return;
  }
  // TilesOnBoard restarts at 0, so afterwards it counts only the tiles this build placed.
  g.board.TilesOnBoard = 0;
  if (IsBuiltinLayout(layout)) {
    for (const TileRun& run : BuiltinLayoutRuns(layout)) {
      PlaceTileRun(g, run.col, run.row, run.layer, run.count);
    }
    return;
  }
  // Tile by tile in file order; the tables are only read.
  const auto triples = LayoutTriples(std::as_const(g.board), layout);
  // The numbers are read three at a time as column, row and layer, and a trailing group of one or
  // two numbers is ignored. Each triple is its own one-tile run, so a bad triple is refused alone
  // while the others still place.
  for (std::size_t p = 0; p + 2 < triples.size(); p += 3) {
    PlaceTileRun(g, triples[p], triples[p + 1], triples[p + 2], 1);
  }
}
