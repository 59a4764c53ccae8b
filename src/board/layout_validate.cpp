/*
 * Checks a layout's tile list against the rules a dealt layout must meet and returns every problem
 * found as text, so a caller can quote the first or count them all. ValidateLayout runs the checks
 * in turn: tile count, anchor bounds and layer order, overlaps through a per-layer map of which
 * tile covers each half-cell, support against a grid of anchors on the layer below, fit and
 * centring on the board from the layout's origin, and finally the count of free tiles. Tiles with
 * an out-of-bounds anchor are skipped by every check that indexes a grid.
 */
#include "board/layout_validate.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "board/free_tile.h"
#include "core/board_grid.h"

namespace {

// A tile covers its anchor and the half-cells to its right, below and diagonal, so an anchor at
// column 23, row 14 reaches column 24, row 15.
constexpr int kMinAnchorCol = 1, kMaxAnchorCol = 23;
constexpr int kMinAnchorRow = 0, kMaxAnchorRow = 14;
constexpr int kMinAnchorLayer = 1, kMaxAnchorLayer = 9;

bool InBounds(const TilePos& t) {
  return t.col >= kMinAnchorCol && t.col <= kMaxAnchorCol && t.row >= kMinAnchorRow &&
         t.row <= kMaxAnchorRow && t.layer >= kMinAnchorLayer && t.layer <= kMaxAnchorLayer;
}

std::string Name(const TilePos& t) {
  return "tile (" + std::to_string(t.col) + "," + std::to_string(t.row) + "," +
         std::to_string(t.layer) + ")";
}

// Which tile covers each half-cell of each layer (index + 1; 0 for none).
class CoverMap {
 public:
  // Indexed up to one past the largest anchor column and row, for the far half-cells of an
  // in-bounds tile; the layer indexes directly, so index 0 is not used.
  int& At(int col, int row, int layer) { return cells_[layer][row][col]; }

 private:
  std::array<std::array<std::array<int, kMaxAnchorCol + 2>, kMaxAnchorRow + 2>, kMaxAnchorLayer + 1>
      cells_{};
};

void CheckOverlaps(std::span<const TilePos> tiles, std::vector<std::string>& problems) {
  CoverMap cover;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const TilePos& t = tiles[i];
    if (!InBounds(t)) continue;
    int other = 0;
    for (int dc = 0; dc <= 1; ++dc) {
      for (int dr = 0; dr <= 1; ++dr) {
        int& cell = cover.At(t.col + dc, t.row + dr, t.layer);
        // Only the first covering tile found is named, and only free half-cells are claimed: when
        // tile 2 half covers tile 1, tile 2 takes its two free half-cells and the report names
        // tile 1.
        if (cell != 0 && other == 0) other = cell;
        if (cell == 0) cell = static_cast<int>(i) + 1;
      }
    }
    // The map stores index + 1, so the tile at fault is other - 1.
    if (other != 0) problems.push_back(Name(t) + ": overlaps " + Name(tiles[other - 1]));
  }
}

void CheckSupport(std::span<const TilePos> tiles, const BoardGridArray& anchors,
                  std::vector<std::string>& problems) {
  for (const TilePos& t : tiles) {
    if (!InBounds(t) || t.layer == 1) continue;
    bool rests = false;
    // A tile above layer 1 rests when some anchor on the layer below lies within one half-cell in
    // each direction, so the two tiles share a half-cell: tile (5,4,2) rests on any anchor at
    // columns 4..6, rows 3..5 of layer 1.
    for (int dc = -1; dc <= 1 && !rests; ++dc) {
      for (int dr = -1; dr <= 1 && !rests; ++dr) {
        rests = anchors(t.col + dc, t.row + dr, t.layer - 1) == 1;
      }
    }
    if (!rests) {
      problems.push_back(Name(t) + ": rests on no tile of layer " + std::to_string(t.layer - 1));
    }
  }
}

