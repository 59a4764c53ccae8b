#include "ui/application.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>
#include <string_view>

#include "ui/app_impl.h"

namespace ui {

long long RealClock::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Application::Application(std::unique_ptr<Clock> clock, bool headless)
    : impl_(std::make_unique<Impl>(*this)),
      clock_(clock ? std::move(clock) : std::make_unique<RealClock>()),
      headless_(headless) {
  if (!headless_ && !impl_->OpenWindow()) {
    std::cerr << "Running without a window\n";
    headless_ = true;
  }
  impl_->fonts = std::make_unique<FontCache>();
}

Application::~Application() {
  // Forms and timers that outlive us must not call back into a dead object.
  for (Form* f : impl_->forms) UiAccess::Detach(*f);
  for (Timer* t : impl_->timers) UiAccess::Detach(*t);
  impl_->CloseWindow();
  impl_->fonts.reset();
}

void Application::Register(Form& f) {
  impl_->RegisterForm(f);
}
void Application::Unregister(Form& f) {
  impl_->UnregisterForm(f);
}

Form* Application::ShownForm() const {
  for (auto it = impl_->forms.rbegin(); it != impl_->forms.rend(); ++it) {
    if ((*it)->Visible() && (*it)->Loaded()) return *it;
  }
  return nullptr;
}

void Application::SetFocus(TextBox* box) {
  focus_ = box;
}

FontCache& Application::Fonts() {
  return *impl_->fonts;
}

Control* Application::HitTest(int x, int y) const {
  return impl_->HitTest(x, y);
}

// ---- forms and timers

void Application::Impl::RegisterForm(Form& f) {
  if (std::find(forms.begin(), forms.end(), &f) == forms.end()) forms.push_back(&f);
}

void Application::Impl::UnregisterForm(Form& f) {
  Forget(&f);
  forms.erase(std::remove(forms.begin(), forms.end(), &f), forms.end());
  std::erase_if(queue, [&f](const Event& e) { return e.form == &f; });
  if (painted_form == &f) painted_form = nullptr;
}

void Application::Impl::FormShown(Form& f) {
  UiAccess::SetLoaded(f, true);
  forms.erase(std::remove(forms.begin(), forms.end(), &f), forms.end());
  forms.push_back(&f);  // the last form shown is the one on screen
}

void Application::Impl::RegisterTimer(Timer& t) {
  timers.push_back(&t);
}

void Application::Impl::UnregisterTimer(Timer& t) {
  timers.erase(std::remove(timers.begin(), timers.end(), &t), timers.end());
}

void Application::Impl::Forget(const Control* root) {
  auto inside = [root](const Control* c) {
    for (; c; c = c->Parent()) {
      if (c == root) return true;
    }
    return false;
  };
  if (inside(capture)) capture = nullptr;
  TextBox*& focus = UiAccess::FocusOf(app);
  if (inside(focus)) focus = nullptr;
  if (inside(open_combo)) CloseList();
  for (Control** w : watches) {
    if (inside(*w)) *w = nullptr;
  }
}

// ---- the window host

namespace {

// SDL's video drivers that draw where nobody sees it.
bool ShowsNothing(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy";
}

// SDL_VIDEODRIVER names `driver` (it may hold a comma-separated list; SDL
// reads the names whatever their case).
bool AskedForVideoDriver(std::string_view driver) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  std::string_view rest = asked ? asked : "";
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view name = rest.substr(0, comma);
    if (name.size() == driver.size() &&
        std::equal(name.begin(), name.end(), driver.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == b;
        })) {
      return true;
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

bool Application::Impl::OpenWindow() {
  // Software all the way: a GL framebuffer would only add a driver and memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The close box raises the form's QueryUnload; the game decides to quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::cerr << "Cannot start the video: " << SDL_GetError() << "\n";
    return false;
  }
  video = true;
  // Without a display SDL falls back to a driver that draws into memory: the
  // game would run there unseen for ever. Only a player who asked for such a
  // driver by name gets it.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && ShowsNothing(driver) &&
                                                         !AskedForVideoDriver(driver)) {
    std::cerr << "No display could be opened: SDL fell back to its \"" << driver
              << "\" video driver, which shows nothing\n";
    CloseWindow();
    return false;
  }
  SDL_Window*& window = app.window_;
  window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                            kScreenHeight, SDL_WINDOW_HIDDEN);
  if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer) {
    SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                kScreenWidth, kScreenHeight);
  }
  if (!texture) {
    std::cerr << "Cannot open the window: " << SDL_GetError() << "\n";
    CloseWindow();
    return false;
  }
  wake_event = SDL_RegisterEvents(1);
  arrow_cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  return true;
}

