// A 288-tile board in the real game: dealing it (faces, shuffle, build, show)
// and repainting the whole window with it. Both must stay well under 2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "board/deal.h"
#include "board/layout_catalogue.h"
#include "board/layout_loader.h"
#include "board/picture_files.h"
#include "board/placement.h"
#include "core/game.h"
#include "platform/fake_platform.h"
#include "shell/screen_placement.h"
#include "shell/startup.h"
#include "ui/application.h"

namespace {

constexpr int kLayout = 109;  // the first 288-tile layout

// The generated program folder, read only: nothing here writes a file.
struct BoardGame {
  BoardGame() {
    InitLayoutNames(g.board);
    if (!LoadLayoutDataFromFile(g.board, std::filesystem::path(GAME_DIR) / "TOVREK10.DAT")) {
      // No generated data yet: three slabs of 12 x 8 tiles, stacked.
      auto triples = LayoutTriples(g.board, kLayout);
      for (std::size_t p = 0; p + 2 < triples.size(); p += 3) {
        const int k = int(p / 3);
        triples[p] = std::int16_t(1 + 2 * (k % 12));
        triples[p + 1] = std::int16_t(2 * ((k / 12) % 8));
        triples[p + 2] = std::int16_t(1 + k / 96);
      }
    }
    InitScreensAndTables(g);
    CreateTileImages(g);
    LoadTileSetStrip(g, 37);
    LoadBoardBackground(g, 1);
    g.shell.CurLayout = kLayout;
    g.frmMain.SetVisible(true);
  }

  void Deal() {
    HideAllTiles(g);
    InitTileFaces(g);
    ShuffleTiles(g);
    g.board.BoardGrid.Clear();
    g.board.NextTileSlot = 1;
    BuildLayout(g);
    ShowDealtTiles(g);
  }

  platform::FakePlatform fake{GAME_DIR};
  ui::Application app{std::make_unique<ui::VirtualClock>(), /*headless=*/true};
  Game g{fake, app};
};

void BM_DealAndShow288(benchmark::State& state) {
  BoardGame b;
  for (auto _ : state) {
    b.Deal();
    benchmark::DoNotOptimize(b.g.board.TilesOnBoard);
  }
  if (b.g.board.TilesOnBoard != 288) state.SkipWithError("the layout did not build");
}
BENCHMARK(BM_DealAndShow288)->Unit(benchmark::kMicrosecond);

// A deal followed by the repaint of what it changed, as Start does it.
void BM_DealAndPaint288(benchmark::State& state) {
  BoardGame b;
  for (auto _ : state) {
    b.Deal();
    benchmark::DoNotOptimize(b.app.Render().pixels.data());
  }
}
BENCHMARK(BM_DealAndPaint288)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint288(benchmark::State& state) {
  BoardGame b;
  b.Deal();
  for (auto _ : state) benchmark::DoNotOptimize(b.app.RenderAll().pixels.data());
}
BENCHMARK(BM_FullRepaint288)->Unit(benchmark::kMicrosecond);

}  // namespace
