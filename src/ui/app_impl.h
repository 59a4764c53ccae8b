// The application's inner state, shared by its source files (event loop,
// input, renderer, window host). Nothing outside src/ui includes this.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/fonts.h"
#include "ui/raster.h"

namespace ui {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The control layer's own access to the controls' private state.
struct UiAccess {
  using Impl = Application::Impl;
  static Control::Drawn& DrawnOf(Control& c) { return c.drawn_; }
  static std::size_t LookOf(const Control& c) { return c.Look(); }
  static std::string& TextOf(TextBox& t) { return t.text_; }
  static void SetDropped(ComboBox& c, bool on) { c.dropped_ = on; }
  static long long& Due(Timer& t) { return t.due_ms_; }
  static std::uint64_t Order(const Timer& t) { return t.order_; }
  static bool& Ticking(Timer& t) { return t.ticking_; }
  static bool Armed(const Timer& t) { return t.enabled_ && t.interval_ > 0 && !t.ticking_; }
  static void Detach(Timer& t) { t.app_alive_ = false; }
  static void Detach(Form& f) { f.app_alive_ = false; }
  static void SetState(Form& f, WindowState s) { f.state_ = s; }
  static void SetLoaded(Form& f, bool on) { f.loaded_ = on; }
  static Application::Impl& ImplOf(Application& a) { return *a.impl_; }
  static TextBox*& FocusOf(Application& a) { return a.focus_; }
  static bool& QuittingOf(Application& a) { return a.quitting_; }
};

// One piece of input or one window-system report, delivered now or queued.
struct Event {
  enum Kind { kDown, kUp, kMove, kText, kKey, kClose, kWindowState, kPointerLost };
  explicit Event(Kind k, int px = 0, int py = 0, int b = 0, int s = 0)
      : kind(k), x(px), y(py), button(b), shift(s) {}
  Kind kind;
  int x = 0, y = 0, button = 0, shift = 0;
  std::string text;       // kText: Windows-1252 bytes; kKey: one code in `button`
  Form* form = nullptr;   // kWindowState: the form whose window changed
  bool restored = false;  // kWindowState: back from minimised, keeping normal or maximised
  WindowState state = WindowState::kNormal;
  // Mouse, keys and the close command wait while a handler runs; so does the
  // loss of the pointer, which must come after the presses before it.
  bool Held() const { return kind != kWindowState; }
};

struct Application::Impl {
  explicit Impl(Application& a) : app(a) {}

  Application& app;
  Surface screen{kScreenWidth, kScreenHeight, 0xFF000000u};
  std::unique_ptr<FontCache> fonts;

  // Forms in the order they were last shown; the last visible one is on screen.
  std::vector<Form*> forms;
  std::vector<Timer*> timers;
  std::uint64_t timer_order = 0;

  // Handlers running (nesting depth); input waits while above 0.
  int depth = 0;
  bool draining = false;
  std::deque<Event> queue;
  std::mutex posted_mutex;
  std::condition_variable posted_cv;
  std::vector<std::function<void()>> posted;
  int exit_code = 0;

  // Mouse state.
  Control* capture = nullptr;
  int buttons_down = 0;
  int swallow_buttons = 0;         // releases that belong to a press the open list took
  std::vector<Control**> watches;  // locals that must learn when a control goes away
  // The open drop-down list.
  ComboBox* open_combo = nullptr;
  int list_top = 0;     // first entry shown
  int list_hover = -1;  // entry under the pointer

  // Rendering.
  std::vector<Rect> dirty;
  Form* painted_form = nullptr;
  Rect list_drawn;
  std::size_t list_look = 0;
  bool present_pending = false;

  // The real window.
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Cursor* arrow_cursor = nullptr;
  SDL_Cursor* hand_cursor = nullptr;
  Pointer cursor = Pointer::kArrow;
  Uint32 wake_event = 0;
  std::string title;
  bool video = false;
  bool covering_display = false;  // placed over the display by hand (no window manager)
  bool window_shown = false;      // shown once; from then on the window system maps it
  // The window was reported minimised and has not come back since: only then
  // is a report of the window shown or restored the player's restore.
  bool seen_minimized = false;

  // ---- application.cpp
  void RegisterForm(Form& f);
  void UnregisterForm(Form& f);
  void FormShown(Form& f);
  void RegisterTimer(Timer& t);
  void UnregisterTimer(Timer& t);
  // Clears every reference to `root` and the controls below it.
  void Forget(const Control* root);
  bool OpenWindow();
  void CloseWindow();
  void SetWindowStateOf(Form& f, WindowState from, WindowState to);

  // ---- event_loop.cpp
  void Raise(const std::function<void()>& handler);
  void Deliver(Event e);
  void Drain();
  void RunPosted();
  // DoEvents' share of the queue: everything but held input.
  void ProcessUnheld();
  Timer* NextDue(long long limit) const;
  void FireDueTimers();
  void Fire(Timer& t);
  void PumpSdl();
  void HandleSdl(const SDL_Event& e);

  // ---- input.cpp
  void Process(const Event& e);
  Control* HitTest(int x, int y) const;
  void MouseDown(int x, int y, int button, int shift);
  void MouseUp(int x, int y, int button, int shift);
  void MouseMove(int x, int y, int button, int shift);
  void Key(int code);
  void Close();
  void WindowStateReport(const Event& e);
  // The window went away (iconified, unmapped): the releases of the buttons
  // held now go elsewhere, and no control keeps the pointer.
  void PointerLost();
  // Reports the pointer lost, then the window of `f` minimised.
  void DeliverMinimized(Form* f);
  void SetCursor(Pointer p);

  // ---- combo_list.cpp
  struct ListGeometry {
    Rect list;    // the whole drop-down, frame included
    Rect rows;    // the entries
    Rect scroll;  // the scroll bar (empty when every entry fits)
    int item_h = 0;
    int visible = 0;
  };
  ListGeometry ListGeometryOf(ComboBox& c);
  void OpenList(ComboBox& c);
  void CloseList();
  bool ListOpen();
  void ListMouseDown(int x, int y, int button);
  void ListMouseUp(int x, int y, int button);
  void ListMouseMove(int x, int y);
  void ListWheel(int steps);
  void PaintList(const Rect& clip);
  std::size_t ListLook();

  // ---- renderer.cpp
  void AddDirty(const Rect& r);
  void Diff(Control& c, int ox, int oy, const Rect& clip);
  void PaintRect(const Rect& clip);
  void Paint(Control& c, int ox, int oy, const Rect& clip);
  void Backdrop(const Rect& full, const Rect& r, Argb back, const Picture& p);
  void Present(const Rect& area);
  void UpdateWindowTitle();
  void DrawTextIn(Surface& dst, const Rect& box, const Rect& clip, const std::string& text,
                  const Font& font, Argb color, Align align, bool wrap);
};

// True when the control and every container above it are enabled.
bool EffectivelyEnabled(const Control& c);
// The control's rectangle in window pixels (a line's is its ends' bounding box).
Rect ScreenRect(const Control& c, int ox, int oy);

// RAII: keeps `slot` pointing at a control, or null once it is destroyed.
class Watch {
 public:
  Watch(UiAccess::Impl& impl, Control* c) : impl_(impl), slot_(c) {
    impl_.watches.push_back(&slot_);
  }
  ~Watch() { impl_.watches.pop_back(); }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
  Control* get() const { return slot_; }

 private:
  UiAccess::Impl& impl_;
  Control* slot_;
};

}  // namespace ui
