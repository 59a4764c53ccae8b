// The game's entry point: the real platform, the game, the event loop.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "core/game.h"
#include "platform/sdl_platform.h"
#include "shell/startup.h"
#include "ui/application.h"

namespace {

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path();
  char* base = SDL_GetBasePath();
  std::filesystem::path folder = base ? base : ".";
  SDL_free(base);
  return folder;
}

// Where the window was tried, for the message when none opens.
std::string DisplaysTried() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool on_x11 = x11 && *x11, on_wayland = wayland && *wayland;
  std::string tried;
  if (on_x11) tried = " on the X display \"" + std::string(x11) + "\"";
  if (on_wayland) {
    tried += std::string(on_x11 ? " or" : " on") + " the Wayland display \"" + wayland + "\"";
  }
  if (!on_x11) tried += " (DISPLAY is not set)";
  return tried;
}

}  // namespace

int main(int, char**) {
  // The game composites in software; a GL framebuffer would only cost memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  ui::Application app(std::make_unique<ui::RealClock>(), /*headless=*/false);
  if (!app.Window()) {
    std::cerr << "Quendric Mahjongg needs a graphical desktop: no window could be opened"
              << DisplaysTried() << ".\n";
    return 1;
  }
  platform::SdlPlatform platform(app, ExecutableFolder());
  int code = 1;
  {
    Game game(platform, app);
    frmSplash_Form_Load(game);
    code = app.Run();
    game.platform.RestoreDesktopDisplayMode();
  }
  return code;
}
