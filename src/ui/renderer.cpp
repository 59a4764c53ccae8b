// The software renderer: composites the form on screen into one 800 x 600
// surface, repainting only the rectangles that changed, and puts the result
// in the window's streaming texture.
#include <iostream>

#include "ui/app_impl.h"
#include "ui/text_codec.h"

namespace ui {
namespace {

// Every dirty rectangle is clipped to this full-screen rectangle.
constexpr Rect kScreen{0, 0, kScreenWidth, kScreenHeight};
// Past this many separate rectangles one bounding box is cheaper to track.
constexpr size_t kMaxDirty = 16;
constexpr Argb kBoxFrame = Rgb(128, 128, 128);
constexpr Argb kBoxButton = Rgb(212, 208, 200);

}  // namespace

// Merges the new area with every stored rectangle it overlaps, restarting the scan after each
// merge because the grown rectangle may now reach ones already passed. Example: with {0,0,10,10}
// and {20,0,10,10} stored, adding {5,0,20,5} absorbs the first into {0,0,25,10}, then the second
// into {0,0,30,10}. Rectangles that only touch stay separate.
void Application::Impl::AddDirty(const Rect& area) {
  Rect r = Intersect(area, kScreen);
  if (r.Empty()) return;
  for (size_t i = 0; i < dirty.size();) {
    if (!Intersect(dirty[i], r).Empty()) {
      r = Union(r, dirty[i]);
      dirty.erase(dirty.begin() + long(i));
      i = 0;
    } else {
      ++i;
    }
  }
  dirty.push_back(r);
  // Past kMaxDirty the list collapses into its bounding box, which repaints more pixels but keeps
  // later merge scans short.
  if (dirty.size() > kMaxDirty) {
    Rect all;
    for (const Rect& d : dirty) all = Union(all, d);
    dirty.assign(1, all);
  }
}

// Compares each control with how it was last drawn and marks the old and
// the new area of whatever moved, showed, hid or changed its look.
void Application::Impl::Diff(Control& c, int ox, int oy, const Rect& clip) {
  // DrawnOf holds the rectangle, visibility and look recorded at the last change. A hidden control
  // is recorded with an empty rectangle.
  auto& d = UiAccess::DrawnOf(c);
  const bool shown = c.Visible();
  const Rect full = ScreenRect(c, ox, oy);
  const Rect r = shown ? Intersect(full, clip) : Rect{};
  const std::size_t look = shown ? UiAccess::LookOf(c) : 0;
  const Rect before{d.x, d.y, d.w, d.h};
  if (shown != d.shown || (shown && (r != before || look != d.look))) {
    // Both the old and the new area are marked, so a move also repaints the place the control
    // left.
    if (d.shown) AddDirty(before);
    if (shown) AddDirty(r);
    d = {r.x, r.y, r.w, r.h, shown, look};
  }
  if (!shown) return;
  if (auto* k = dynamic_cast<Container*>(&c)) {
    // Children are diffed against the parent's visible part and offset by its full rectangle. A
    // hidden container is not descended into.
    for (Control* child : k->Children()) Diff(*child, full.x, full.y, r);
  }
}

void Application::Impl::PaintRect(const Rect& clip) {
  Form* f = painted_form;
  // Black fills whatever the form does not reach, or all of clip when no form is shown. The open
  // list is painted last so it lies over the form.
  if (!f || f->Width() < clip.Right() || f->Height() < clip.Bottom()) {
    FillRect(screen, clip, Rgb(0, 0, 0), clip);
  }
  if (f) Paint(*f, 0, 0, clip);
  if (open_combo) PaintList(clip);
}

void Application::Impl::DrawTextIn(Surface& dst, const Rect& box, const Rect& clip,
                                   const std::string& text, const Font& font, Argb color,
                                   Align align, bool wrap) {
  // Wrapping is requested by passing the box width, and 0 otherwise.
  auto block = fonts->Text(text, font, Opaque(color), wrap ? box.w : 0, align);
  if (!block) return;
  const int spare = box.w - block->width;
  // spare is negative for text wider than the box, so centred text then starts left of the box and
  // the clip trims both sides. Example: a 100-wide box with 60-pixel text gives an offset of 20
  // when centred and 40 when right-aligned.
  const int x = box.x + (align == Align::kLeft ? 0 : align == Align::kCenter ? spare / 2 : spare);
  BlitSurface(dst, *block, x, box.y, Intersect(clip, box));
}

// A container's back colour with its picture at the top-left; the colour is
// not filled where an opaque picture covers it anyway.
void Application::Impl::Backdrop(const Rect& full, const Rect& r, Argb back, const Picture& p) {
  // The fill is skipped only when an opaque picture covers all of r. The picture itself is clipped
  // to r.
  const Rect covered{full.x, full.y, p.Width(), p.Height()};
  if (!p.Opaque() || Intersect(covered, r) != r) FillRect(screen, full, back, r);
  BlitPicture(screen, p, full.x, full.y, r);
}

void Application::Impl::Paint(Control& c, int ox, int oy, const Rect& clip) {
  const Rect full = ScreenRect(c, ox, oy);
  const Rect r = Intersect(full, clip);
  if (r.Empty()) return;
  // The casts are tried in this order. Branches that return draw no children, while Panel and Form
  // fall through to paint their visible children on top.
  if (auto* image = dynamic_cast<Image*>(&c)) {
    if (image->Border) {
      FrameRect(screen, full, 1, image->BorderColor, r);
      // The picture sits inside the one-pixel frame and is clipped so it cannot cover it.
      const Rect inner{full.x + 1, full.y + 1, full.w - 2, full.h - 2};
      BlitPicture(screen, image->GetPicture(), inner.x, inner.y, Intersect(r, inner));
    } else {
      BlitPicture(screen, image->GetPicture(), full.x, full.y, r);
    }
    return;
  }
  if (auto* label = dynamic_cast<Label*>(&c)) {
    if (!label->Transparent) FillRect(screen, full, label->BackColor, r);
    DrawTextIn(screen, full, r, label->Caption(), label->LabelFont, label->ForeColor,
               label->Alignment, label->WordWrap);
    return;
  }
  if (auto* panel = dynamic_cast<Panel*>(&c)) {
    Backdrop(full, r, panel->BackColor, panel->GetPicture());
    for (const FilledBox& b : panel->Drawing()) {
      // Box ends are inclusive, hence the + 1 in width and height.
      FillRect(screen, {full.x + b.x1, full.y + b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1}, b.color,
               r);
    }
    if (panel->Border) FrameRect(screen, full, 1, Rgb(0, 0, 0), r);
  } else if (auto* form = dynamic_cast<Form*>(&c)) {
    Backdrop(full, r, form->BackColor, form->GetPicture());
  } else if (auto* box = dynamic_cast<TextBox*>(&c)) {
    if (!box->Transparent) FillRect(screen, full, box->BackColor, r);
    const Rect inner = Intersect(r, {full.x + 2, full.y, full.w - 4, full.h});
    const int line_h = fonts->LineHeight(box->BoxFont);
    const int ty = full.y + (full.h - line_h) / 2;
    auto block = fonts->Text(box->Text(), box->BoxFont, Opaque(box->ForeColor), 0, Align::kLeft);
    const int tw = block ? block->width : 0;
    // Long text scrolls left so that its end and the caret stay in view.
    const int tx = std::min(full.x + 2, full.x + full.w - 3 - tw);
    // Example: in a box at x 0 that is 100 wide, 40-pixel text starts at 2, while 150-pixel text
    // starts at -53 so that it ends at 97.
    if (block) BlitSurface(screen, *block, tx, ty, inner);
    // The caret is a one-pixel column right after the text, clipped to the padded inner area.
    if (box->HasFocus()) FillRect(screen, {tx + tw, ty, 1, line_h}, box->ForeColor, inner);
    return;
  } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
    FillRect(screen, full, combo->BackColor, r);
    FrameRect(screen, full, 1, kBoxFrame, r);
    // The drop button is square up to 17 pixels wide and sits inside the frame.
    const int bw = std::min(full.h - 2, 17);
    const Rect button{full.Right() - 1 - bw, full.y + 1, bw, full.h - 2};
    FillRect(screen, button, kBoxButton, r);
    const int cx = button.x + button.w / 2, cy = button.y + button.h / 2 - 1;
    // Rows of width 7, 5, 3 and 1 stacked downward form the arrow. Colour 0 is made opaque, so it
    // draws black.
    for (int i = 0; i < 4; ++i) FillRect(screen, {cx - 3 + i, cy + i, 7 - 2 * i, 1}, 0, r);
    const int line_h = fonts->LineHeight(combo->BoxFont);
    const Rect text{full.x + 3, full.y + (full.h - line_h) / 2, button.x - full.x - 4, line_h};
    DrawTextIn(screen, text, Intersect(r, {full.x + 1, full.y + 1, full.w - 2, full.h - 2}),
               combo->Text(), combo->BoxFont, combo->ForeColor, Align::kLeft, false);
    return;
  } else if (auto* shape = dynamic_cast<Shape*>(&c)) {
    FrameRect(screen, full, shape->BorderWidth, shape->BorderColor, r);
    return;
  } else if (auto* line = dynamic_cast<Line*>(&c)) {
    // Line end points are relative to the parent's origin. The line is clipped to the parent's
    // clip rather than to its own rectangle.
    DrawLine(screen, ox + line->X1(), oy + line->Y1(), ox + line->X2(), oy + line->Y2(),
             line->BorderWidth, line->BorderColor, clip);
    return;
  }
  if (auto* k = dynamic_cast<Container*>(&c)) {
    for (Control* child : k->Children()) {
      if (child->Visible()) Paint(*child, full.x, full.y, r);
    }
  }
}

