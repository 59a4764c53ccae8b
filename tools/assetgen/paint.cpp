/*
 * Draws into ARGB Surfaces in software. Shapes are described by signed distance functions: FillSdf
 * turns the distance at each pixel centre into edge coverage, and Blend composites with
 * source-over alpha, clipped to the surface. The same Blend serves copying, cropping, scaling,
 * tinting and blurring whole surfaces. It also saves PNGs through SDL_image, renders text through
 * SDL_ttf under one shared lock, and provides hash-based noise and a small parallel loop.
 */
#include "paint.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace art {

namespace {

double Clamp01(double v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}
int Round255(double v) {
  return int(std::lround(std::clamp(v, 0.0, 255.0)));
}

}  // namespace

Argb Mix(Argb a, Argb b, double t) {
  t = Clamp01(t);
  // Interpolates each channel, alpha included, with t clamped to 0..1. Example: channels 0 and 255
  // at t = 0.5 give 127.5, which lround makes 128.
  auto ch = [&](int x, int y) { return Round255(x + (y - x) * t); };
  return Rgba(ch(R(a), R(b)), ch(G(a), G(b)), ch(B(a), B(b)), ch(A(a), A(b)));
}

double Luma(Argb c) {
  // The weights add up to 1, so white gives 1.0 and black 0.
  return (0.299 * R(c) + 0.587 * G(c) + 0.114 * B(c)) / 255.0;
}

Argb Desaturate(Argb c, double t) {
  int l = Round255(Luma(c) * 255);
  // Alpha is kept; t = 1 gives the plain grey of the same luma.
  return Mix(c, Rgba(l, l, l, A(c)), t);
}

void Blend(Surface& s, int x, int y, Argb c, double coverage) {
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
  // Coverage scales the source alpha. Pixels off the surface are skipped, so shapes may lie partly
  // outside it.
  double sa = A(c) / 255.0 * Clamp01(coverage);
  if (sa <= 0) return;
  Argb& d = s.at(x, y);
  double da = A(d) / 255.0;
  // Source-over on unpremultiplied colour: each colour is weighted by its alpha, then divided by
  // the result alpha. Example: red at alpha 128 (sa ≈ 0.5) over opaque blue gives oa = 1 and R = B
  // ≈ 128.
  double oa = sa + da * (1 - sa);
  // Reached only when both pixels are fully transparent; the pixel is left as it is.
  if (oa <= 0) return;
  auto ch = [&](int sc, int dc) { return Round255((sc * sa + dc * da * (1 - sa)) / oa); };
  d = Rgba(ch(R(c), R(d)), ch(G(c), G(d)), ch(B(c), B(d)), Round255(oa * 255));
}

void Fill(Surface& s, Argb c) {
  std::fill(s.pixels.begin(), s.pixels.end(), c);
}

void FillRect(Surface& s, Rect r, Argb c) {
  // Clipped to the surface, and blended instead of overwritten, so a translucent c lets the pixels
  // below show through.
  for (int y = std::max(0, r.y); y < std::min(s.height, r.y + r.h); ++y)
    for (int x = std::max(0, r.x); x < std::min(s.width, r.x + r.w); ++x) Blend(s, x, y, c);
}

void GradientRect(Surface& s, Rect r, Argb top, Argb bottom) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    // t runs from 0 on the first row to 1 on the last; a one-row rect takes the top colour.
    Argb c = Mix(top, bottom, r.h > 1 ? double(y - r.y) / (r.h - 1) : 0);
    FillRect(s, {r.x, y, r.w, 1}, c);
  }
}

double SdCircle(double x, double y, double cx, double cy, double r) {
  return std::hypot(x - cx, y - cy) - r;
}

double SdRoundBox(double x, double y, double bx, double by, double bw, double bh, double r) {
  double hx = bw / 2, hy = bh / 2;
  // px and py measure how far the point lies beyond a box shrunk by r. Adding back the outside
  // length and subtracting r rounds the corners. The result is negative inside.
  double px = std::abs(x - (bx + hx)) - (hx - r);
  double py = std::abs(y - (by + hy)) - (hy - r);
  double outside = std::hypot(std::max(px, 0.0), std::max(py, 0.0));
  return outside + std::min(std::max(px, py), 0.0) - r;
}

