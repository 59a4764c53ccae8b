// Input delivery: hit-testing, mouse capture, focus and keys, the close
// command and window-state reports.
#include "ui/app_impl.h"

namespace ui {

bool EffectivelyEnabled(const Control& c) {
  for (const Control* p = &c; p; p = p->Parent()) {
    if (!p->Enabled()) return false;
  }
  return true;
}

Rect ScreenRect(const Control& c, int ox, int oy) {
  if (!c.Parent()) return {0, 0, c.Width(), c.Height()};  // the form: the window's origin
  return {ox + c.Left(), oy + c.Top(), c.Width(), c.Height()};
}

namespace {

// The topmost visible control under (x, y) inside a container, children
// before their container; shapes and lines let the mouse through.
Control* HitIn(const Container& k, int ox, int oy, const Rect& clip, int x, int y) {
  const auto& kids = k.Children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Control* c = *it;
    if (!c->Visible()) continue;
    const Rect full = ScreenRect(*c, ox, oy);
    const Rect r = Intersect(full, clip);
    if (!r.Contains(x, y)) continue;
    if (auto* sub = dynamic_cast<Container*>(c)) {
      Control* inner = HitIn(*sub, full.x, full.y, r, x, y);
      return inner ? inner : c;
    }
    if (c->TakesMouse()) return c;
  }
  return nullptr;
}

}  // namespace

Control* Application::Impl::HitTest(int x, int y) const {
  Form* f = app.ShownForm();
  if (!f) return nullptr;
  const Rect area = Intersect({0, 0, f->Width(), f->Height()}, {0, 0, kScreenWidth, kScreenHeight});
  if (!area.Contains(x, y)) return nullptr;
  Control* c = HitIn(*f, 0, 0, area, x, y);
  return c ? c : f;
}

void Application::Impl::Process(const Event& e) {
  switch (e.kind) {
    case Event::kDown:
      MouseDown(e.x, e.y, e.button, e.shift);
      break;
    case Event::kUp:
      MouseUp(e.x, e.y, e.button, e.shift);
      break;
    case Event::kMove:
      MouseMove(e.x, e.y, e.button, e.shift);
      break;
    case Event::kText:
      for (char ch : e.text) Key(static_cast<unsigned char>(ch));
      break;
    case Event::kKey:
      Key(e.button);
      break;
    case Event::kClose:
      Close();
      break;
    case Event::kWindowState:
      WindowStateReport(e);
      break;
    case Event::kPointerLost:
      PointerLost();
      break;
  }
}

void Application::Impl::SetCursor(Pointer p) {
  if (!app.window_ || p == cursor) return;
  SDL_SetCursor(p == Pointer::kHand ? hand_cursor : arrow_cursor);
  cursor = p;
}

void Application::Impl::MouseDown(int x, int y, int button, int shift) {
  if (buttons_down & button) {
    // The release of the last press never came (the window lost the
    // pointer): start afresh rather than send this press to an old control.
    buttons_down = 0;
    capture = nullptr;
  }
  buttons_down |= button;
  if (ListOpen()) {
    ListMouseDown(x, y, button);
    return;
  }
  // A second button while one is held goes where the first went.
  Control* target = capture ? capture : HitTest(x, y);
  if (!target) return;
  capture = target;
  if (!EffectivelyEnabled(*target)) return;
  if (auto* combo = dynamic_cast<ComboBox*>(target)) {
    if (button == kLeftButton) OpenList(*combo);
    return;
  }
  if (auto* box = dynamic_cast<TextBox*>(target); box && button == kLeftButton) {
    app.SetFocus(box);
  }
  auto handler = target->MouseDown;
  if (handler) {
    const int lx = x - target->ScreenLeft(), ly = y - target->ScreenTop();
    Raise([&] { handler(button, shift, lx, ly); });
  }
}

void Application::Impl::MouseUp(int x, int y, int button, int shift) {
  const bool pressed = (buttons_down & button) != 0;
  buttons_down &= ~button;
  Control* const captured = capture;
  Control* target = captured ? captured : HitTest(x, y);
  if (buttons_down == 0) capture = nullptr;
  if (swallow_buttons & button) {  // the press that closed the list
    swallow_buttons &= ~button;
    return;
  }
  if (ListOpen()) {
    ListMouseUp(x, y, button);
    return;
  }
  if (!target || !EffectivelyEnabled(*target) || dynamic_cast<ComboBox*>(target)) return;
  // Click needs the release over the control that took the press, as it
  // stands now: a control hidden or covered meanwhile gets no Click.
  const bool over = pressed && captured == target && HitTest(x, y) == target;
  Watch alive(*this, target);
  if (auto handler = target->MouseUp) {
    const int lx = x - target->ScreenLeft(), ly = y - target->ScreenTop();
    Raise([&] { handler(button, shift, lx, ly); });
  }
  if (button == kLeftButton && over && alive.get()) Raise(alive.get()->Click);
}

void Application::Impl::MouseMove(int x, int y, int button, int shift) {
  if (ListOpen()) {
    SetCursor(Pointer::kArrow);
    ListMouseMove(x, y);
    return;
  }
  Control* target = capture ? capture : HitTest(x, y);
  SetCursor(target && EffectivelyEnabled(*target) ? target->MousePointer : Pointer::kArrow);
  if (!target || !EffectivelyEnabled(*target) || dynamic_cast<ComboBox*>(target)) return;
  if (auto handler = target->MouseMove) {
    const int lx = x - target->ScreenLeft(), ly = y - target->ScreenTop();
    Raise([&] { handler(button, shift, lx, ly); });
  }
}

void Application::Impl::Key(int code) {
  TextBox* box = app.Focused();
  if (!box || !box->Showing() || !EffectivelyEnabled(*box)) return;
  Watch alive(*this, box);
  int key = code;
  if (auto handler = box->KeyPress) Raise([&] { handler(key); });
  if (!alive.get() || key == 0) return;  // swallowed
  std::string& text = UiAccess::TextOf(*box);
  if (key == 8) {
    if (text.empty()) return;
    text.pop_back();
  } else if (key < 32 || key > 255) {
    return;  // Enter and other controls leave a single-line box alone
  } else {
    if (box->MaxLength > 0 && int(text.size()) >= box->MaxLength) return;
    text.push_back(char(key));
  }
  Raise(box->Change);
}

void Application::Impl::Close() {
  Form* f = app.ShownForm();
  if (f && f->QueryUnload) {
    Raise(f->QueryUnload);
  } else {
    app.Quit(0);
  }
}

void Application::Impl::PointerLost() {
  // A press held now would keep every later click on its control.
  buttons_down = 0;
  capture = nullptr;
  swallow_buttons = 0;
}

void Application::Impl::WindowStateReport(const Event& e) {
  Form* f = e.form ? e.form : app.ShownForm();
  if (!f) return;
  present_pending = true;
  WindowState s = e.state;
  if (e.restored) {
    // Leaving full screen raises restores of its own, also after a minimise
    // was asked for: only a window seen minimised can be restored.
    if (!seen_minimized) return;
    seen_minimized = false;
    s = f->GetWindowState() == WindowState::kMinimized ? WindowState::kNormal : f->GetWindowState();
  } else {
    seen_minimized = s == WindowState::kMinimized;
  }
  UiAccess::SetState(*f, s);
  Raise(f->Resize);
}

}  // namespace ui
