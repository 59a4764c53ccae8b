/*
 * Implements the control tree: each control keeps a parent pointer, each container an ordered
 * child list with the upper-band controls kept after all others, and a form at the root reaches
 * its Application through UiAccess. Each control type's Look hashes what changes its drawing,
 * starting from its own seed. Handlers run through Control::Raise, routed via the application's
 * Impl while the control sits in a live form. Removing or destroying a control calls Impl::Forget
 * so that capture, focus, the open list and watches do not point into the removed subtree. Forms
 * and timers register on construction and unregister on destruction only while app_alive_ is set.
 */
#include "ui/controls.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "ui/app_impl.h"
#include "ui/application.h"

namespace ui {
namespace {

template <class T>
void Mix(std::size_t& h, const T& v) {
  h ^= std::hash<T>{}(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
}

// The surface is hashed by its address plus the sub-rectangle; its pixels are not hashed.
void MixPicture(std::size_t& h, const Picture& p) {
  Mix(h, static_cast<const void*>(p.surface()));
  Mix(h, p.x());
  Mix(h, p.y());
  Mix(h, p.Width());
  Mix(h, p.Height());
}

void MixFont(std::size_t& h, const Font& f) {
  Mix(h, int(f.face));
  Mix(h, f.PixelSize());
  Mix(h, f.bold);
}

// Folds only ASCII A to Z, so "apple" sorts before "Banana"; other bytes compare by unsigned
// value.
bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : int(c); };
    return lower(x) < lower(y);
  });
}

// The application behind a control, while the control sits in a form whose
// application still exists.
UiAccess::Impl* ImplOf(const Control& c) {
  Form* f = c.GetForm();
  return f ? &UiAccess::ImplOf(f->App()) : nullptr;
}

}  // namespace

// ---- Control

Control::Control(std::string name) : Name(std::move(name)) {}

// Remove also forgets this control and dirties the area it was last drawn in.
Control::~Control() {
  if (parent_) parent_->Remove(*this);
}

void Control::Move(int left, int top) {
  Move(left, top, width_, height_);
}

