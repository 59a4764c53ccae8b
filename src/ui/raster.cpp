/*
 * Draws into a Surface's row-major buffer, first intersecting every operation with the clip
 * rectangle and the surface bounds so that no write leaves the buffer. Both blit entry points
 * reduce to BlitPixels, which takes a start pointer and a row pitch, so a picture viewing part of
 * a larger buffer is drawn without copying. Fills and lines force an opaque colour and write
 * pixels directly. Blits choose between a row copy, a four-pixel copy and per-pixel blending.
 */
#include "ui/raster.h"

#include <cstdlib>
#include <cstring>

namespace ui {
namespace {

Rect ClipToSurface(const Surface& dst, const Rect& clip) {
  return Intersect(clip, {0, 0, dst.width, dst.height});
}

// Source-over onto a destination that is not opaque (tools drawing into
// pictures of their own); the screen never needs it.
Argb BlendOverClear(Argb s, Argb d) {
  // Everything stays scaled by 255 until the final division, which adds half the divisor to round.
  // Example: alpha 128 over alpha 0 gives dw = 0 and oa = 32640, so the alpha is (32640 + 127) /
  // 255 = 128 and each colour equals the source's.
  const Argb sa = s >> 24, da = d >> 24;
  const Argb dw = da * (255 - sa);  // the destination's weight, scaled by 255
  const Argb oa = sa * 255 + dw;    // the result's alpha, scaled by 255
  // Only reached when both alphas are 0.
  if (oa == 0) return 0;
  Argb out = ((oa + 127) / 255) << 24;
  for (int shift = 0; shift <= 16; shift += 8) {
    const Argb sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
    out |= ((sc * sa * 255 + dc * dw + oa / 2) / oa) << shift;
  }
  return out;
}

// Source-over blending. Most pixels of the game's pictures are either fully
// opaque or fully clear, so those two cases skip the arithmetic.
inline Argb Blend(Argb s, Argb d) {
  const Argb a = s >> 24;
  if (a == 0xFF) return s;
  if (a == 0) return d;
  // The packed path below assumes an opaque destination and always returns alpha 0xFF.
  if ((d >> 24) != 0xFF) return BlendOverClear(s, d);
  const Argb na = 255 - a;
  // Red and blue share one word in separate 16-bit lanes. Each lane sums to at most 255 * 255 +
  // 128, so no carry crosses lanes, and adding the high byte before shifting by 8 divides by 255
  // with rounding. Example: red 255 at alpha 128 over opaque blue gives red 128 and blue 127.
  Argb rb = (s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * na + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  Argb g = (s & 0x0000FF00u) * a + (d & 0x0000FF00u) * na + 0x00008000u;
  g = ((g + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
  return 0xFF000000u | rb | g;
}

void BlitPixels(Surface& dst, const Argb* src, int src_pitch, int src_w, int src_h, bool opaque,
                int x, int y, const Rect& clip) {
  const Rect r = Intersect(ClipToSurface(dst, clip), {x, y, src_w, src_h});
  if (r.Empty()) return;
  for (int row = r.y; row < r.Bottom(); ++row) {
    // src points at the source's top-left and src_pitch counts pixels, so (row - y, r.x - x)
    // locates the first visible source pixel.
    const Argb* s = src + size_t(row - y) * src_pitch + (r.x - x);
    Argb* d = &dst.pixels[size_t(row) * dst.width + r.x];
    if (opaque) {
      std::memcpy(d, s, size_t(r.w) * sizeof(Argb));
    } else {
      int i = 0;
      // Four opaque pixels in a row, the common case, are copied in one go.
      for (; i + 4 <= r.w; i += 4) {
        // The AND of the four top bytes is 0xFF only when each of them is.
        if ((s[i] & s[i + 1] & s[i + 2] & s[i + 3]) >> 24 == 0xFF) {
          std::memcpy(d + i, s + i, 4 * sizeof(Argb));
        } else {
          for (int k = i; k < i + 4; ++k) d[k] = Blend(s[k], d[k]);
        }
      }
      // Handles the up to three pixels left at the end of the row.
      for (; i < r.w; ++i) d[i] = Blend(s[i], d[i]);
    }
  }
}

}  // namespace

void FillRect(Surface& dst, const Rect& r, Argb color, const Rect& clip) {
  const Rect c = Intersect(ClipToSurface(dst, clip), r);
  if (c.Empty()) return;
  // Fills never blend: the colour is made opaque and written as is.
  const Argb v = Opaque(color);
  for (int row = c.y; row < c.Bottom(); ++row) {
    Argb* d = &dst.pixels[size_t(row) * dst.width + c.x];
    std::fill(d, d + c.w, v);
  }
}

void BlitPicture(Surface& dst, const Picture& p, int x, int y, const Rect& clip) {
  if (p.empty()) return;
  const Surface& s = *p.surface();
  BlitPixels(dst, &s.pixels[size_t(p.y()) * s.width + p.x()], s.width, p.Width(), p.Height(),
             p.Opaque(), x, y, clip);
}

void BlitSurface(Surface& dst, const Surface& src, int x, int y, const Rect& clip) {
  if (src.width <= 0 || src.height <= 0) return;
  // A plain surface has no cached opacity, so it is blended pixel by pixel, and its pitch is its
  // own width.
  BlitPixels(dst, src.pixels.data(), src.width, src.width, src.height, false, x, y, clip);
}

void FrameRect(Surface& dst, const Rect& r, int width, Argb color, const Rect& clip) {
  if (r.Empty() || width <= 0) return;
  // The thickness is capped at half of each side, rounded up, so opposite edges meet rather than
  // cross. Example: a 5 x 3 rectangle with width 4 gets t = 2, and the side strips then have
  // height -1 and draw nothing.
  const int t = std::min({width, (r.w + 1) / 2, (r.h + 1) / 2});
  FillRect(dst, {r.x, r.y, r.w, t}, color, clip);
  FillRect(dst, {r.x, r.Bottom() - t, r.w, t}, color, clip);
  FillRect(dst, {r.x, r.y + t, t, r.h - 2 * t}, color, clip);
  FillRect(dst, {r.Right() - t, r.y + t, t, r.h - 2 * t}, color, clip);
}

void DrawLine(Surface& dst, int x1, int y1, int x2, int y2, int width, Argb color,
              const Rect& clip) {
  const int pen = std::max(width, 1);
  // The square pen reaches off pixels up and to the left of each point: pen 3 covers x - 1 .. x +
  // 1 and pen 2 covers x .. x + 1. Widths below 1 draw as 1.
  const int off = (pen - 1) / 2;
  const Rect c = ClipToSurface(dst, clip);
  // Whole lines far outside the clip cost nothing but the bounds test.
  const Rect bounds{std::min(x1, x2) - off, std::min(y1, y2) - off, std::abs(x2 - x1) + pen,
                    std::abs(y2 - y1) + pen};
  if (Intersect(bounds, c).Empty()) return;
  // This is Bresenham's error term. Because dy is negative, err tracks both steps in one value,
  // and each pass moves x, y or both.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  for (;;) {
    if (pen == 1) {
      // Single-pixel pens test the clip directly instead of going through FillRect.
      if (c.Contains(x, y)) dst.at(x, y) = Opaque(color);
    } else {
      FillRect(dst, {x - off, y - off, pen, pen}, color, c);
    }
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace ui