void CheckBoard(int layout, std::span<const TilePos> tiles, std::vector<std::string>& problems) {
  // A number with no four-digit origin gives the origin {0, 0}.
  const BoardOrigin origin = ParseLayoutOffset(LayoutOrigin(layout));
  // The starting values are passed by any tile, so the first tile sets both.
  int min_left = kBoardWidth, max_right = 0;
  for (const TilePos& t : tiles) {
    const int left = TileLeft(origin, t.col, t.layer);
    const int top = TileTop(origin, t.row, t.layer);
    const int right = left + kTileSpan, bottom = top + kTileSpan;
    min_left = std::min(min_left, left);
    max_right = std::max(max_right, right);
    // With origin X 3, a tile at column 23 of layer 1 has left 3 + 30 * 22 = 663 and right 725,
    // inside the 752-pixel width.
    if (left < 0 || top < 0 || right > kBoardWidth || bottom > kBoardHeight) {
      problems.push_back(Name(t) + ": its box (" + std::to_string(left) + "," +
                         std::to_string(top) + ")-(" + std::to_string(right) + "," +
                         std::to_string(bottom) + ") leaves the " + std::to_string(kBoardWidth) +
                         " x " + std::to_string(kBoardHeight) + " board");
    }
  }
  // With no tiles, both margins would be their starting values, so centring is not checked.
  if (tiles.empty()) return;
  const int right_margin = kBoardWidth - max_right;
  // The left margin is the leftmost pixel and the right margin the space past the rightmost:
  // min_left 40 and max_right 700 give 40 and 52, a difference of 12, which passes because only
  // more than 12 fails.
  if (std::abs(min_left - right_margin) > kMaxMarginDifference) {
    problems.push_back("not centred: left margin " + std::to_string(min_left) +
                       " and right margin " + std::to_string(right_margin) +
                       " differ by more than " + std::to_string(kMaxMarginDifference) + " pixels");
  }
}

}  // namespace

std::vector<std::string> ValidateLayout(int layout, std::span<const TilePos> tiles) {
  std::vector<std::string> problems;
  if (layout < 1 || layout > kLayoutCount) {
    problems.push_back("layout number " + std::to_string(layout) + " is outside 1..120");
    // Returns at once because the tile count and the origin are only defined for 1..120.
    return problems;
  }
  const int want = LayoutTileCount(layout);
  // A wrong count is reported, but the remaining checks still run on the tiles given.
  if (static_cast<int>(tiles.size()) != want) {
    problems.push_back(std::to_string(tiles.size()) + " tiles instead of " + std::to_string(want));
  }

  bool all_in_bounds = true;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const TilePos& t = tiles[i];
    if (!InBounds(t)) {
      all_in_bounds = false;
      problems.push_back(Name(t) + ": anchor outside columns 1..23, rows 0..14, layers 1..9");
    }
    // A later tile is drawn over earlier ones, so a layer must never follow a higher one.
    if (i > 0 && t.layer < tiles[i - 1].layer) {
      problems.push_back(Name(t) + ": placed after a tile of layer " +
                         std::to_string(tiles[i - 1].layer) + "; layers must go bottom first");
    }
  }

  CheckOverlaps(tiles, problems);

  // Only in-bounds anchors are marked, each with 1; the support check and the free-tile rule both
  // read this grid.
  BoardGridArray anchors;
  for (const TilePos& t : tiles) {
    if (InBounds(t)) anchors(t.col, t.row, t.layer) = 1;
  }
  CheckSupport(tiles, anchors, problems);
  CheckBoard(layout, tiles, problems);

  // The free-tile rule reads around every anchor; it is only meaningful once
  // every tile is inside the grid.
  if (all_in_bounds && !tiles.empty()) {
    const auto free = std::count_if(tiles.begin(), tiles.end(), [&](const TilePos& t) {
      return IsTileFree(anchors, t.col, t.row, t.layer);
    });
    if (free < kMinFreeTilesAtDeal) {
      problems.push_back("only " + std::to_string(free) + " tiles are free at the deal; at least " +
                         std::to_string(kMinFreeTilesAtDeal) + " are needed");
    }
  }
  return problems;
}
