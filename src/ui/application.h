// The application: the clock, the timers, the visible form, input delivery
// with hit-testing and capture, DoEvents, and the software renderer. One
// instance per Game; tests build it headless on a virtual clock.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/picture.h"

struct SDL_Window;

namespace ui {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual long long NowMs() const = 0;
  // Real clock only: sleeping is done by the event loop waiting on events.
  virtual bool IsVirtual() const = 0;
};

class RealClock : public Clock {
 public:
  long long NowMs() const override;
  bool IsVirtual() const override { return false; }
};

class VirtualClock : public Clock {
 public:
  long long NowMs() const override { return now_; }
  bool IsVirtual() const override { return true; }
  void Set(long long ms) { now_ = ms; }

 private:
  long long now_ = 0;
};

// Turns text into pixels with the two typefaces. Missing font files give a
// message on standard error and blank text, never a crash.
class FontCache;

class Application {
 public:
  // Headless: no window (tests, tools); the renderer still draws the 800 x 600 surface.
  Application(std::unique_ptr<Clock> clock, bool headless);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Clock& GetClock() { return *clock_; }
  bool Headless() const { return headless_; }
  SDL_Window* Window() const { return window_; }  // null when headless

  // ---- forms: the window shows whichever registered form is visible (the
  // last one shown wins) and takes that form's caption as its title.
  void Register(Form& f);
  void Unregister(Form& f);
  Form* ShownForm() const;

  // ---- event loop
  // Runs until Quit; sleeps until the next event or the next timer due.
  int Run();
  void Quit(int exit_code);
  bool Quitting() const { return quitting_; }
  // Lets queued messages run: fires due timers, delivers posted events (the
  // music player's), repaints. Mouse and key input is held until the
  // outermost handler has returned.
  void DoEvents();
  // Thread-safe: runs fn on the loop thread at the next opportunity.
  void Post(std::function<void()> fn);

  // ---- virtual clock (tests): advances time, firing due timers in order,
  // each seeing the clock at its own due time, and held input when idle.
  void AdvanceTime(long long ms);

  // ---- input at window coordinates, through the real hit-testing. Input that
  // arrives while a handler runs is queued and handled after it returns.
  void InjectMouseDown(int x, int y, int button = kLeftButton, int shift = 0);
  void InjectMouseUp(int x, int y, int button = kLeftButton, int shift = 0);
  void InjectMouseMove(int x, int y, int button = 0, int shift = 0);
  void InjectClick(int x, int y, int button = kLeftButton);  // down then up
  void InjectText(const std::string& utf8);                  // typed characters
  void InjectKey(int key_ascii);                             // 8 backspace, 13 enter
  void InjectClose();                                        // the window's close command
  void InjectWindowRestored();  // the window system restored the window
  // The control that a press at (x, y) would reach (topmost visible taker).
  Control* HitTest(int x, int y) const;

  // ---- focus
  void SetFocus(TextBox* box);
  TextBox* Focused() const { return focus_; }

  // ---- rendering
  // Marks a window rectangle for repaint.
  void Invalidate(int x, int y, int w, int h);
  // Repaints what changed into the 800 x 600 surface (and presents it when a window exists).
  const Surface& Render();
  // Renders everything afresh (benchmarks, screenshots).
  const Surface& RenderAll();
  bool SaveScreenshot(const std::filesystem::path& png);
  FontCache& Fonts();
  // Draws text into a surface (labels use it; tools may too).
  void DrawText(Surface& dst, int x, int y, int w, int h, const std::string& text, const Font& font,
                Argb color, Align align, bool wrap);

  // ---- window host
  void MinimizeWindow();
  // Fills the screen with the window, the picture letterboxed from 800 x 600.
  // `managed`: a window manager runs and carries out the fullscreen request;
  // without one the window is placed and sized over the display itself.
  void SetFullscreen(bool on, bool managed = true);

 private:
  friend class Timer;
  friend class Control;
  friend class Form;
  friend struct UiAccess;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<Clock> clock_;
  bool headless_;
  SDL_Window* window_ = nullptr;
  bool quitting_ = false;
  TextBox* focus_ = nullptr;
};

}  // namespace ui
