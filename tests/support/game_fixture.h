// A whole game on the fake platform, a headless window and a virtual clock,
// in a fresh program folder that links to the generated data and art but
// keeps its own player files.
#pragma once

#include <filesystem>
#include <memory>

#include "core/game.h"
#include "platform/fake_platform.h"
#include "shell/startup.h"
#include "support/temp_dir.h"
#include "ui/application.h"

class GameFixture {
 public:
  // `link_data`: link the generated data into the folder (false: an empty folder).
  explicit GameFixture(bool link_data = true) {
    if (link_data) LinkGeneratedData(dir.path());
    game = std::make_unique<Game>(platform, app);
  }

  static void LinkGeneratedData(const std::filesystem::path& folder) {
    const std::filesystem::path src = GAME_DIR;
    for (const char* name :
         {"DATA", "art", "TOVREK10.DAT", "tovrek10-ndx", "kqdata01.DAT", "kqdata02.DAT",
          "kqdata03.DAT", "kqdata04.DAT", "kqdata05.DAT", "kqdata06.DAT", "kqdata07.DAT",
          "kqdata08.DAT", "kqdata09.DAT", "kqdata10.DAT"}) {
      std::error_code ec;
      if (std::filesystem::exists(src / name, ec)) {
        std::filesystem::create_symlink(src / name, folder / name, ec);
      }
    }
  }

  // Runs the start-up to the main window (the splash's load and 8.5 seconds).
  void StartUp() {
    frmSplash_Form_Load(*game);
    app.AdvanceTime(8500);
  }

  void Click(int x, int y, int button = ui::kLeftButton) { app.InjectClick(x, y, button); }
  // Clicks the middle of a control, wherever it stands on the window.
  void ClickOn(const ui::Control& c, int button = ui::kLeftButton) {
    app.InjectClick(c.ScreenLeft() + c.Width() / 2, c.ScreenTop() + c.Height() / 2, button);
  }
  void Screenshot(const std::string& name) {
    std::filesystem::create_directories(std::filesystem::path(BUILD_DIR) / "screenshots");
    app.SaveScreenshot(std::filesystem::path(BUILD_DIR) / "screenshots" / (name + ".png"));
  }

  TempDir dir;
  platform::FakePlatform platform{dir.path()};
  ui::Application app{std::make_unique<ui::VirtualClock>(), /*headless=*/true};
  std::unique_ptr<Game> game;
};
