// A whole game on the fake platform, a headless window and a virtual clock,
// in a fresh program folder that links to the generated data and art but
// keeps its own player files.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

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

  // Links the generated data with DATA and art as folders of their own, then
  // lets `prepare` change files there before the game is built: a test can
  // damage one picture without touching the build's program folder.
  explicit GameFixture(const std::function<void(const std::filesystem::path& folder)>& prepare) {
    LinkGeneratedData(dir.path(), /*folders_of_links=*/true);
    prepare(dir.path());
    game = std::make_unique<Game>(platform, app);
  }

  static void LinkGeneratedData(const std::filesystem::path& folder,
                                bool folders_of_links = false) {
    namespace fs = std::filesystem;
    const fs::path src = GAME_DIR;
    for (const char* name :
         {"DATA", "art", "TOVREK10.DAT", "tovrek10-ndx", "kqdata01.DAT", "kqdata02.DAT",
          "kqdata03.DAT", "kqdata04.DAT", "kqdata05.DAT", "kqdata06.DAT", "kqdata07.DAT",
          "kqdata08.DAT", "kqdata09.DAT", "kqdata10.DAT"}) {
      std::error_code ec;
      if (!fs::exists(src / name, ec)) continue;
      if (folders_of_links && fs::is_directory(src / name, ec)) {
        fs::create_directories(folder / name, ec);
        for (const auto& entry : fs::directory_iterator(src / name, ec)) {
          fs::create_symlink(entry.path(), folder / name / entry.path().filename(), ec);
        }
      } else {
        fs::create_symlink(src / name, folder / name, ec);
      }
    }
  }

  // Puts a copy of the first `bytes` bytes of the generated file in place of
  // its link: a file cut short, as a broken download leaves it.
  static void CutGeneratedFile(const std::filesystem::path& folder, const std::string& name,
                               std::size_t bytes) {
    std::ifstream in(std::filesystem::path(GAME_DIR) / name, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), std::streamsize(bytes));
    head.resize(std::size_t(in.gcount()));
    std::filesystem::remove(folder / name);
    std::ofstream(folder / name, std::ios::binary) << head;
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
