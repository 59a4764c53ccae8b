// Pixel operations of the software renderer: fills, picture blits with
// alpha, frames and lines, every one clipped to a rectangle.
#pragma once

#include <algorithm>

#include "ui/picture.h"

namespace ui {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool Contains(int px, int py) const {
    return px >= x && py >= y && px < Right() && py < Bottom();
  }
  bool operator==(const Rect&) const = default;
};

inline Rect Intersect(const Rect& a, const Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Bottom(), b.Bottom());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

inline Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.Right(), b.Right()) - x0, std::max(a.Bottom(), b.Bottom()) - y0};
}

// Colours of controls are always opaque, whatever their top byte says.
inline Argb Opaque(Argb c) {
  return c | 0xFF000000u;
}

void FillRect(Surface& dst, const Rect& r, Argb color, const Rect& clip);
// Draws a picture with its top-left corner at (x, y), blending by its alpha.
void BlitPicture(Surface& dst, const Picture& p, int x, int y, const Rect& clip);
void BlitSurface(Surface& dst, const Surface& src, int x, int y, const Rect& clip);
// An outline `width` pixels thick inside r.
void FrameRect(Surface& dst, const Rect& r, int width, Argb color, const Rect& clip);
// A line between two inclusive end points drawn with a square pen of `width`.
void DrawLine(Surface& dst, int x1, int y1, int x2, int y2, int width, Argb color,
              const Rect& clip);

}  // namespace ui
