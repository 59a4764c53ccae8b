/*
 * Builds a layout's tiles either by expanding each built-in run into tiles two half-cells apart
 * along one row, or by cutting its table slot into (column, row, layer) triples.
 */
#include "board/layout_positions.h"

#include "board/builtin_layouts.h"

std::vector<TilePos> LayoutPositions(const LayoutCatalogue& cat, int layout) {
  std::vector<TilePos> tiles;
  if (IsBuiltinLayout(layout)) {
    for (const TileRun& run : BuiltinLayoutRuns(layout)) {
      for (int i = 0; i < run.count; ++i) tiles.push_back({run.col + 2 * i, run.row, run.layer});
    }
    return tiles;
  }
  const std::span<const std::int16_t> triples = LayoutTriples(cat, layout);
  tiles.reserve(triples.size() / 3);
  // A trailing part-triple is dropped, and an empty span gives no tiles.
  for (std::size_t i = 0; i + 2 < triples.size(); i += 3) {
    tiles.push_back({triples[i], triples[i + 1], triples[i + 2]});
  }
  return tiles;
}
