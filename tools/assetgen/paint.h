// A small painting library for the generated art: ARGB surfaces with
// anti-aliased shapes (signed distances), gradients, polygons, text through
// SDL_ttf and PNG output. Everything is deterministic: no clock, no global
// random state, so two runs write the same bytes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/picture.h"

namespace art {

using ui::Argb;
using ui::Surface;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

constexpr Argb Rgba(int r, int g, int b, int a) {
  return (static_cast<Argb>(a & 255) << 24) | (static_cast<Argb>(r & 255) << 16) |
         (static_cast<Argb>(g & 255) << 8) | static_cast<Argb>(b & 255);
}
constexpr Argb Hex(std::uint32_t rgb) {
  return 0xFF000000u | rgb;
}
constexpr int A(Argb c) {
  return int(c >> 24);
}
constexpr int R(Argb c) {
  return int((c >> 16) & 255);
}
constexpr int G(Argb c) {
  return int((c >> 8) & 255);
}
constexpr int B(Argb c) {
  return int(c & 255);
}

Argb Mix(Argb a, Argb b, double t);  // t = 0 gives a, 1 gives b; alpha too
inline Argb Lighten(Argb c, double t) {
  return Mix(c, (c & 0xFF000000u) | 0xFFFFFFu, t);
}
inline Argb Darken(Argb c, double t) {
  return Mix(c, c & 0xFF000000u, t);
}
inline Argb WithAlpha(Argb c, double a) {
  return (c & 0xFFFFFFu) | (static_cast<Argb>(std::lround(std::clamp(a, 0.0, 1.0) * 255)) << 24);
}
Argb Desaturate(Argb c, double t);  // t = 1: grey of the same lightness
double Luma(Argb c);                // 0..1

// Source-over of colour c scaled by coverage onto pixel (x, y); outside is ignored.
void Blend(Surface& s, int x, int y, Argb c, double coverage = 1.0);
void Fill(Surface& s, Argb c);  // replaces every pixel
void FillRect(Surface& s, Rect r, Argb c);
void GradientRect(Surface& s, Rect r, Argb top, Argb bottom);  // blended, vertical

// Signed distances in pixel coordinates (pixel centres at +0.5): negative inside.
double SdCircle(double x, double y, double cx, double cy, double r);
double SdRoundBox(double x, double y, double bx, double by, double bw, double bh, double r);
double SdCapsule(double x, double y, double ax, double ay, double bx, double by, double r);

using Sdf = std::function<double(double, double)>;
using Paint = std::function<Argb(double, double)>;
// Coverage from the distance (one pixel of anti-aliasing) times the paint's colour.
void FillSdf(Surface& s, Rect bounds, const Sdf& sdf, const Paint& paint);
void FillSdf(Surface& s, Rect bounds, const Sdf& sdf, Argb c);

void FillCircle(Surface& s, double cx, double cy, double r, Argb c);
void StrokeCircle(Surface& s, double cx, double cy, double r, double width, Argb c);
void FillRoundRect(Surface& s, double x, double y, double w, double h, double r, Argb c);
void FillRoundRect(Surface& s, double x, double y, double w, double h, double r, const Paint& p);
void StrokeRoundRect(Surface& s, double x, double y, double w, double h, double r, double width,
                     Argb c);
void Line(Surface& s, double ax, double ay, double bx, double by, double width, Argb c);

using Points = std::vector<std::pair<double, double>>;
void FillPolygon(Surface& s, const Points& pts, Argb c);  // even-odd, 4 x 4 samples a pixel

// A vertical gradient in a rounded box with a lit top-left and a shaded
// bottom-right rim: the raised look of buttons, plates and tile faces.
void Bevel(Surface& s, double x, double y, double w, double h, double r, Argb top, Argb bottom,
           Argb light, Argb shade, double rim);
// The same the other way round: a slot pressed into its surface.
void Well(Surface& s, double x, double y, double w, double h, double r, Argb inside, Argb rim);

void Blit(Surface& dst, const Surface& src, int x, int y, double opacity = 1.0);
Surface Crop(const Surface& s, Rect r);         // parts outside the source are transparent
Surface Scale(const Surface& s, int w, int h);  // area average, for shrinking
Surface Tinted(const Surface& s, Argb c);       // the alpha of s in colour c
Surface BoxBlur(const Surface& s, int radius);  // two passes: soft glows and shadows

// Writes a PNG (creating the folders); false after a message on standard error.
bool SavePng(const Surface& s, const std::filesystem::path& file);

// --- text -------------------------------------------------------------------
// Tile sets pick the serif and the monospaced faces for their numerals (all
// from fonts-comic-neue and fonts-dejavu-core).
enum class Font { kDisplayBold, kDisplay, kSansBold, kSerifBold, kMonoBold };

// The text as an alpha mask in colour c, trimmed to the ink (so captions
// centre by what the eye sees, not by the font's line box).
Surface TextInk(const std::string& text, Font font, int px, Argb c);

struct TextStyle {
  Font font = Font::kDisplayBold;
  int px = 14;
  Argb fill = 0xFFFFFFFFu;
  Argb shadow = 0;  // 0: none
  int shadow_dx = 1, shadow_dy = 1;
  Argb outline = 0;  // 0: none; one pixel all round
};
// Centres the ink of one line in the rectangle (at its middle, or by the given offsets).
void TextCentered(Surface& s, const std::string& text, const TextStyle& st, double cx, double cy);
// The largest size from max_px down that fits the width.
int FitPx(const std::string& text, Font font, int max_px, int width);

// --- noise and helpers ---------------------------------------------------------
std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c);
double Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t c);
double ValueNoise(double x, double y, std::uint32_t seed);          // 0..1, smooth
double Fbm(double x, double y, std::uint32_t seed, int octaves);    // 0..1
void ParallelFor(int count, const std::function<void(int)>& body);  // items in any order

}  // namespace art
