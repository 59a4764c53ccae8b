// The message loop: waiting, timers, posted work, DoEvents and the virtual
// clock. Every handler runs through Raise, which counts how deep handlers
// are nested; mouse and key input that arrives meanwhile waits in the queue
// until the outermost handler has returned.
#include <algorithm>
#include <chrono>
#include <climits>
#include <iostream>

#include "ui/app_impl.h"
#include "ui/text_codec.h"

namespace ui {
namespace {

int ButtonOf(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return kLeftButton;
    case SDL_BUTTON_RIGHT:
      return kRightButton;
    case SDL_BUTTON_MIDDLE:
      return kMiddleButton;
    default:
      return 0;
  }
}

int ButtonsOf(Uint32 state) {
  return (state & SDL_BUTTON_LMASK ? kLeftButton : 0) |
         (state & SDL_BUTTON_RMASK ? kRightButton : 0) |
         (state & SDL_BUTTON_MMASK ? kMiddleButton : 0);
}

int ShiftState() {
  const SDL_Keymod m = SDL_GetModState();
  return (m & KMOD_SHIFT ? 1 : 0) | (m & KMOD_CTRL ? 2 : 0) | (m & KMOD_ALT ? 4 : 0);
}

}  // namespace

// ---- handler dispatch and the input queue

void Application::Impl::Raise(const std::function<void()>& handler) {
  // Once the program is quitting no handler of any window runs again: a second
  // click on the exit's YES must not save or record anything twice.
  if (!handler || app.quitting_) return;
  auto run = handler;  // the handler may replace itself while it runs
  ++depth;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  };
  {
    Leave leave{depth};
    run();
  }
  if (depth == 0 && !draining) Drain();
}

void Application::Impl::Deliver(Event e) {
  if (app.quitting_) return;
  if (depth > 0 || draining) {
    // Pointer moves that pile up while a handler runs only matter at their end.
    if (e.kind == Event::kMove && !queue.empty() && queue.back().kind == Event::kMove &&
        queue.back().button == e.button) {
      queue.back() = std::move(e);
    } else {
      queue.push_back(std::move(e));
    }
    return;
  }
  Raise([this, &e] { Process(e); });
}

void Application::Impl::Drain() {
  draining = true;
  while (!queue.empty() && !app.quitting_) {
    Event e = std::move(queue.front());
    queue.pop_front();
    Raise([this, &e] { Process(e); });
  }
  if (app.quitting_) queue.clear();
  draining = false;
}

void Application::Impl::ProcessUnheld() {
  for (size_t i = 0; i < queue.size() && !app.quitting_;) {
    if (queue[i].Held()) {
      ++i;
      continue;
    }
    Event e = std::move(queue[i]);
    queue.erase(queue.begin() + long(i));
    Raise([this, &e] { Process(e); });
    i = 0;  // the handler may have changed the queue
  }
}

void Application::Impl::RunPosted() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(posted_mutex);
    batch.swap(posted);
  }
  for (auto& fn : batch) {
    if (app.quitting_) break;
    Raise(fn);
  }
}

void Application::Post(std::function<void()> fn) {
  if (!fn) return;
  {
    std::lock_guard<std::mutex> lock(impl_->posted_mutex);
    impl_->posted.push_back(std::move(fn));
  }
  impl_->posted_cv.notify_one();
  if (window_ && impl_->wake_event != Uint32(-1)) {
    SDL_Event e{};
    e.type = impl_->wake_event;
    SDL_PushEvent(&e);
  }
}

// ---- timers

Timer* Application::Impl::NextDue(long long limit) const {
  Timer* best = nullptr;
  for (Timer* t : timers) {
    if (!UiAccess::Armed(*t) || UiAccess::Due(*t) > limit) continue;
    if (!best || UiAccess::Due(*t) < UiAccess::Due(*best) ||
        (UiAccess::Due(*t) == UiAccess::Due(*best) &&
         UiAccess::Order(*t) < UiAccess::Order(*best))) {
      best = t;
    }
  }
  return best;
}

void Application::Impl::Fire(Timer& t) {
  const long long now = app.GetClock().NowMs();
  const long long interval = t.Interval();
  long long next = UiAccess::Due(t) + interval;
  // A late loop skips the ticks it missed instead of firing them in a burst.
  if (next <= now) next += ((now - next) / interval + 1) * interval;
  UiAccess::Due(t) = next;
  UiAccess::Ticking(t) = true;
  Raise(t.Tick);
  // The handler may have destroyed its own timer.
  if (std::find(timers.begin(), timers.end(), &t) != timers.end()) UiAccess::Ticking(t) = false;
}

void Application::Impl::FireDueTimers() {
  while (!app.quitting_) {
    Timer* t = NextDue(app.GetClock().NowMs());
    if (!t) break;
    Fire(*t);
  }
}

void Application::AdvanceTime(long long ms) {
  auto* clock = dynamic_cast<VirtualClock*>(clock_.get());
  if (!clock || ms < 0) {
    std::cerr << "AdvanceTime needs the virtual clock and a time of 0 or more\n";
    return;
  }
  const long long target = clock->NowMs() + ms;
  impl_->RunPosted();
  while (!quitting_) {
    Timer* t = impl_->NextDue(target);
    if (!t) break;
    if (UiAccess::Due(*t) > clock->NowMs()) clock->Set(UiAccess::Due(*t));
    impl_->Fire(*t);
    impl_->RunPosted();
  }
  if (clock->NowMs() < target) clock->Set(target);
  impl_->RunPosted();
}