void Application::Impl::CloseWindow() {
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (app.window_) SDL_DestroyWindow(app.window_);
  if (arrow_cursor) SDL_FreeCursor(arrow_cursor);
  if (hand_cursor) SDL_FreeCursor(hand_cursor);
  texture = nullptr;
  renderer = nullptr;
  app.window_ = nullptr;
  arrow_cursor = hand_cursor = nullptr;
  if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  video = false;
}

void Application::Impl::SetWindowStateOf(Form& f, WindowState from, WindowState to) {
  SDL_Window* window = app.window_;
  if (window && app.ShownForm() == &f &&
      (to == WindowState::kMinimized || from == WindowState::kMinimized)) {
    // The window system reports the change; the loop then raises Resize.
    if (to == WindowState::kMinimized) {
      SDL_MinimizeWindow(window);
    } else {
      SDL_RestoreWindow(window);
    }
    return;
  }
  // Normal and maximised look the same (the window always fills the game's
  // screen), and a form off screen has no window: report the change ourselves.
  if (to == WindowState::kMinimized) {
    DeliverMinimized(&f);
    return;
  }
  Event e{Event::kWindowState};
  e.form = &f;
  e.state = to;
  Deliver(std::move(e));
}

void Application::Impl::DeliverMinimized(Form* f) {
  Deliver(Event(Event::kPointerLost));
  Event e{Event::kWindowState};
  e.form = f;
  e.state = WindowState::kMinimized;
  Deliver(std::move(e));
}

void Application::MinimizeWindow() {
  if (window_) {
    SDL_MinimizeWindow(window_);
    return;
  }
  Form* f = ShownForm();
  if (!f || f->GetWindowState() == WindowState::kMinimized) return;
  impl_->DeliverMinimized(f);
}

void Application::SetFullscreen(bool on, bool managed) {
  if (!window_) return;
  const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
  if (!on) {
    if (impl_->covering_display) {
      impl_->covering_display = false;
      SDL_SetWindowSize(window_, kScreenWidth, kScreenHeight);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                            SDL_WINDOWPOS_CENTERED_DISPLAY(display));
      SDL_SetWindowBordered(window_, SDL_TRUE);
    } else {
      SDL_SetWindowFullscreen(window_, 0);
    }
    impl_->present_pending = true;
    return;
  }
  if (!managed) {
    // Nothing would carry out a fullscreen request: SDL would draw for the
    // whole display into a window that stayed 800 x 600. The window covers
    // the display at its own mode instead, and the renderer letterboxes.
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) != 0) {
      std::cerr << "Cannot go full screen: " << SDL_GetError() << "\n";
      return;
    }
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    impl_->covering_display = true;
    impl_->present_pending = true;
    return;
  }
  // A real 800 x 600 mode where the display has one; otherwise the desktop's
  // mode with the picture scaled from the logical 800 x 600.
  SDL_DisplayMode want{};
  want.w = kScreenWidth;
  want.h = kScreenHeight;
  SDL_DisplayMode got{};
  bool exact = SDL_GetClosestDisplayMode(display, &want, &got) && got.w == kScreenWidth &&
               got.h == kScreenHeight;
  if (exact) {
    exact = SDL_SetWindowDisplayMode(window_, &got) == 0 &&
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0;
  }
  if (!exact && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    std::cerr << "Cannot go full screen: " << SDL_GetError() << "\n";
  }
  impl_->present_pending = true;
}

}  // namespace ui
