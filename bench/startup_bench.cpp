// The start-up work the player waits for, apart from the splash timers:
// building the Game (forms, art) and InitProgram on the generated data, in a
// fresh program folder each time. The budget is 300 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "core/game.h"
#include "platform/fake_platform.h"
#include "shell/startup.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshProgramFolder() {
  std::random_device rd;
  fs::path dir = fs::temp_directory_path() / ("quendric-bench-" + std::to_string(rd()));
  fs::create_directories(dir);
  for (const char* name : {"DATA", "art", "TOVREK10.DAT", "tovrek10-ndx"}) {
    std::error_code ec;
    fs::create_symlink(fs::path(GAME_DIR) / name, dir / name, ec);
  }
  return dir;
}

void BM_StartupWork(benchmark::State& state) {
  if (!fs::exists(fs::path(GAME_DIR) / "TOVREK10.DAT")) {
    state.SkipWithError("the program folder has not been generated");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    fs::path dir = FreshProgramFolder();
    state.ResumeTiming();
    {
      platform::FakePlatform fake(dir);
      ui::Application app(std::make_unique<ui::VirtualClock>(), /*headless=*/true);
      Game g(fake, app);
      frmSplash_Form_Load(g);
      benchmark::DoNotOptimize(InitProgram(g));
      app.RenderAll();
    }
    state.PauseTiming();
    fs::remove_all(dir);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupWork)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