void Control::Move(int left, int top, int width, int height) {
  if (width < 0 || height < 0) {
    std::cerr << "Control " << Name << ": negative size " << width << " x " << height
              << " taken as 0\n";
  }
  left_ = left;
  top_ = top;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

// Showing a form of a live application moves it to the end of the forms list, making it the shown
// form; hiding leaves the order alone.
void Control::SetVisible(bool v) {
  visible_ = v;
  if (auto* f = dynamic_cast<Form*>(this); f && f->app_alive_ && v) {
    UiAccess::ImplOf(f->App()).FormShown(*f);
  }
}

// Every control from this one up to the root must be visible, and the root must be a visible,
// loaded, attached Form that ShownForm returns; a control outside any form is not showing.
bool Control::Showing() const {
  const Control* c = this;
  for (; c->parent_; c = c->parent_) {
    if (!c->visible_) return false;
  }
  auto* f = dynamic_cast<const Form*>(c);
  return f && f->visible_ && f->loaded_ && f->app_alive_ && f->App().ShownForm() == f;
}

// Brings the control to the top of its own band: an upper-band control goes to the end, any other
// just before the first upper-band sibling.
void Control::ZOrder() {
  if (!parent_) return;
  Container* p = parent_;
  auto& kids = p->children_;
  kids.erase(std::find(kids.begin(), kids.end(), this));
  const bool upper = UpperBand();
  auto first_upper =
      std::find_if(kids.begin(), kids.end(), [](Control* k) { return k->UpperBand(); });
  kids.insert(upper ? kids.end() : first_upper, this);
  Invalidate();
}

Form* Control::GetForm() const {
  const Control* c = this;
  while (c->parent_) c = c->parent_;
  auto* f = dynamic_cast<const Form*>(c);
  return f && f->app_alive_ ? const_cast<Form*>(f) : nullptr;
}

// Sums the offsets of this control and its ancestors but not the root form: a button at 5 inside a
// panel at 10 gives 15.
int Control::ScreenLeft() const {
  int x = 0;
  for (const Control* c = this; c->parent_; c = c->parent_) x += c->left_;
  return x;
}

int Control::ScreenTop() const {
  int y = 0;
  for (const Control* c = this; c->parent_; c = c->parent_) y += c->top_;
  return y;
}

void Control::Invalidate() const {
  if (Form* f = GetForm()) f->App().Invalidate(ScreenLeft(), ScreenTop(), width_, height_);
}

// Calling a copy keeps the callable alive even if the handler clears or replaces the member it
// came from.
void Control::Raise(const std::function<void()>& handler) const {
  if (!handler) return;
  if (auto* impl = ImplOf(*this)) {
    impl->Raise(handler);
  } else {
    auto copy = handler;
    copy();
  }
}

// ---- Container

Container::~Container() {
  // Forgets the subtree first, then orphans the children so their own destructors do not call
  // Remove on this dead container.
  if (auto* impl = ImplOf(*this)) impl->Forget(this);
  for (Control* c : children_) c->parent_ = nullptr;
}

void Container::Add(Control& child) {
  // Refuses a child that is this container or one of its ancestors, which would make a cycle.
  for (const Control* c = this; c; c = c->parent_) {
    if (c == &child) {
      std::cerr << "Cannot put " << child.Name << " inside itself\n";
      return;
    }
  }
  if (dynamic_cast<Form*>(&child)) {
    std::cerr << "A form cannot be put inside " << Name << "\n";
    return;
  }
  if (child.parent_) child.parent_->Remove(child);
  auto first_upper =
      std::find_if(children_.begin(), children_.end(), [](Control* k) { return k->UpperBand(); });
  // Example: children [a, b, U] with U in the upper band; adding a lower c gives [a, b, c, U].
  children_.insert(child.UpperBand() ? children_.end() : first_upper, &child);
  child.parent_ = this;
}

void Container::Remove(Control& child) {
  auto it = std::find(children_.begin(), children_.end(), &child);
  if (it == children_.end()) return;
  if (auto* impl = ImplOf(*this)) {
    impl->Forget(&child);
    const auto& d = UiAccess::DrawnOf(child);
    // The area where the child was last drawn is repainted so it disappears.
    if (d.shown) impl->AddDirty({d.x, d.y, d.w, d.h});
  }
  UiAccess::DrawnOf(child).shown = false;
  children_.erase(it);
  child.parent_ = nullptr;
}

// ---- Image, Label, Panel

void Image::SetPicture(Picture p) {
  picture_ = std::move(p);
  // Like the classic image control, it takes the size of its picture; an
  // empty picture keeps the area (it may still be a click area).
  if (!picture_.empty()) {
    // A border adds one pixel on each side: a 100 x 50 picture gives 102 x 52.
    const int frame = Border ? 2 : 0;
    Move(left_, top_, picture_.Width() + frame, picture_.Height() + frame);
  }
}

std::size_t Image::Look() const {
  std::size_t h = 1;
  MixPicture(h, picture_);
  Mix(h, Border);
  Mix(h, BorderColor);
  return h;
}

void Label::SetCaption(std::string text) {
  caption_ = std::move(text);
}

std::size_t Label::Look() const {
  std::size_t h = 2;
  Mix(h, caption_);
  MixFont(h, LabelFont);
  Mix(h, ForeColor);
  Mix(h, BackColor);
  Mix(h, Transparent);
  Mix(h, int(Alignment));
  Mix(h, WordWrap);
  return h;
}

void Panel::SetPicture(Picture p) {
  picture_ = std::move(p);
}

// Corners are swapped into order and taken as inclusive: (10, 10) to (4, 2) becomes 4..10 by
// 2..10, invalidating 7 x 9 pixels. Boxes accumulate until ClearDrawing.
void Panel::DrawBox(int x1, int y1, int x2, int y2, Argb color) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  drawing_.push_back({x1, y1, x2, y2, color});
  if (Form* f = GetForm()) {
    f->App().Invalidate(ScreenLeft() + x1, ScreenTop() + y1, x2 - x1 + 1, y2 - y1 + 1);
  }
}

void Panel::ClearDrawing() {
  if (drawing_.empty()) return;
  drawing_.clear();
  Invalidate();
}

std::size_t Panel::Look() const {
  std::size_t h = 3;
  MixPicture(h, picture_);
  Mix(h, BackColor);
  Mix(h, Border);
  return h;
}

// ---- TextBox

void TextBox::SetText(std::string text) {
  text_ = std::move(text);
  // Change is raised even when the text is the same.
  Raise(Change);
}

void TextBox::SetFocus() {
  if (Form* f = GetForm()) f->App().SetFocus(this);
}

bool TextBox::HasFocus() const {
  Form* f = GetForm();
  return f && f->App().Focused() == this;
}

std::size_t TextBox::Look() const {
  std::size_t h = 4;
  Mix(h, text_);
  MixFont(h, BoxFont);
  Mix(h, ForeColor);
  Mix(h, BackColor);
  Mix(h, Transparent);
  // Gaining or losing focus changes the hash.
  Mix(h, HasFocus());
  return h;
}

// ---- ComboBox

void ComboBox::AddItem(const std::string& item) {
  // upper_bound keeps entries sorted without case and puts a new entry after equal ones. Example:
  // [a, c] with c selected (1); b lands at 1, so the selection moves to 2. No selection (-1) stays
  // -1.
  auto pos = std::upper_bound(items_.begin(), items_.end(), item, LessNoCase);
  const int at = int(pos - items_.begin());
  items_.insert(pos, item);
  if (list_index_ >= at) ++list_index_;  // the selection stays on its entry
}

void ComboBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) {
    std::cerr << "ComboBox " << Name << ": no entry " << index << " to remove\n";
    return;
  }
  items_.erase(items_.begin() + index);
  if (list_index_ == index) {
    list_index_ = -1;
  } else if (list_index_ > index) {
    --list_index_;
  }
}

void ComboBox::ClearItems() {
  items_.clear();
  list_index_ = -1;
}

const std::string& ComboBox::List(int index) const {
  // Out-of-range indices get one shared empty string.
  static const std::string kNone;
  if (index < 0 || index >= ListCount()) return kNone;
  return items_[size_t(index)];
}

// -1 clears the selection without Click; selecting the same entry again still raises Click.
void ComboBox::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) {
    std::cerr << "ComboBox " << Name << ": no entry " << index << " to select\n";
    return;
  }
  list_index_ = index;
  if (index >= 0) Raise(Click);
}

std::string ComboBox::Text() const {
  return List(list_index_);
}

std::size_t ComboBox::Look() const {
  std::size_t h = 5;
  Mix(h, Text());
  MixFont(h, BoxFont);
  Mix(h, ForeColor);
  Mix(h, BackColor);
  Mix(h, dropped_);
  return h;
}

// ---- Shape, Line

std::size_t Shape::Look() const {
  std::size_t h = 6;
  Mix(h, BorderColor);
  Mix(h, BorderWidth);
  return h;
}

void Line::SetEnds(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  // A wider pen grows the box and off centres it on the ends: pen 3 from (10, 20) to (50, 20)
  // gives Move(9, 19, 43, 3). BorderWidth is read only here.
  const int pen = std::max(BorderWidth, 1), off = (pen - 1) / 2;
  Move(std::min(x1, x2) - off, std::min(y1, y2) - off, std::abs(x2 - x1) + pen,
       std::abs(y2 - y1) + pen);
}

std::size_t Line::Look() const {
  std::size_t h = 7;
  Mix(h, x1_);
  Mix(h, y1_);
  Mix(h, x2_);
  Mix(h, y2_);
  Mix(h, BorderColor);
  Mix(h, BorderWidth);
  return h;
}

// ---- Timer

Timer::Timer(Application& app, std::string name, int interval_ms, bool enabled)
    : Name(std::move(name)), app_(app), interval_(0), enabled_(false) {
  // Fields start at zero and disabled, so the setters that follow log a negative interval and
  // start the timer through Restart.
  UiAccess::ImplOf(app_).RegisterTimer(*this);
  SetInterval(interval_ms);
  SetEnabled(enabled);
}

Timer::~Timer() {
  if (app_alive_) UiAccess::ImplOf(app_).UnregisterTimer(*this);
}

void Timer::SetInterval(int ms) {
  if (ms < 0) {
    std::cerr << "Timer " << Name << ": interval " << ms << " taken as 0\n";
    ms = 0;
  }
  interval_ = ms;
  if (enabled_) Restart();
}

void Timer::SetEnabled(bool on) {
  enabled_ = on;
  if (on) Restart();
}

void Timer::Restart() {
  if (!app_alive_) return;
  due_ms_ = app_.GetClock().NowMs() + interval_;
  // The shared counter records start order, which tells apart timers due at the same millisecond.
  order_ = ++UiAccess::ImplOf(app_).timer_order;
}

// ---- Form

Form::Form(Application& app, std::string name, int width, int height)
    : Container(std::move(name)), app_(app) {
  visible_ = false;  // shown by SetVisible(true), like Show
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  UiAccess::ImplOf(app_).RegisterForm(*this);
}

Form::~Form() {
  if (app_alive_) UiAccess::ImplOf(app_).UnregisterForm(*this);
}

void Form::SetCaption(std::string c) {
  caption_ = std::move(c);
}

void Form::SetPicture(Picture p) {
  picture_ = std::move(p);
}

// The state is stored before Impl is told, and nothing is reported when it does not change.
void Form::SetWindowState(WindowState s) {
  const WindowState from = state_;
  state_ = s;
  if (app_alive_ && from != s) UiAccess::ImplOf(app_).SetWindowStateOf(*this, from, s);
}

// Clears loaded and visible directly, so the form keeps its place in the forms list and stays
// registered; Forget drops capture, focus and the open list inside it.
void Form::Unload() {
  if (!app_alive_) return;
  loaded_ = false;
  visible_ = false;
  UiAccess::ImplOf(app_).Forget(this);
}

std::size_t Form::Look() const {
  std::size_t h = 8;
  MixPicture(h, picture_);
  Mix(h, BackColor);
  return h;
}

}  // namespace ui