double SdCapsule(double x, double y, double ax, double ay, double bx, double by, double r) {
  double pax = x - ax, pay = y - ay, bax = bx - ax, bay = by - ay;
  double len2 = bax * bax + bay * bay;
  // h is the point's projection onto the segment, clamped to its ends. A zero-length segment
  // becomes a circle around a.
  double h = len2 > 0 ? Clamp01((pax * bax + pay * bay) / len2) : 0;
  return std::hypot(pax - bax * h, pay - bay * h) - r;
}

void FillSdf(Surface& s, Rect b, const Sdf& sdf, const Paint& paint) {
  int x0 = std::max(0, b.x), y0 = std::max(0, b.y);
  int x1 = std::min(s.width, b.x + b.w), y1 = std::min(s.height, b.y + b.h);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      double d = sdf(x + 0.5, y + 0.5);
      // Coverage falls linearly across one pixel: d = -0.5 or less is full, d = 0 is half, and d =
      // 0.5 or more draws nothing.
      if (d >= 0.5) continue;
      Blend(s, x, y, paint(x + 0.5, y + 0.5), Clamp01(0.5 - d));
    }
}

void FillSdf(Surface& s, Rect b, const Sdf& sdf, Argb c) {
  FillSdf(s, b, sdf, [c](double, double) { return c; });
}

namespace {
Rect Around(double x, double y, double w, double h) {
  // Pads the bounds by 2 px before and about 3 px after, so the anti-aliased rim stays inside.
  // Example: x = 10.3, w = 4 gives columns 8 to 16 for a shape spanning 10.3 to 14.3.
  return {int(std::floor(x)) - 2, int(std::floor(y)) - 2, int(std::ceil(w)) + 5,
          int(std::ceil(h)) + 5};
}
}  // namespace

void FillCircle(Surface& s, double cx, double cy, double r, Argb c) {
  FillSdf(
      s, Around(cx - r, cy - r, 2 * r, 2 * r),
      [=](double x, double y) { return SdCircle(x, y, cx, cy, r); }, c);
}

void StrokeCircle(Surface& s, double cx, double cy, double r, double width, Argb c) {
  double o = r + width / 2;
  FillSdf(
      s, Around(cx - o, cy - o, 2 * o, 2 * o),
      [=](double x, double y) { return std::abs(SdCircle(x, y, cx, cy, r)) - width / 2; }, c);
}

void FillRoundRect(Surface& s, double x, double y, double w, double h, double r, const Paint& p) {
  FillSdf(
      s, Around(x, y, w, h),
      [=](double px, double py) { return SdRoundBox(px, py, x, y, w, h, r); }, p);
}

void FillRoundRect(Surface& s, double x, double y, double w, double h, double r, Argb c) {
  FillRoundRect(s, x, y, w, h, r, [c](double, double) { return c; });
}

void StrokeRoundRect(Surface& s, double x, double y, double w, double h, double r, double width,
                     Argb c) {
  // The stroke lies inside the box, so a 1-pixel frame stays on its pixels.
  FillSdf(
      s, Around(x, y, w, h),
      [=](double px, double py) {
        double d = SdRoundBox(px, py, x, y, w, h, r);
        // max(d, -d - width) is negative only in a band width deep just inside the edge.
        return std::max(d, -d - width);
      },
      c);
}

void Line(Surface& s, double ax, double ay, double bx, double by, double width, Argb c) {
  double r = width / 2;
  double x0 = std::min(ax, bx) - r, y0 = std::min(ay, by) - r;
  FillSdf(
      s, Around(x0, y0, std::abs(bx - ax) + 2 * r, std::abs(by - ay) + 2 * r),
      [=](double x, double y) { return SdCapsule(x, y, ax, ay, bx, by, r); }, c);
}

