// The open drop-down list of a combo box: drawn above everything, it takes
// the next press wherever it lands. A release on an entry selects it.
#include <algorithm>

#include "ui/app_impl.h"

namespace ui {
namespace {

// At most eight rows show at once; a longer list gets a scroll bar, whose width also sets the
// height of each of its two arrow buttons.
constexpr int kMaxRows = 8;
constexpr int kBarWidth = 16;
constexpr Argb kFrame = Rgb(0, 0, 0);
constexpr Argb kHighlight = Rgb(0, 0, 128);
constexpr Argb kHighlightText = Rgb(255, 255, 255);
constexpr Argb kBarTrack = Rgb(224, 224, 224);
constexpr Argb kBarButton = Rgb(192, 192, 192);
constexpr Argb kBarThumb = Rgb(150, 150, 150);

// Folds v into the running hash h; ListLook builds its fingerprint of the open list from these
// steps.
template <class T>
void Mix(std::size_t& h, const T& v) {
  h ^= std::hash<T>{}(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
}

// A small filled triangle pointing up or down, centred in r.
void Arrow(Surface& dst, const Rect& r, bool up, const Rect& clip) {
  // Four rows of width 1, 3, 5 and 7 pixels; cy sits one pixel above the centre, and an up arrow
  // puts its 1-pixel tip on row cy while a down arrow puts it on row cy + 3.
  const int cx = r.x + r.w / 2, cy = r.y + r.h / 2 - 1;
  for (int i = 0; i < 4; ++i) {
    const int row = up ? cy + i : cy + 3 - i;
    FillRect(dst, {cx - i, row, 2 * i + 1, 1}, kFrame, clip);
  }
}

struct Bar {
  Rect up, down, track, thumb;
};

// Splits the bar into two arrow buttons and the track between them, and sizes the thumb by the
// share of entries in view. Example: a bar 158 high gives a track 126 high; 20 entries with 8
// visible give a thumb 126 * 8 / 20 = 50 high, and top 6 of span 12 puts it 76 * 6 / 12 = 38
// pixels down the track. span is at least 1, so a list that needs no scrolling cannot divide by
// zero.
Bar BarOf(const Rect& scroll, int top, int count, int visible) {
  Bar b;
  b.up = {scroll.x, scroll.y, scroll.w, kBarWidth};
  b.down = {scroll.x, scroll.Bottom() - kBarWidth, scroll.w, kBarWidth};
  b.track = {scroll.x, b.up.Bottom(), scroll.w, std::max(b.down.y - b.up.Bottom(), 0)};
  const int span = std::max(count - visible, 1);
  const int thumb_h = std::clamp(b.track.h * visible / std::max(count, 1), 8, b.track.h);
  b.thumb = {scroll.x, b.track.y + (b.track.h - thumb_h) * top / span, scroll.w, thumb_h};
  return b;
}

}  // namespace

// Recomputed from the box's current place and entries on every call, so painting and each mouse
// handler agree on where rows lie. Example: a box at top 560, height 20, with 8 rows of 18 pixels
// needs 146; 580 + 146 overflows 600 and 560 - 146 >= 0, so the list opens at 414. When neither
// side fits it stays below. The rows rectangle leaves out the 1-pixel frame and, when scrolling,
// the bar.
Application::Impl::ListGeometry Application::Impl::ListGeometryOf(ComboBox& c) {
  ListGeometry g;
  g.item_h = fonts->LineHeight(c.BoxFont) + 2;
  const int count = c.ListCount();
  g.visible = std::clamp(count, 1, kMaxRows);
  const int left = c.ScreenLeft(), top = c.ScreenTop();
  const int w = std::max(c.Width(), kBarWidth + 8), h = g.visible * g.item_h + 2;
  int y = top + c.Height();
  if (y + h > kScreenHeight && top - h >= 0) y = top - h;  // no room below: open upwards
  g.list = {left, y, w, h};
  const bool scroll = count > g.visible;
  if (scroll) g.scroll = {left + w - 1 - kBarWidth, y + 1, kBarWidth, h - 2};
  g.rows = {left + 1, y + 1, w - 2 - (scroll ? kBarWidth : 0), h - 2};
  return g;
}

// The Watch is nulled if the DropDown handler destroys the box, and the Showing check catches a
// box it hid. list_top is chosen so the selected entry sits on the bottom row: index 12 of 20
// entries gives clamp(5, 0, 12) = 5, showing 5 to 12; no selection (-1) gives 0.
void Application::Impl::OpenList(ComboBox& c) {
  Watch alive(*this, &c);
  Raise(c.DropDown);  // may fill the list
  if (!alive.get() || !c.Showing()) return;
  const int visible = std::clamp(c.ListCount(), 1, kMaxRows);
  open_combo = &c;
  UiAccess::SetDropped(c, true);
  list_hover = c.ListIndex();
  list_top = std::clamp(c.ListIndex() - visible + 1, 0, std::max(c.ListCount() - visible, 0));
}

bool Application::Impl::ListOpen() {
  // A list whose box went away meanwhile closes before it takes anything.
  if (open_combo && !open_combo->Showing()) CloseList();
  return open_combo != nullptr;
}

void Application::Impl::CloseList() {
  if (!open_combo) return;
  UiAccess::SetDropped(*open_combo, false);
  open_combo = nullptr;
  list_hover = -1;
}

// Keeps list_top between 0 and the top of the last full page.
void Application::Impl::ListWheel(int steps) {
  if (!open_combo) return;
  const int visible = std::clamp(open_combo->ListCount(), 1, kMaxRows);
  list_top = std::clamp(list_top + steps, 0, std::max(open_combo->ListCount() - visible, 0));
}

// Needs an open list. Arrows step one entry; a press in the track above or below the thumb pages
// by the rows in view; a press on the thumb itself does nothing.
void Application::Impl::ListMouseDown(int x, int y, int button) {
  ComboBox& c = *open_combo;
  const ListGeometry g = ListGeometryOf(c);
  if (g.scroll.Contains(x, y)) {
    const Bar b = BarOf(g.scroll, list_top, c.ListCount(), g.visible);
    const int page = g.visible;
    if (b.up.Contains(x, y)) {
      ListWheel(-1);
    } else if (b.down.Contains(x, y)) {
      ListWheel(1);
    } else if (y < b.thumb.y) {
      ListWheel(-page);
    } else if (y >= b.thumb.Bottom()) {
      ListWheel(page);
    }
    return;
  }
  if (g.rows.Contains(x, y)) return;  // the release picks the entry
  // Anywhere else (the box itself included) closes the list and goes no further.
  CloseList();
  // The button joins the swallow_buttons mask kept by Impl.
  swallow_buttons |= button;
}

void Application::Impl::ListMouseUp(int x, int y, int button) {
  ComboBox& c = *open_combo;
  const ListGeometry g = ListGeometryOf(c);
  if (button != kLeftButton || !g.rows.Contains(x, y)) return;
  // Example: rows starting at 415, rows 18 high, a release at 450 is row 35 / 18 = 1, so list_top
  // 5 gives entry 6. An empty list still shows one blank row, which the count check rejects.
  const int index = list_top + (y - g.rows.y) / g.item_h;
  if (index >= c.ListCount()) return;
  // Closing before SetListIndex means the Click handler already sees the list closed.
  CloseList();
  c.SetListIndex(index);  // raises Click
}

// Moving outside the rows keeps the last highlighted entry.
void Application::Impl::ListMouseMove(int x, int y) {
  ComboBox& c = *open_combo;
  const ListGeometry g = ListGeometryOf(c);
  if (!g.rows.Contains(x, y)) return;
  const int index = list_top + (y - g.rows.y) / g.item_h;
  if (index < c.ListCount()) list_hover = index;
}

// Zero while closed. The seed 9 differs from those the controls use, and only the entries in view
// are hashed.
std::size_t Application::Impl::ListLook() {
  if (!open_combo) return 0;
  const ComboBox& c = *open_combo;
  std::size_t h = 9;
  Mix(h, list_top);
  Mix(h, list_hover);
  Mix(h, c.ListCount());
  Mix(h, c.ForeColor);
  Mix(h, c.BackColor);
  for (int i = list_top; i < std::min(c.ListCount(), list_top + kMaxRows); ++i) Mix(h, c.List(i));
  return h;
}

void Application::Impl::PaintList(const Rect& clip) {
  ComboBox& c = *open_combo;
  const ListGeometry g = ListGeometryOf(c);
  // Everything is clipped to r, the part of the list inside clip, and drawn straight into the
  // screen surface.
  const Rect r = Intersect(g.list, clip);
  if (r.Empty()) return;
  FillRect(screen, g.list, c.BackColor, r);
  FrameRect(screen, g.list, 1, kFrame, r);
  for (int i = 0; i < g.visible; ++i) {
    const int index = list_top + i;
    if (index >= c.ListCount()) break;
    const Rect row{g.rows.x, g.rows.y + i * g.item_h, g.rows.w, g.item_h};
    const bool lit = index == list_hover;
    if (lit) FillRect(screen, row, kHighlight, r);
    DrawTextIn(screen, {row.x + 2, row.y + 1, row.w - 4, g.item_h - 1}, r, c.List(index), c.BoxFont,
               lit ? kHighlightText : c.ForeColor, Align::kLeft, false);
  }
  if (g.scroll.Empty()) return;
  const Bar b = BarOf(g.scroll, list_top, c.ListCount(), g.visible);
  FillRect(screen, g.scroll, kBarTrack, r);
  for (const Rect& button : {b.up, b.down}) {
    FillRect(screen, button, kBarButton, r);
    FrameRect(screen, button, 1, kFrame, r);
  }
  Arrow(screen, b.up, true, r);
  Arrow(screen, b.down, false, r);
  // The thumb is drawn last, over the track.
  FillRect(screen, b.thumb, kBarThumb, r);
}

}  // namespace ui
