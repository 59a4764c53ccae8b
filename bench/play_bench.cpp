// Play on a full 288-tile board: the free-pair count, a tile click, a pair
// taken, and the repaint a hover causes. Each should take microseconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "board/layout_catalogue.h"
#include "board/layout_loader.h"
#include "board/picture_files.h"
#include "core/game.h"
#include "platform/fake_platform.h"
#include "play/free_pairs.h"
#include "play/start_button.h"
#include "play/tile_click.h"
#include "shell/screen_placement.h"
#include "shell/startup.h"
#include "ui/application.h"

namespace {

constexpr int kLayout = 109;  // the first 288-tile layout

// A Finesse game dealt on the generated program folder (read only: the
// effects are off and nothing here writes a player file).
struct PlayGame {
  PlayGame() {
    InitLayoutNames(g);
    LoadLayoutData(g);
    InitScreensAndTables(g);
    CreateTileImages(g);
    LoadTileSetStrip(g, 37);
    LoadBoardBackground(g, 1);
    g.shell.GameType = 1;
    g.shell.CurLayout = kLayout;
    g.frmMain.SetVisible(true);
    StartGame(g);
    g.app.RenderAll();
  }
  bool Ready(benchmark::State& state) {
    if (g.board.TilesOnBoard == 288 && g.play.FreePairCount > 0) return true;
    state.SkipWithError("no 288-tile board with a free pair (generate the program folder)");
    return false;
  }
  void Press(int tile) { frmMain_imgTile_MouseDown(g, tile, 1, 0, 0, 0); }

  platform::FakePlatform fake{GAME_DIR};
  ui::Application app{std::make_unique<ui::VirtualClock>(), /*headless=*/true};
  Game g{fake, app};
};

void BM_CountFreePairs288(benchmark::State& state) {
  PlayGame b;
  if (!b.Ready(state)) return;
  for (auto _ : state) {
    CountFreePairs(b.g);
    benchmark::DoNotOptimize(b.g.play.FreePairCount);
  }
}
BENCHMARK(BM_CountFreePairs288)->Unit(benchmark::kMicrosecond);

// A free tile pressed twice: selected, then let go.
void BM_TileClickSelect288(benchmark::State& state) {
  PlayGame b;
  if (!b.Ready(state)) return;
  const int tile = b.g.play.FreePairA[1];
  for (auto _ : state) {
    b.Press(tile);
    b.Press(tile);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_TileClickSelect288)->Unit(benchmark::kMicrosecond);

// The press that takes a pair: removal, recount and score. The pair is put
// back untimed.
void BM_TileClickTakePair288(benchmark::State& state) {
  PlayGame b;
  if (!b.Ready(state)) return;
  auto& p = b.g.play;
  const int a = p.FreePairA[1], second = p.FreePairB[1];
  for (auto _ : state) {
    state.PauseTiming();
    b.Press(a);
    state.ResumeTiming();
    b.Press(second);
    state.PauseTiming();
    const int m = p.MoveCount;
    b.g.board.BoardGrid(p.UndoAX[m], p.UndoAY[m], p.UndoAZ[m]) = 1;
    b.g.board.BoardGrid(p.UndoBX[m], p.UndoBY[m], p.UndoBZ[m]) = 1;
    b.g.frmMain.imgTile[a].SetVisible(true);
    b.g.frmMain.imgTile[second].SetVisible(true);
    b.g.board.TilesOnBoard += 2;
    p.MoveCount -= 1;
    p.FaceHistory.fill(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TileClickTakePair288)->Unit(benchmark::kMicrosecond);

// The pointer moves from one free tile to another and the window repaints
// what changed: two tiles, not the board.
void BM_HoverAndRepaint288(benchmark::State& state) {
  PlayGame b;
  if (!b.Ready(state)) return;
  const int one = b.g.play.FreePairA[1], other = b.g.play.FreePairB[1];
  bool flip = false;
  for (auto _ : state) {
    frmMain_imgTile_MouseMove(b.g, flip ? one : other, 0, 0, 0, 0);
    benchmark::DoNotOptimize(b.app.Render().pixels.data());
    flip = !flip;
  }
}
BENCHMARK(BM_HoverAndRepaint288)->Unit(benchmark::kMicrosecond);

}  // namespace