void FillPolygon(Surface& s, const Points& pts, Argb c) {
  if (pts.size() < 3) return;
  double minx = 1e9, miny = 1e9, maxx = -1e9, maxy = -1e9;
  for (auto [x, y] : pts) {
    minx = std::min(minx, x), maxx = std::max(maxx, x);
    miny = std::min(miny, y), maxy = std::max(maxy, y);
  }
  // ceil + 1 keeps the pixel that holds the largest coordinate.
  int x0 = std::max(0, int(std::floor(minx))), x1 = std::min(s.width, int(std::ceil(maxx)) + 1);
  int y0 = std::max(0, int(std::floor(miny))), y1 = std::min(s.height, int(std::ceil(maxy)) + 1);
  auto inside = [&](double px, double py) {
    bool in = false;
    // Even-odd ray crossing. j trails i, so every edge is tested, including the closing edge from
    // the last point to the first. Edges that do not straddle py, horizontal ones included, are
    // skipped before the division.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      auto [xi, yi] = pts[i];
      auto [xj, yj] = pts[j];
      if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      int n = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) n += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
      if (n) Blend(s, x, y, c, n / 16.0);
    }
}

void Bevel(Surface& s, double x, double y, double w, double h, double r, Argb top, Argb bottom,
           Argb light, Argb shade, double rim) {
  FillRoundRect(s, x, y, w, h, r,
                [=](double, double py) { return Mix(top, bottom, (py - y) / h); });
  // Rim: lit along the top and left, shaded along the bottom and right.
  FillSdf(
      s, Around(x, y, w, h),
      [=](double px, double py) {
        double d = SdRoundBox(px, py, x, y, w, h, r);
        return std::max(d, -d - rim);
      },
      [=](double px, double py) {
        // The light's alpha fades from full at the top-left corner to nothing on the diagonal, and
        // the shade's rises from there to full at the bottom-right. At t = 0.25, light is at half
        // its alpha.
        double t = ((px - x) / w + (py - y) / h) / 2;  // 0 at top-left, 1 at bottom-right
        return t < 0.5 ? WithAlpha(light, A(light) / 255.0 * (1 - 2 * t) * 1.0)
                       : WithAlpha(shade, A(shade) / 255.0 * (2 * t - 1));
      });
}

void Well(Surface& s, double x, double y, double w, double h, double r, Argb inside, Argb rim) {
  FillRoundRect(s, x, y, w, h, r, inside);
  FillSdf(
      s, Around(x, y, w, h),
      [=](double px, double py) {
        double d = SdRoundBox(px, py, x, y, w, h, r);
        return std::max(d, -d - 1.5);
      },
      [=](double px, double py) {
        double t = ((px - x) / w + (py - y) / h) / 2;
        // The split is the reverse of Bevel's: the darker colour takes the top-left half of the
        // rim.
        return t < 0.5 ? Darken(inside, 0.6) : Mix(inside, rim, 0.9);
      });
}

void Blit(Surface& dst, const Surface& src, int x, int y, double opacity) {
  // opacity is passed to Blend as coverage, so parts of src off dst are clipped there.
  for (int j = 0; j < src.height; ++j)
    for (int i = 0; i < src.width; ++i) Blend(dst, x + i, y + j, src.at(i, j), opacity);
}

Surface Crop(const Surface& s, Rect r) {
  // Parts of r outside s stay transparent.
  Surface out(r.w, r.h, 0);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      int sx = r.x + x, sy = r.y + y;
      if (sx >= 0 && sy >= 0 && sx < s.width && sy < s.height) out.at(x, y) = s.at(sx, sy);
    }
  return out;
}

Surface Scale(const Surface& s, int w, int h) {
  Surface out(w, h, 0);
  // Each output pixel averages the block of source pixels it covers, at least one pixel. Halving 4
  // px to 2 px gives fx = 2, so out x = 0 reads source 0 and 1. When enlarging, the one-pixel
  // minimum picks the nearest pixel.
  double fx = double(s.width) / w, fy = double(s.height) / h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sx0 = int(x * fx), sx1 = std::max(sx0 + 1, int((x + 1) * fx));
      int sy0 = int(y * fy), sy1 = std::max(sy0 + 1, int((y + 1) * fy));
      double a = 0, r = 0, g = 0, b = 0;
      int n = 0;
      for (int j = sy0; j < sy1 && j < s.height; ++j)
        for (int i = sx0; i < sx1 && i < s.width; ++i) {
          Argb c = s.at(i, j);
          double ca = A(c) / 255.0;
          // Colour is weighted by alpha, so the colour of transparent pixels does not bleed in.
          // Alpha itself is a plain mean over the block.
          a += ca, r += R(c) * ca, g += G(c) * ca, b += B(c) * ca;
          ++n;
        }
      // A block with no alpha stays fully transparent.
      if (n == 0 || a <= 0) continue;
      out.at(x, y) = Rgba(Round255(r / a), Round255(g / a), Round255(b / a), Round255(a / n * 255));
    }
  return out;
}