void Application::Impl::UpdateWindowTitle() {
  SDL_Window* window = app.window_;
  if (!window || !painted_form) return;
  // Captions are Windows-1252 while the window title takes UTF-8. The title is only set when it
  // changes.
  std::string t = Cp1252ToUtf8(painted_form->Caption());
  if (t != title) {
    SDL_SetWindowTitle(window, t.c_str());
    title = std::move(t);
  }
  // Shown once, when the first form is painted. Later the window system hides
  // it only to iconify it; showing it again would undo the player's minimise.
  if (!window_shown) {
    window_shown = true;
    SDL_ShowWindow(window);
    // This makes the next Render present even when nothing is dirty.
    present_pending = true;
  }
}

void Application::Impl::Present(const Rect& area) {
  if (!renderer) return;
  if (!area.Empty()) {
    const SDL_Rect rect{area.x, area.y, area.w, area.h};
    // Only the changed rectangle is uploaded. The pitch is the whole screen's row width because
    // area is a window into it.
    SDL_UpdateTexture(texture, &rect, &screen.at(area.x, area.y), kScreenWidth * int(sizeof(Argb)));
  }
  SDL_RenderClear(renderer);
  // The whole texture is copied every time, filling the entire render target.
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  present_pending = false;
}

const Surface& Application::Render() {
  auto& m = *impl_;
  // A different form means nothing on screen is valid, so everything is marked.
  Form* f = ShownForm();
  if (f != m.painted_form) {
    m.painted_form = f;
    m.AddDirty(kScreen);
  }
  if (f) m.Diff(*f, 0, 0, kScreen);
  // The open list, drawn over everything.
  if (m.open_combo && !m.open_combo->Showing()) m.CloseList();
  const Rect list =
      m.open_combo ? Intersect(m.ListGeometryOf(*m.open_combo).list, kScreen) : Rect{};
  const std::size_t look = m.ListLook();
  // The list is tracked like a control: a move or a change of look marks both the old and the new
  // area.
  if (list != m.list_drawn || look != m.list_look) {
    m.AddDirty(m.list_drawn);
    m.AddDirty(list);
    m.list_drawn = list;
    m.list_look = look;
  }
  m.UpdateWindowTitle();
  if (!m.dirty.empty()) {
    // Each dirty rectangle is repainted separately, but one bounding box of them all is uploaded
    // and presented.
    Rect area;
    for (const Rect& r : m.dirty) {
      m.PaintRect(r);
      area = Union(area, r);
    }
    m.dirty.clear();
    m.Present(area);
  } else if (m.present_pending) {
    // Nothing changed, but a present was requested, as happens after the window is first shown.
    m.Present({});
  }
  return m.screen;
}

const Surface& Application::RenderAll() {
  // Marks the whole screen before an ordinary Render, so every pixel is repainted.
  impl_->AddDirty(kScreen);
  return Render();
}

void Application::Invalidate(int x, int y, int w, int h) {
  impl_->AddDirty({x, y, w, h});
}

bool Application::SaveScreenshot(const std::filesystem::path& png) {
  RenderAll();
  // The screen is copied into a new buffer because Picture holds its pixels through a shared
  // pointer to const, and the copy is released together with the picture.
  auto copy = std::make_shared<const Surface>(impl_->screen);
  return Picture(copy, 0, 0, copy->width, copy->height).SavePng(png);
}

void Application::DrawText(Surface& dst, int x, int y, int w, int h, const std::string& text,
                           const Font& font, Argb color, Align align, bool wrap) {
  const Rect box{x, y, w, h};
  // The box doubles as the clip, so the text never draws outside it.
  impl_->DrawTextIn(dst, box, box, text, font, color, align, wrap);
}

}  // namespace ui