// ---- the loop

void Application::DoEvents() {
  impl_->PumpSdl();
  impl_->ProcessUnheld();
  impl_->RunPosted();
  impl_->FireDueTimers();
  Render();
}

void Application::Quit(int exit_code) {
  quitting_ = true;
  impl_->exit_code = exit_code;
  impl_->posted_cv.notify_one();
}

int Application::Run() {
  auto& m = *impl_;
  while (!quitting_) {
    m.RunPosted();
    m.FireDueTimers();
    if (quitting_) break;
    Render();
    Timer* next = m.NextDue(LLONG_MAX);
    const long long now = clock_->NowMs();
    if (auto* virt = dynamic_cast<VirtualClock*>(clock_.get())) {
      // Nothing sleeps on the virtual clock: jump to the next tick.
      std::lock_guard<std::mutex> lock(m.posted_mutex);
      if (!m.posted.empty()) continue;
      if (!next) {
        std::cerr << "Run: no timer left to wait for\n";
        break;
      }
      virt->Set(std::max(now, UiAccess::Due(*next)));
    } else if (!window_) {
      std::unique_lock<std::mutex> lock(m.posted_mutex);
      auto ready = [&] { return !m.posted.empty() || quitting_; };
      if (next) {
        m.posted_cv.wait_for(lock, std::chrono::milliseconds(UiAccess::Due(*next) - now), ready);
      } else {
        m.posted_cv.wait(lock, ready);
      }
    } else {
      // Sleeps in the window system until an event comes or the next timer is due.
      SDL_Event e;
      const int got = next ? SDL_WaitEventTimeout(
                                 &e, int(std::clamp(UiAccess::Due(*next) - now, 0LL, 1LL << 30)))
                           : SDL_WaitEvent(&e);
      if (got) {
        m.HandleSdl(e);
        m.PumpSdl();
      }
    }
  }
  return m.exit_code;
}

// ---- SDL events

void Application::Impl::PumpSdl() {
  if (!app.window_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleSdl(e);
}

void Application::Impl::HandleSdl(const SDL_Event& e) {
  Event ev{Event::kMove};
  switch (e.type) {
    case SDL_QUIT:  // a signal asked us to end: like the close box
      ev.kind = Event::kClose;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          ev.kind = Event::kClose;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          DeliverMinimized(nullptr);
          return;
        case SDL_WINDOWEVENT_HIDDEN:
          // Unmapped (shown the desktop, another workspace): a button held
          // now is released where we never hear of it.
          present_pending = true;
          Deliver(Event(Event::kPointerLost));
          return;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          // An iconified window comes back as restored, as shown or as both,
          // as the window manager has it; leaving and entering full screen
          // raise them too, which the report tells apart.
          present_pending = true;
          ev.kind = Event::kWindowState;
          ev.restored = true;
          break;
        default:
          // Exposed, resized, maximised: the picture must go up again. The
          // window fills the screen whatever the window manager calls it, so
          // only minimised and back are states the forms see.
          present_pending = true;
          return;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? Event::kDown : Event::kUp;
      ev.x = e.button.x;
      ev.y = e.button.y;
      ev.button = ButtonOf(e.button.button);
      ev.shift = ShiftState();
      if (ev.button == 0) return;
      break;
    case SDL_MOUSEMOTION:
      ev.x = e.motion.x;
      ev.y = e.motion.y;
      ev.button = ButtonsOf(e.motion.state);
      ev.shift = ShiftState();
      break;
    case SDL_MOUSEWHEEL:
      if (open_combo) ListWheel(e.wheel.y > 0 ? -3 : e.wheel.y < 0 ? 3 : 0);
      return;
    case SDL_TEXTINPUT:
      ev.kind = Event::kText;
      ev.text = Utf8ToCp1252(e.text.text);
      if (ev.text.empty()) return;
      break;
    case SDL_KEYDOWN:
      ev.kind = Event::kKey;
      if (e.key.keysym.sym == SDLK_BACKSPACE) {
        ev.button = 8;
      } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
        ev.button = 13;
      } else {
        return;
      }
      break;
    default:
      return;  // the wake-up event only ends the wait
  }
  Deliver(std::move(ev));
}

// ---- input from tests and tools, through the same path

void Application::InjectMouseDown(int x, int y, int button, int shift) {
  impl_->Deliver(Event(Event::kDown, x, y, button, shift));
}

void Application::InjectMouseUp(int x, int y, int button, int shift) {
  impl_->Deliver(Event(Event::kUp, x, y, button, shift));
}

void Application::InjectMouseMove(int x, int y, int button, int shift) {
  impl_->Deliver(Event(Event::kMove, x, y, button, shift));
}

void Application::InjectClick(int x, int y, int button) {
  InjectMouseDown(x, y, button);
  InjectMouseUp(x, y, button);
}

void Application::InjectText(const std::string& utf8) {
  Event e{Event::kText};
  e.text = Utf8ToCp1252(utf8);
  if (!e.text.empty()) impl_->Deliver(std::move(e));
}

void Application::InjectKey(int key_ascii) {
  Event e{Event::kKey};
  e.button = key_ascii;
  impl_->Deliver(std::move(e));
}

void Application::InjectClose() {
  impl_->Deliver(Event(Event::kClose));
}

void Application::InjectWindowRestored() {
  Event e{Event::kWindowState};
  e.restored = true;
  impl_->Deliver(std::move(e));
}

}  // namespace ui