Surface Tinted(const Surface& s, Argb c) {
  Surface out(s.width, s.height, 0);
  for (size_t i = 0; i < s.pixels.size(); ++i)
    out.pixels[i] = WithAlpha(c, A(s.pixels[i]) / 255.0 * A(c) / 255.0);
  return out;
}

Surface BoxBlur(const Surface& s, int radius) {
  // Premultiplied, so transparent pixels do not darken the edge.
  auto pass = [radius](const Surface& in, bool horizontal) {
    Surface out(in.width, in.height, 0);
    // One pass serves both directions: n counts along the blur, m across it.
    int n = horizontal ? in.width : in.height, m = horizontal ? in.height : in.width;
    for (int j = 0; j < m; ++j)
      for (int i = 0; i < n; ++i) {
        double a = 0, r = 0, g = 0, b = 0;
        for (int k = i - radius; k <= i + radius; ++k) {
          if (k < 0 || k >= n) continue;
          Argb c = horizontal ? in.at(k, j) : in.at(j, k);
          double ca = A(c);
          a += ca, r += R(c) * ca, g += G(c) * ca, b += B(c) * ca;
        }
        // Alpha is divided by the full window, even at the surface edge, so alpha fades there as
        // if the outside were transparent. Colour is divided by the summed alpha instead.
        double cnt = 2 * radius + 1;
        Argb c =
            a > 0 ? Rgba(Round255(r / a), Round255(g / a), Round255(b / a), Round255(a / cnt)) : 0;
        (horizontal ? out.at(i, j) : out.at(j, i)) = c;
      }
    return out;
  };
  // A horizontal box pass followed by a vertical one.
  return pass(pass(s, true), false);
}

bool SavePng(const Surface& s, const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  bool opaque = std::all_of(s.pixels.begin(), s.pixels.end(), [](Argb c) { return A(c) == 255; });
  // Opaque pictures go out as RGB: a quarter smaller, and nothing to blend.
  SDL_Surface* src =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Argb*>(s.pixels.data()), s.width, s.height, 32,
                                         s.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* out =
      src ? (opaque ? SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGB24, 0) : src) : nullptr;
  bool ok = out && IMG_SavePNG(out, file.string().c_str()) == 0;
  if (!ok) std::fprintf(stderr, "assetgen: cannot write %s: %s\n", file.c_str(), SDL_GetError());
  // out is src itself when no conversion took place, so it is freed only once.
  if (out && out != src) SDL_FreeSurface(out);
  if (src) SDL_FreeSurface(src);
  return ok;
}

// --- text ----------------------------------------------------------------------

namespace {

// SDL_ttf shares one FreeType library between all fonts, so every call into it
// goes through this one lock; the steps draw their captions from several threads.
struct FontBook {
  std::mutex lock;
  std::map<std::pair<int, int>, TTF_Font*> fonts;
  bool ready = false;

  TTF_Font* Get(Font f, int px) {
    // Initialised once under the lock. A failure is printed and not retried; opening fonts will
    // then fail too.
    if (!ready) {
      if (TTF_Init() != 0) std::fprintf(stderr, "assetgen: TTF_Init: %s\n", TTF_GetError());
      ready = true;
    }
    auto key = std::make_pair(int(f), px);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    const char* path =
        f == Font::kDisplayBold ? "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
        : f == Font::kDisplay   ? "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf"
        : f == Font::kSerifBold ? "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"
        : f == Font::kMonoBold  ? "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"
                                : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    TTF_Font* font = TTF_OpenFont(path, px);
    if (!font) std::fprintf(stderr, "assetgen: cannot open font %s: %s\n", path, TTF_GetError());
    // A null font is cached as well, so a missing font file is reported once and not reopened.
    fonts[key] = font;
    return font;
  }
};

FontBook& Fonts() {
  static FontBook book;
  return book;
}

}  // namespace

