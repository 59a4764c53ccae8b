// The renderer on a full board: a background picture and 288 bordered 60 x 60
// tiles in three layers. A full repaint must stay well under 2 ms; a tile
// that changes its picture repaints its own rectangle only.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ui/application.h"
#include "ui/controls.h"

namespace {

// A tile-set strip of 12 x 9 cells; `clear_corners` gives each cell rounded,
// see-through corners so that the blending path is measured too.
ui::Picture TileStrip(bool clear_corners) {
  ui::Surface s(720, 540);
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      const int cx = x % 60, cy = y % 60;
      const bool corner = clear_corners && (cx < 3 || cx > 56) && (cy < 3 || cy > 56);
      s.at(x, y) = corner ? 0x40000000u : ui::Rgb(200 + cx / 2, 180 + cy, (x / 60) * 20);
    }
  }
  return ui::Picture(std::move(s));
}

ui::Picture Background() {
  ui::Surface s(800, 600);
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) s.at(x, y) = ui::Rgb(x / 4, y / 3, 90);
  }
  return ui::Picture(std::move(s));
}

struct Board {
  explicit Board(bool clear_corners) {
    strip.SetPicture(TileStrip(clear_corners));
    strip.SetColumns(12);
    strip.SetRows(9);
    form.SetPicture(Background());
    form.SetVisible(true);
    form.Add(board);
    board.Move(24, 24, 752, 482);
    board.SetPicture(Background().Sub(24, 24, 752, 482));
    for (int i = 0; i < 288; ++i) {
      const int layer = i / 96, col = i % 12, row = (i / 12) % 8;
      auto& t = tiles.emplace_back(std::make_unique<ui::Image>("imgTile"));
      board.Add(*t);
      t->Border = true;
      t->Move(20 + col * 58 - layer * 5, 8 + row * 58 - layer * 5);
      t->SetPicture(strip.Cell(i % 36));
    }
    app.RenderAll();
  }

  ui::Application app{std::make_unique<ui::VirtualClock>(), /*headless=*/true};
  ui::Form form{app, "frmMain", 800, 600};
  ui::Panel board{"picBoard"};
  ui::PictureStrip strip;
  std::vector<std::unique_ptr<ui::Image>> tiles;
};

void BM_FullRepaint(benchmark::State& state) {
  Board b(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(b.app.RenderAll().pixels.data());
}
BENCHMARK(BM_FullRepaint)->Arg(0)->Arg(1)->ArgName("clear_corners")->Unit(benchmark::kMicrosecond);

// The hover: one tile swaps to its lit picture and back.
void BM_OneTileChange(benchmark::State& state) {
  Board b(true);
  ui::Image& tile = *b.tiles[200];
  const ui::Picture normal = b.strip.Cell(200 % 36), lit = b.strip.Cell(200 % 36 + 36);
  bool on = false;
  for (auto _ : state) {
    on = !on;
    tile.SetPicture(on ? lit : normal);
    benchmark::DoNotOptimize(b.app.Render().pixels.data());
  }
}
BENCHMARK(BM_OneTileChange)->Unit(benchmark::kMicrosecond);

// Nothing changed: the cost of finding that out.
void BM_RenderUnchanged(benchmark::State& state) {
  Board b(true);
  for (auto _ : state) benchmark::DoNotOptimize(b.app.Render().pixels.data());
}
BENCHMARK(BM_RenderUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
