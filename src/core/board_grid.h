// The occupancy grid of the board: one cell per half-tile column, half-tile row
// and layer. A tile on the board marks the cell of its anchor (top-left
// half-cell) with 1. The margins around the usable anchors (columns 1..23,
// rows 0..14, layers 1..9) let the free-tile rule look two columns to each
// side, one row up and down and one layer up without a bounds test.
#pragma once

#include <array>
#include <cstdio>

class BoardGridArray {
 public:
  static constexpr int kMinCol = -1, kMaxCol = 25;
  static constexpr int kMinRow = -1, kMaxRow = 15;
  static constexpr int kMinLayer = 0, kMaxLayer = 10;

  static constexpr bool InRange(int c, int r, int z) {
    return c >= kMinCol && c <= kMaxCol && r >= kMinRow && r <= kMaxRow && z >= kMinLayer &&
           z <= kMaxLayer;
  }

  // An index outside the grid is a bug in the caller: it is reported on
  // standard error and reads as an empty cell; a write to it goes to a scratch
  // cell that no reader sees, so the board is never corrupted.
  int& operator()(int c, int r, int z) {
    if (!InRange(c, r, z)) {
      Report(c, r, z);
      scratch_ = 0;
      return scratch_;
    }
    return cells_[Index(c, r, z)];
  }

  int operator()(int c, int r, int z) const {
    if (!InRange(c, r, z)) {
      Report(c, r, z);
      return 0;
    }
    return cells_[Index(c, r, z)];
  }

  void Clear() { cells_.fill(0); }

 private:
  static constexpr int kCols = kMaxCol - kMinCol + 1;
  static constexpr int kRows = kMaxRow - kMinRow + 1;
  static constexpr int kLayers = kMaxLayer - kMinLayer + 1;

  static constexpr int Index(int c, int r, int z) {
    return ((z - kMinLayer) * kRows + (r - kMinRow)) * kCols + (c - kMinCol);
  }

  static void Report(int c, int r, int z) {
    std::fprintf(stderr, "BoardGrid: cell (%d,%d,%d) is outside the grid; ignored\n", c, r, z);
  }

  std::array<int, kCols * kRows * kLayers> cells_{};
  int scratch_ = 0;
};