Surface TextInk(const std::string& text, Font font, int px, Argb c) {
  if (text.empty()) return Surface();
  Surface raw;
  {
    FontBook& book = Fonts();
    std::lock_guard<std::mutex> hold(book.lock);
    TTF_Font* f = book.Get(font, px);
    if (!f) return Surface();
    // Rendered in white so that Tinted can recolour it from alpha alone.
    SDL_Surface* t = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!t) return Surface();
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(t, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(t);
    if (!conv) return Surface();
    raw = Surface(conv->w, conv->h, 0);
    // Copied row by row through pitch, which can be wider than w × 4 bytes.
    for (int y = 0; y < conv->h; ++y) {
      auto* row = reinterpret_cast<const Argb*>(static_cast<const std::uint8_t*>(conv->pixels) +
                                                size_t(y) * conv->pitch);
      for (int x = 0; x < conv->w; ++x) raw.at(x, y) = row[x];
    }
    SDL_FreeSurface(conv);
  }
  int x0 = raw.width, y0 = raw.height, x1 = -1, y1 = -1;
  for (int y = 0; y < raw.height; ++y)
    for (int x = 0; x < raw.width; ++x)
      if (A(raw.at(x, y)) > 8) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return Surface();
  // The result is cropped to the ink, so its height follows the letters, not the font's line
  // height.
  return Tinted(Crop(raw, {x0, y0, x1 - x0 + 1, y1 - y0 + 1}), c);
}

void TextCentered(Surface& s, const std::string& text, const TextStyle& st, double cx, double cy) {
  Surface ink = TextInk(text, st.font, st.px, st.fill);
  if (ink.width == 0) return;
  // The ink box is centred on (cx, cy) and rounded to whole pixels.
  int x = int(std::lround(cx - ink.width / 2.0)), y = int(std::lround(cy - ink.height / 2.0));
  if (st.outline) {
    Surface o = Tinted(ink, st.outline);
    // The outline is the ink tinted and drawn at the eight one-pixel offsets, beneath the text.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx || dy) Blit(s, o, x + dx, y + dy);
  }
  if (st.shadow) Blit(s, Tinted(ink, st.shadow), x + st.shadow_dx, y + st.shadow_dy);
  Blit(s, ink, x, y);
}

int FitPx(const std::string& text, Font font, int max_px, int width) {
  // Tries sizes from max_px downward and renders the text for each try. It returns 6 even when the
  // text is still too wide at that size.
  for (int px = max_px; px > 6; --px)
    if (TextInk(text, font, px, 0xFFFFFFFFu).width <= width) return px;
  return 6;
}

// --- noise -----------------------------------------------------------------------

std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  std::uint32_t h =
      a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

double Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // Keeps the low 24 bits and divides by 2^24, giving values in [0, 1), never 1.
  return (Hash(a, b, c) & 0xFFFFFF) / double(0x1000000);
}

double ValueNoise(double x, double y, std::uint32_t seed) {
  double fx = std::floor(x), fy = std::floor(y);
  // Going through int64 lets negative coordinates wrap to uint32 without a direct conversion from
  // a negative double.
  auto ix = std::uint32_t(std::int64_t(fx)), iy = std::uint32_t(std::int64_t(fy));
  double tx = x - fx, ty = y - fy;
  // The smoothstep curve makes the slope zero at lattice points, so no creases show along them.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  double a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
  double c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
  // Interpolates bilinearly between the hashes of the four surrounding lattice corners.
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double Fbm(double x, double y, std::uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave uses its own seed, about double the frequency and half the amplitude. Dividing
    // by norm keeps the sum in 0..1: three octaves give norm = 0.875.
    sum += amp * ValueNoise(x, y, seed + 131u * i);
    norm += amp;
    x = x * 2.03 + 17.1;
    y = y * 2.03 - 9.7;
    amp *= 0.5;
  }
  return sum / norm;
}

void ParallelFor(int count, const std::function<void(int)>& body) {
  // At least one thread, even when hardware_concurrency() returns 0, and at most 8, never more
  // than count. A count of 0 or 1 runs on the calling thread.
  int threads = int(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
  threads = std::min(threads, count);
  if (threads <= 1) {
    for (int i = 0; i < count; ++i) body(i);
    return;
  }
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      // Indices are claimed one at a time, so body runs on several threads at once with distinct
      // i. It may touch only state that belongs to its index or is guarded.
      for (int i = next++; i < count; i = next++) body(i);
    });
  for (auto& th : pool) th.join();
}

}  // namespace art
