/*
 * Paints the 36 board backgrounds. DrawBackground asks Weights for one pattern weight per pixel,
 * which comes from PatternAt; PatternAt picks one of the pattern functions by the style's Pattern.
 * Weights samples the smooth patterns on a half-size grid and blends them up to full size. Each
 * pixel then moves from the style's base colour towards its deep colour by the shared Vignette
 * table, and from there towards the accent by at most 0.55 of the weight. The seed mixes in the
 * background's number, so styles that share a pattern get different jitter.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "background_art.h"

namespace art {

namespace {

// Builds a style from three packed colour literals, each passed through Hex.
BackgroundStyle Style(std::string name, Pattern p, std::uint32_t base, std::uint32_t deep,
                      std::uint32_t accent) {
  return {std::move(name), p, Hex(base), Hex(deep), Hex(accent)};
}

// Smoothstep: 0 at e0, 1 at e1, cubic in between. With e0 > e1 it runs backwards, which the disc
// patterns use to get 1 inside and 0 outside; for example Smooth(23, 17, 20) gives t = 0.5 and so
// 0.5.
double Smooth(double e0, double e1, double x) {
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Coverage of a line of the given width at distance d from its middle.
double LineCover(double d, double width) {
  // Full coverage within width/2 of the middle, then falling to 0 over one more pixel: width 1.6
  // gives 1 up to d = 0.3 and 0 from d = 1.3.
  return std::clamp(width / 2 + 0.5 - std::abs(d), 0.0, 1.0);
}

constexpr double kTau = 2 * std::numbers::pi;

// Ring centres sit on rows r/2 = 17 px apart, odd rows shifted by r, columns 2r = 68 px apart;
// rings inside a fan are step ≈ 7.6 px apart.
double Scales(double x, double y) {
  // Overlapping fans of rings, row after row; a later row covers the one above.
  const double r = 34, step = r / 4.5;
  // Rows are scanned from three below the point upwards, so the first disc found to hold the point
  // is the lowest one and hides those above; the seven rows cover every centre within r of y.
  int jmax = int(std::floor(y / (r / 2))) + 3;
  for (int j = jmax; j >= jmax - 6; --j) {
    double cy = j * r / 2;
    double off = (j & 1) ? r : 0;
    // In one row only the two columns around the point can hold a disc of radius 34 that reaches
    // it, since columns are 68 px apart.
    int i0 = int(std::floor((x - off) / (2 * r)));
    for (int i = i0; i <= i0 + 1; ++i) {
      double cx = i * 2 * r + off;
      double d = std::hypot(x - cx, y - cy);
      if (d > r) continue;
      // f is the distance past the last ring inside the disc; min(f, step - f) is the distance to
      // the nearer ring.
      double f = std::fmod(d, step);
      return LineCover(std::min(f, step - f), 1.6);
    }
  }
  return 0;
}

double Lattice(double x, double y) {
  const double s = 46;
  // Adding 1000 cells keeps fmod's argument positive, so fx and fy stay in [0, s) for any
  // coordinate above -46000.
  double fx = std::fmod(x + 1000 * s, s), fy = std::fmod(y + 1000 * s, s);
  // The grid lines run through the middle of each 46-px cell.
  double w = std::max(LineCover(fx - s / 2, 3), LineCover(fy - s / 2, 3));
  // A small square at every crossing, and a short bar across each cell.
  double dx = std::abs(fx - s / 2), dy = std::abs(fy - s / 2);
  // The crossing square is an outline at Chebyshev distance 8 from the crossing, kept only where
  // that distance is under 10.
  w = std::max(w, LineCover(std::max(dx, dy) - 8, 2) * (std::max(dx, dy) < 10 ? 1 : 0));
  // Cells alternate like a checkerboard: odd cells get a horizontal bar on their cell edge (fy
  // near 0), even cells a vertical one (fx near 0), each kept more than 10 px from the grid lines
  // and drawn at 0.7.
  int cell = (int(std::floor(x / s)) + int(std::floor(y / s))) & 1;
  if (cell)
    w = std::max(w, LineCover(fy, 2) * (dx > 10 ? 1 : 0) * 0.7);
  else
    w = std::max(w, LineCover(fx, 2) * (dy > 10 ? 1 : 0) * 0.7);
  return w;
}

// One wave centre per 230-px cell, jittered by Hash01 of the cell; each centre in the 3 x 3 cells
// around the point adds rings of period 2π·7.5 ≈ 47 px that fade by a factor e every 110 px, and
// the sum is clamped.
double Ripples(double x, double y, std::uint32_t seed) {
  const double g = 230;
  int gx = int(std::floor(x / g)), gy = int(std::floor(y / g));
  double w = 0;
  for (int j = gy - 1; j <= gy + 1; ++j)
    for (int i = gx - 1; i <= gx + 1; ++i) {
      double cx = (i + Hash01(i, j, seed)) * g, cy = (j + Hash01(i, j, seed + 1)) * g;
      double d = std::hypot(x - cx, y - cy);
      double fade = std::exp(-d / 110);
      w += fade * (0.5 + 0.5 * std::cos(d / 7.5));
    }
  return std::clamp(w, 0.0, 1.0);
}

// Discs on a jittered 96-px grid with radius 14 + 30·Hash01 and level 0.35 + 0.65·Hash01; each
// fades over 6 px at its rim and rises from 0.75 at its centre to 1 at the rim. Overlaps add, then
// clamp.
double Bokeh(double x, double y, std::uint32_t seed) {
  const double g = 96;
  int gx = int(std::floor(x / g)), gy = int(std::floor(y / g));
  double w = 0;
  for (int j = gy - 1; j <= gy + 1; ++j)
    for (int i = gx - 1; i <= gx + 1; ++i) {
      double cx = (i + Hash01(i, j, seed)) * g, cy = (j + Hash01(i, j, seed + 1)) * g;
      double r = 14 + 30 * Hash01(i, j, seed + 2);
      double level = 0.35 + 0.65 * Hash01(i, j, seed + 3);
      double d = std::hypot(x - cx, y - cy);
      double disc = Smooth(r + 3, r - 3, d) * (0.75 + 0.25 * d / r);
      w += disc * level * 0.8;
    }
  return std::clamp(w, 0.0, 1.0);
}

double Honey(double x, double y) {
  const double s = 26;  // hexagon radius
  // Axial rounding of a pointy hexagon grid, then the distance to the cell's edge.
  double q = (std::sqrt(3.0) / 3 * x - y / 3) / s, r = (2.0 / 3 * y) / s;
  double cx = q, cz = r, cy = -q - r;
  double rx = std::round(cx), ry = std::round(cy), rz = std::round(cz);
  double dx = std::abs(rx - cx), dy = std::abs(ry - cy), dz = std::abs(rz - cz);
  if (dx > dy && dx > dz)
    rx = -ry - rz;
  else if (dy > dz)
    ry = -rx - rz;
  else
    rz = -rx - ry;
  // Converts the rounded axial cell back to the pixel centre of its hexagon.
  double hx = s * std::sqrt(3.0) * (rx + rz / 2), hy = s * 1.5 * rz;
  double px = std::abs(x - hx), py = std::abs(y - hy);
  // In the folded quadrant this is the hexagon's distance function; it equals the apothem inner =
  // s·√3/2 ≈ 22.5 on every side, so LineCover draws a 2.2-px line there and gives 0 at the centre.
  double edge = std::max(px, px / 2 + py * std::sqrt(3.0) / 2);  // pointy-top sides
  double inner = s * std::sqrt(3.0) / 2;
  return LineCover(edge - inner, 2.2);
}

// A 9-px cell holds a star only when its first hash is at most 0.085; the radius 0.5 + 1.1·h³
// keeps most stars tiny, and the brightest nearby star wins instead of summing.
double Stars(double x, double y, std::uint32_t seed) {
  const int c = 9;
  int gx = int(std::floor(x / c)), gy = int(std::floor(y / c));
  double w = 0;
  for (int j = gy - 1; j <= gy + 1; ++j)
    for (int i = gx - 1; i <= gx + 1; ++i) {
      if (Hash01(i, j, seed) > 0.085) continue;
      double sx = (i + Hash01(i, j, seed + 1)) * c, sy = (j + Hash01(i, j, seed + 2)) * c;
      double r = 0.5 + 1.1 * std::pow(Hash01(i, j, seed + 3), 3);
      double b = 0.35 + 0.65 * Hash01(i, j, seed + 4);
      w = std::max(w, b * Smooth(r + 0.9, r - 0.4, std::hypot(x - sx, y - sy)));
    }
  return w;
}

// Returns the raw weight at a point; DrawBackground clamps it to [0, 1], and the factors here set
// each pattern's strength.
double PatternAt(const BackgroundStyle& st, double x, double y, std::uint32_t seed) {
  switch (st.pattern) {
    case Pattern::kFelt:
      return Fbm(x / 110, y / 110, seed, 4);
    case Pattern::kScales:
      return Scales(x, y) * 0.55;
    case Pattern::kClouds:
      return Smooth(0.35, 0.75, Fbm(x / 170, y / 140, seed, 5));
    case Pattern::kLattice:
      return Lattice(x, y) * 0.45;
    case Pattern::kRipples:
      return Ripples(x, y, seed) * 0.5;
    case Pattern::kBokeh:
      return Bokeh(x, y, seed) * 0.45;
    case Pattern::kStripes: {
      // v runs along the diagonal x + y with an 84-px period; the soft band switches where v
      // crosses 0, and asin turns v back into a distance from the nearest crossing, so a thin line
      // marks each band edge.
      double v = std::sin((x + y) * kTau / 84);
      return 0.22 * Smooth(-0.3, 0.3, v) +
             0.25 * LineCover(std::asin(std::clamp(v, -1.0, 1.0)) * 84 / kTau, 1.6);
    }
    case Pattern::kHoney:
      return Honey(x, y) * 0.4;
    case Pattern::kStars:
      return Stars(x, y, seed) + 0.12 * Smooth(0.5, 0.8, Fbm(x / 220, y / 90, seed + 5, 4));
    case Pattern::kSilk:
      // Diagonal sine bands whose phase is pushed by 6 times Fbm; the result spans 0 to 1.
      return 0.5 + 0.5 * std::sin(x * 0.018 + y * 0.006 + 6 * Fbm(x / 320, y / 260, seed, 3));
    case Pattern::kChecks: {
      // Soft bands with a 64-px period in x and in y; where both are on, the weight reaches 0.44.
      auto band = [](double v) { return Smooth(-0.15, 0.15, std::sin(v * kTau / 64)); };
      return 0.22 * (band(x) + band(y));
    }
    case Pattern::kDots: {
      const double s = 34;
      // Rows are 34 px apart and odd rows shift by half a spacing; each dot is full out to 5 px,
      // gone from 6 px, at weight 0.5.
      double row = std::floor(y / s);
      double ox = std::fmod(row, 2) != 0 ? s / 2 : 0;
      double fx = std::fmod(x + ox + 1000 * s, s) - s / 2, fy = std::fmod(y, s) - s / 2;
      return 0.5 * std::clamp(5.5 + 0.5 - std::hypot(fx, fy), 0.0, 1.0);
    }
  }
  return 0;
}

}  // namespace

// Thirty-six styles in which the twelve patterns repeat three times in enum order, so background b
// uses pattern (b - 1) mod 12; built once on the first call.
const std::array<BackgroundStyle, 36>& BackgroundStyles() {
  using P = Pattern;
  static const std::array<BackgroundStyle, 36> styles = {
      Style("Jade Felt", P::kFelt, 0x2F6E52, 0x143726, 0x4E9474),
      Style("Indigo Waves", P::kScales, 0x2C3A6E, 0x121838, 0x6678C0),
      Style("Storm Clouds", P::kClouds, 0x4C5C70, 0x1E2632, 0x8898AE),
      Style("Red Lattice", P::kLattice, 0x7A2C24, 0x3A110C, 0xC0603E),
      Style("Pond Ripples", P::kRipples, 0x2A5E6E, 0x0E2C36, 0x5A9AAA),
      Style("Lantern Glow", P::kBokeh, 0x5A2E1E, 0x24100A, 0xE09A44),
      Style("Olive Stripes", P::kStripes, 0x5C6036, 0x2A2C16, 0x8A8E52),
      Style("Amber Comb", P::kHoney, 0x7A5622, 0x3A280C, 0xC89A40),
      Style("Midnight Sky", P::kStars, 0x1C274E, 0x070B1C, 0xEEF2FF),
      Style("Rose Silk", P::kSilk, 0x7C3C4C, 0x3A1822, 0xAA6478),
      Style("Tea Checks", P::kChecks, 0x5C4C3A, 0x2A2118, 0x8A7458),
      Style("Charcoal Dots", P::kDots, 0x3C3C42, 0x18181C, 0x6A6A72),
      Style("Burgundy Felt", P::kFelt, 0x6E2C38, 0x341218, 0x904A58),
      Style("Teal Waves", P::kScales, 0x1F5E64, 0x0C2C30, 0x4E9EA4),
      Style("Dusk Clouds", P::kClouds, 0x6A4C70, 0x2A1C38, 0xB890B0),
      Style("Sandal Lattice", P::kLattice, 0x806040, 0x3E2C18, 0xB8946A),
      Style("Jade Ripples", P::kRipples, 0x2C6C4E, 0x10382A, 0x58A47E),
      Style("Firefly Night", P::kBokeh, 0x1E302C, 0x0A1412, 0xB4E070),
      Style("Navy Stripes", P::kStripes, 0x26365C, 0x0E182E, 0x44609A),
      Style("Steel Comb", P::kHoney, 0x46525C, 0x1E252C, 0x7A8894),
      Style("Violet Sky", P::kStars, 0x3C2660, 0x160A28, 0xF4E6FF),
      Style("Ocean Silk", P::kSilk, 0x1E4C6E, 0x0A2034, 0x4684B0),
      Style("Sage Checks", P::kChecks, 0x4E5E4C, 0x232C22, 0x748C70),
      Style("Sky Dots", P::kDots, 0x3C5E80, 0x1A2C40, 0x7294B6),
      Style("Slate Felt", P::kFelt, 0x4A5664, 0x222A34, 0x6A7888),
      Style("Plum Waves", P::kScales, 0x5A2E60, 0x2A122E, 0x9A66B0),
      Style("Moss Clouds", P::kClouds, 0x4C6236, 0x1E2C14, 0x84A05A),
      Style("Ink Lattice", P::kLattice, 0x303642, 0x12161C, 0x5A6880),
      Style("Moon Ripples", P::kRipples, 0x3A3F5E, 0x181A2C, 0x7078AC),
      Style("City Lights", P::kBokeh, 0x2A2A4A, 0x0E0E1E, 0x8A9AE0),
      Style("Cocoa Stripes", P::kStripes, 0x5C4030, 0x2A1C12, 0x86644C),
      Style("Forest Comb", P::kHoney, 0x305432, 0x122814, 0x5A8C5A),
      Style("Aurora Sky", P::kStars, 0x163E44, 0x061A1E, 0xB0FFDA),
      Style("Gold Silk", P::kSilk, 0x7A6628, 0x363010, 0xB49C50),
      Style("Cherry Checks", P::kChecks, 0x6C2C32, 0x321216, 0x94464E),
      Style("Coral Dots", P::kDots, 0x8A4C40, 0x42201A, 0xB87262),
  };
  return styles;
}

namespace {

// Smooth patterns are worked out on a half-size grid and blended up: a quarter
// of the work, and nothing a viewer could tell apart.
bool Smooth(Pattern p) {
  // An overload of Smooth chosen by its Pattern argument; the line patterns such as lattice and
  // scales are left out and sampled at full size.
  return p == Pattern::kFelt || p == Pattern::kClouds || p == Pattern::kRipples ||
         p == Pattern::kBokeh || p == Pattern::kSilk;
}

// One weight per board pixel, row-major, sampled at pixel centres.
std::vector<float> Weights(const BackgroundStyle& st, std::uint32_t seed) {
  std::vector<float> w(size_t(kBoardW) * kBoardH);
  if (!Smooth(st.pattern)) {
    for (int y = 0; y < kBoardH; ++y)
      for (int x = 0; x < kBoardW; ++x)
        w[size_t(y) * kBoardW + x] = float(PatternAt(st, x + 0.5, y + 0.5, seed));
    return w;
  }
  // The half grid samples the full-size points (2x + 1, 2y + 1); the two spare columns and rows
  // keep ix + 1 and iy + 1 inside it: the last pixel, x = 751, maps to fx = 375.25, so ix + 1 =
  // 376 < 378 = hw.
  const int hw = kBoardW / 2 + 2, hh = kBoardH / 2 + 2;
  std::vector<float> half(size_t(hw) * hh);
  for (int y = 0; y < hh; ++y)
    for (int x = 0; x < hw; ++x)
      half[size_t(y) * hw + x] = float(PatternAt(st, 2 * x + 1.0, 2 * y + 1.0, seed));
  for (int y = 0; y < kBoardH; ++y)
    for (int x = 0; x < kBoardW; ++x) {
      // Maps the pixel centre into half-grid units; x = 0 gives fx = -0.25, which the max and the
      // clamp turn into the first sample with tx = 0.
      double fx = (x + 0.5 - 1.0) / 2, fy = (y + 0.5 - 1.0) / 2;
      int ix = std::max(0, int(std::floor(fx))), iy = std::max(0, int(std::floor(fy)));
      double tx = std::clamp(fx - ix, 0.0, 1.0), ty = std::clamp(fy - iy, 0.0, 1.0);
      auto at = [&](int i, int j) { return half[size_t(j) * hw + i]; };
      // Bilinear blend of the four neighbouring half-grid samples.
      double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
      double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
      w[size_t(y) * kBoardW + x] = float(top + (bottom - top) * ty);
    }
  return w;
}

// A soft light in the middle, darker towards the frame: the eye rests on the tiles.
const std::vector<float>& Vignette() {
  // Shared by all backgrounds and built once: 0 at the centre, rising with distance to the power
  // 1.6, where horizontal distance is shrunk by 0.85 so the sides darken less; the corners reach
  // about 0.71.
  static const std::vector<float> table = [] {
    std::vector<float> v(size_t(kBoardW) * kBoardH);
    const double cx = kBoardW / 2.0, cy = kBoardH / 2.0, reach = std::hypot(cx, cy);
    for (int y = 0; y < kBoardH; ++y)
      for (int x = 0; x < kBoardW; ++x)
        v[size_t(y) * kBoardW + x] =
            float(std::pow(std::hypot((x - cx) * 0.85, y - cy) / reach, 1.6) * 0.85);
    return v;
  }();
  return table;
}

// Channel-wise mix with rounding, always opaque: t = 0 gives a, t = 1 gives b.
Argb Lerp(Argb a, Argb b, float t) {
  auto ch = [t](int x, int y) { return int(x + (y - x) * t + 0.5f); };
  return Rgba(ch(R(a), R(b)), ch(G(a), G(b)), ch(B(a), B(b)), 255);
}

}  // namespace

// The vignette first darkens base towards deep; the clamped weight then pulls towards the accent
// by at most 0.55.
Surface DrawBackground(const BackgroundStyle& st, int number) {
  Surface s(kBoardW, kBoardH, 0);
  const std::vector<float> w = Weights(st, Hash(std::uint32_t(number), 0xB6u, 3u));
  const std::vector<float>& v = Vignette();
  for (size_t i = 0; i < s.pixels.size(); ++i)
    s.pixels[i] =
        Lerp(Lerp(st.base, st.deep, v[i]), st.accent, std::clamp(w[i], 0.0f, 1.0f) * 0.55f);
  return s;
}

Surface BackgroundThumb(const Surface& bg) {
  int side = std::min(bg.width, bg.height);
  // Crops the centred square of the shorter side, then scales it to 60 x 60: a 752 x 482 board
  // gives a 482-px square starting at x = 135.
  return Scale(Crop(bg, {(bg.width - side) / 2, (bg.height - side) / 2, side, side}), 60, 60);
}

}  // namespace art
