#include <cmath>
#include <numbers>

#include "core/startup_tables.h"
#include "tile_art.h"

namespace art {

namespace {

// The face: a rounded square raised above its left and bottom edge, so that a
// tile one layer up (6 pixels right and up) seems to stand on the one below.
constexpr double kFx = kDepth, kFy = 0, kFw = kTile - kDepth, kFh = kTile - kDepth, kFr = 5;
constexpr double kCx = kFx + kFw / 2, kCy = kFy + kFh / 2;

bool DarkFace(const TileStyle& st) {
  return Luma(Mix(st.face_top, st.face_bottom, 0.5)) < 0.45;
}

std::uint32_t Seed(const std::string& name, int face) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ std::uint8_t(c)) * 16777619u;
  return Hash(h, std::uint32_t(face), 7u);
}

// Texture as a lightness change (-1..1 scaled by the caller) at a face pixel.
double TextureAt(Texture t, double x, double y, std::uint32_t seed) {
  switch (t) {
    case Texture::kPlain:
      return 0;
    case Texture::kGrain: {
      double n = Fbm(x * 0.04, y * 0.25, seed, 3);
      double v = std::sin((x * 0.22 + n * 9) * 1.3);
      return -0.10 * std::pow(std::abs(v), 6) + 0.03 * (n - 0.5);
    }
    case Texture::kMarble: {
      double n = Fbm(x * 0.05, y * 0.05, seed, 4);
      double v = std::abs(std::sin(x * 0.06 + y * 0.09 + n * 7));
      return v < 0.1 ? -0.26 * (1 - v / 0.1) : 0.02 * (n - 0.5);
    }
    case Texture::kFibre: {
      double n = Hash01(std::uint32_t(x), std::uint32_t(y), seed) - 0.5;
      double f = Fbm(x * 0.5, y * 0.08, seed + 3, 2);
      return 0.035 * n + (f > 0.72 ? -0.05 : 0);
    }
    case Texture::kGloss:
      return 0;  // painted as a highlight over the face instead
    case Texture::kSpeckle: {
      double h = Hash01(std::uint32_t(x), std::uint32_t(y), seed);
      double n = Fbm(x * 0.12, y * 0.12, seed, 2);
      return (h > 0.94 ? 0.12 : h < 0.05 ? -0.10 : 0) + 0.05 * (n - 0.5);
    }
    case Texture::kStalks: {
      double n = ValueNoise(x * 0.9, y * 0.05, seed);
      return 0.06 * (n - 0.5) - (std::fmod(x + 60, 13.0) < 1.0 ? 0.04 : 0);
    }
    case Texture::kFrost: {
      double n = Fbm(x * 0.15, y * 0.15, seed, 3);
      return n > 0.6 ? 0.16 : -0.04 * n;
    }
    case Texture::kBrushed: {
      double n = ValueNoise(x * 0.04, y * 1.7, seed) + 0.5 * ValueNoise(x * 0.1, y * 3.1, seed + 1);
      return 0.12 * (n / 1.5 - 0.5);
    }
    case Texture::kPearl:
      return 0.04 * (Fbm(x * 0.05, y * 0.05, seed, 3) - 0.5);
  }
  return 0;
}

Argb Shade(Argb c, double v) {
  return v >= 0 ? Lighten(c, v) : Darken(c, -v);
}

void DrawBase(Surface& s, const TileStyle& st, TileState state, std::uint32_t seed) {
  bool dark = DarkFace(st);
  Argb side_far = Darken(st.side, 0.45);
  Fill(s, Darken(st.side, 0.6));
  for (int t = kDepth; t >= 1; --t)
    FillRoundRect(s, kFx - t, kFy + t, kFw, kFh, kFr, Mix(st.side, side_far, double(t) / kDepth));

  Argb top = st.face_top, bottom = st.face_bottom;
  if (state == TileState::kHover) {
    // Light faces glow warm (white on ivory would hardly show); dark ones lighten.
    top = dark ? Lighten(top, 0.22) : Mix(Lighten(top, 0.3), Hex(0xFFF0A0), 0.45);
    bottom = dark ? Lighten(bottom, 0.22) : Mix(Lighten(bottom, 0.3), Hex(0xFFE680), 0.45);
  } else if (state == TileState::kSelected) {
    top = Mix(top, st.select, 0.22);
    bottom = Mix(bottom, st.select, 0.30);
  }
  FillRoundRect(s, kFx, kFy, kFw, kFh, kFr, [&](double x, double y) {
    Argb c = Mix(top, bottom, (y - kFy) / kFh);
    if (st.texture == Texture::kPearl) {
      double n = Fbm(x * 0.04, y * 0.04, seed + 9, 3);
      c = Mix(c, n > 0.5 ? Hex(0xFFD8EC) : Hex(0xD4F0FF), std::min(1.0, std::abs(n - 0.5) * 1.6));
    }
    return Shade(c, TextureAt(st.texture, x, y, seed));
  });
  if (st.texture == Texture::kGloss) {
    // A glassy sheen over the upper left of the face.
    FillSdf(
        s, {int(kFx), 0, int(kFw), int(kFh)},
        [](double x, double y) {
          double d = SdRoundBox(x, y, kFx + 2, kFy + 2, kFw - 4, kFh - 4, kFr - 1);
          double band = (x - kFx) * 0.55 + (y - kFy) - 24;
          return std::max(d, band);
        },
        WithAlpha(0xFFFFFFFFu, dark ? 0.10 : 0.35));
  }
  // Rim: light along the top and left, shade along the bottom and right.
  FillSdf(
      s, {0, 0, kTile, kTile},
      [](double x, double y) {
        double d = SdRoundBox(x, y, kFx, kFy, kFw, kFh, kFr);
        return std::max(d, -d - 1.6);
      },
      [&](double x, double y) {
        double t = ((x - kFx) / kFw + (y - kFy) / kFh) / 2;
        return t < 0.5 ? WithAlpha(0xFFFFFFFFu, (dark ? 0.30 : 0.85) * (1 - 2 * t))
                       : WithAlpha(0xFF000000u, (dark ? 0.5 : 0.28) * (2 * t - 1));
      });
  if (st.inner_line)
    StrokeRoundRect(s, kFx + 3.5, kFy + 3.5, kFw - 7, kFh - 7, kFr - 2, 1.2, st.inner_line);
  if (state == TileState::kHover) {
    Argb glow = dark ? Hex(0xFFF0A0) : Hex(0xFFC830);
    StrokeRoundRect(s, kFx + 1, kFy + 1, kFw - 2, kFh - 2, kFr - 1, 2.6, WithAlpha(glow, 1.0));
    StrokeRoundRect(s, kFx + 3, kFy + 3, kFw - 6, kFh - 6, kFr - 2, 2.0, WithAlpha(glow, 0.35));
  }
}

void DrawSelectionFrame(Surface& s, const TileStyle& st) {
  StrokeRoundRect(s, kFx, kFy, kFw, kFh, kFr, 3.4, st.select);
  StrokeRoundRect(s, kFx + 3.4, kFy + 3.4, kFw - 6.8, kFh - 6.8, kFr - 2, 1.0,
                  WithAlpha(Darken(st.select, 0.5), 0.8));
  // A small corner flag keeps the selection plain even on a busy face.
  FillPolygon(s, {{kFx + kFw - 14, kFy}, {kFx + kFw, kFy}, {kFx + kFw, kFy + 14}}, st.select);
}

// --- the inks ------------------------------------------------------------------

struct Inks {
  Argb red, green, blue, dark, light, gold;
};

Inks InksOf(const TileStyle& st) {
  bool dark = DarkFace(st);
  return {st.red,
          st.green,
          st.blue,
          st.dark,
          dark ? Mix(st.face_top, 0xFF000000u, 0.3) : Hex(0xFFFDF4),
          dark ? Hex(0xFFD24A) : Hex(0xD89A10)};
}

void Coin(Surface& s, double x, double y, double r, Argb c, const Inks& k) {
  FillCircle(s, x, y, r, c);
  StrokeCircle(s, x, y, r * 0.62, std::max(1.0, r * 0.2), k.light);
  FillCircle(s, x, y, r * 0.26, k.light);
}

void Dots(Surface& s, int n, const Inks& k) {
  if (n == 1) {
    FillCircle(s, kCx, kCy, 19, k.green);
    StrokeCircle(s, kCx, kCy, 15.5, 2.2, k.light);
    FillCircle(s, kCx, kCy, 12, k.red);
    StrokeCircle(s, kCx, kCy, 8, 2, k.light);
    FillCircle(s, kCx, kCy, 5, k.blue);
    for (int i = 0; i < 8; ++i) {
      double a = i * std::numbers::pi / 4;
      FillCircle(s, kCx + 15.5 * std::cos(a), kCy + 15.5 * std::sin(a), 1.4, k.red);
    }
    return;
  }
  struct P {
    double x, y;
    int ink;  // 0 blue, 1 red, 2 green
  };
  std::vector<P> p;
  double r = 7.5;
  switch (n) {
    case 2:
      p = {{0, -10, 2}, {0, 10, 0}}, r = 9;
      break;
    case 3:
      p = {{-13, -13, 0}, {0, 0, 1}, {13, 13, 2}}, r = 7.5;
      break;
    case 4:
      p = {{-10, -10, 0}, {10, -10, 2}, {-10, 10, 2}, {10, 10, 0}}, r = 8;
      break;
    case 5:
      p = {{-12, -12, 0}, {12, -12, 2}, {0, 0, 1}, {-12, 12, 2}, {12, 12, 0}}, r = 7.2;
      break;
    case 6:
      p = {{-9, -15, 2}, {9, -15, 2}, {-9, 1, 1}, {9, 1, 1}, {-9, 16, 1}, {9, 16, 1}}, r = 6.8;
      break;
    case 7:
      p = {{-14, -18, 2}, {0, -13, 2}, {14, -8, 2}, {-8, 5, 1}, {8, 5, 1}, {-8, 18, 1}, {8, 18, 1}},
      r = 5.8;
      break;
    case 8:
      p = {{-8, -18, 0}, {8, -18, 0}, {-8, -6, 0}, {8, -6, 0},
           {-8, 6, 0},   {8, 6, 0},   {-8, 18, 0}, {8, 18, 0}},
      r = 5.6;
      break;
    default:
      p = {{-15, -15, 0}, {0, -15, 0},  {15, -15, 0}, {-15, 0, 1}, {0, 0, 1},
           {15, 0, 1},    {-15, 15, 2}, {0, 15, 2},   {15, 15, 2}},
      r = 6.2;
      break;
  }
  for (auto& d : p)
    Coin(s, kCx + d.x, kCy + d.y, r, d.ink == 0 ? k.blue : d.ink == 1 ? k.red : k.green, k);
}

void Stick(Surface& s, double x, double y, double len, double w, Argb c, const Inks& k) {
  double y0 = y - len / 2, y1 = y + len / 2;
  Line(s, x, y0 + w / 2, x, y1 - w / 2, w, c);
  Line(s, x + w * 0.18, y0 + w / 2 + 1, x + w * 0.18, y1 - w / 2 - 1, w * 0.3,
       WithAlpha(k.light, 0.55));
  for (double ny : {y0 + 1.2, y, y1 - 1.2})
    Line(s, x - w / 2 - 0.6, ny, x + w / 2 + 0.6, ny, 1.6, c);
  Line(s, x - w / 2 + 0.8, y - 0.9, x + w / 2 - 0.8, y - 0.9, 0.9, WithAlpha(k.light, 0.8));
}

void Bamboo(Surface& s, int n, const Inks& k) {
  if (n == 1) {
    // One tall stalk with two leaves.
    Stick(s, kCx - 3, kCy, 44, 8, k.green, k);
    FillPolygon(s, {{kCx, kCy - 6}, {kCx + 10, kCy - 16}, {kCx + 20, kCy - 14}, {kCx + 9, kCy - 7}},
                k.green);
    FillPolygon(s, {{kCx, kCy + 4}, {kCx + 12, kCy + 2}, {kCx + 19, kCy + 8}, {kCx + 8, kCy + 9}},
                k.green);
    FillCircle(s, kCx - 3, kCy - 22, 3.2, k.red);
    return;
  }
  struct P {
    double x, y;
    int ink;
  };
  std::vector<P> p;
  double len = 20, w = 6.2;
  switch (n) {
    case 2:
      p = {{0, -11, 2}, {0, 11, 0}}, w = 7.5, len = 21;
      break;
    case 3:
      p = {{0, -11, 0}, {-9, 11, 2}, {9, 11, 2}}, w = 7;
      break;
    case 4:
      p = {{-9, -11, 0}, {9, -11, 2}, {-9, 11, 2}, {9, 11, 0}}, w = 7;
      break;
    case 5:
      p = {{-14, -11, 2}, {14, -11, 0}, {0, 0, 1}, {-14, 11, 0}, {14, 11, 2}}, w = 6.5;
      break;
    case 6:
      p = {{-13, -11, 2}, {0, -11, 2}, {13, -11, 2}, {-13, 11, 0}, {0, 11, 0}, {13, 11, 0}};
      break;
    case 7:
      p = {{0, -16, 1}, {-13, 0, 2}, {0, 0, 2}, {13, 0, 2}, {-13, 16, 0}, {0, 16, 0}, {13, 16, 0}},
      len = 14.5;
      break;
    case 8:
      p = {{-15.5, -11, 2}, {-5.2, -11, 0}, {5.2, -11, 0}, {15.5, -11, 2},
           {-15.5, 11, 2},  {-5.2, 11, 0},  {5.2, 11, 0},  {15.5, 11, 2}},
      w = 5.6;
      break;
    default:
      p = {{-13, -16, 2}, {0, -16, 1},  {13, -16, 0}, {-13, 0, 2}, {0, 0, 1},
           {13, 0, 0},    {-13, 16, 2}, {0, 16, 1},   {13, 16, 0}},
      len = 14.5;
      break;
  }
  for (auto& b : p)
    Stick(s, kCx + b.x, kCy + b.y, len, w, b.ink == 0 ? k.blue : b.ink == 1 ? k.red : k.green, k);
}

void Character(Surface& s, int n, const Inks& k) {
  TextStyle numeral{Font::kSansBold, 30, k.dark};
  TextCentered(s, std::to_string(n), numeral, kCx, kCy - 6);
  // A red seal under the numeral marks the suit.
  FillRoundRect(s, kCx - 13, kCy + 12, 26, 10, 3, k.red);
  FillPolygon(s, {{kCx, kCy + 13.5}, {kCx + 4, kCy + 17}, {kCx, kCy + 20.5}, {kCx - 4, kCy + 17}},
              k.light);
  Line(s, kCx - 10, kCy + 17, kCx - 6, kCy + 17, 1.3, k.light);
  Line(s, kCx + 6, kCy + 17, kCx + 10, kCy + 17, 1.3, k.light);
}

void Wind(Surface& s, int w, const Inks& k) {
  static const char* kLetters[] = {"E", "S", "W", "N"};
  StrokeCircle(s, kCx, kCy, 20, 1.4, WithAlpha(k.dark, 0.45));
  TextStyle letter{Font::kSansBold, 28, k.dark};
  TextCentered(s, kLetters[w], letter, kCx, kCy);
  // A pointer on the compass ring shows the quarter.
  double a = (w == 0 ? 0 : w == 1 ? 90 : w == 2 ? 180 : 270) * std::numbers::pi / 180;
  double ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
  double tip = 25, base = 17;
  FillPolygon(s,
              {{kCx + ux * tip, kCy + uy * tip},
               {kCx + ux * base + vx * 6, kCy + uy * base + vy * 6},
               {kCx + ux * base - vx * 6, kCy + uy * base - vy * 6}},
              k.red);
}

void Dragon(Surface& s, int d, const Inks& k) {
  if (d == 0) {  // red: a flame
    FillCircle(s, kCx, kCy + 7, 12, k.red);
    FillPolygon(s,
                {{kCx - 11.5, kCy + 3},
                 {kCx - 4, kCy - 12},
                 {kCx, kCy - 22},
                 {kCx + 5, kCy - 10},
                 {kCx + 11.5, kCy + 3}},
                k.red);
    FillCircle(s, kCx, kCy + 10, 6, Mix(k.red, k.gold, 0.75));
    FillPolygon(s, {{kCx - 5.6, kCy + 8}, {kCx, kCy - 6}, {kCx + 5.6, kCy + 8}},
                Mix(k.red, k.gold, 0.75));
  } else if (d == 1) {  // green: a jade lozenge
    FillPolygon(s, {{kCx, kCy - 22}, {kCx + 16, kCy}, {kCx, kCy + 22}, {kCx - 16, kCy}}, k.green);
    FillPolygon(s, {{kCx, kCy - 13}, {kCx + 9.5, kCy}, {kCx, kCy + 13}, {kCx - 9.5, kCy}}, k.light);
    FillPolygon(s, {{kCx, kCy - 7}, {kCx + 5, kCy}, {kCx, kCy + 7}, {kCx - 5, kCy}}, k.green);
  } else {  // white: the double frame
    StrokeRoundRect(s, kCx - 15, kCy - 20, 30, 40, 3, 3.2, k.blue);
    StrokeRoundRect(s, kCx - 9, kCy - 14, 18, 28, 2, 1.8, k.blue);
  }
}

void Flower(Surface& s, const Inks& k) {
  double cx = kCx, cy = kCy - 5;
  Line(s, cx, cy + 6, cx - 2, cy + 26, 2.4, k.green);
  FillPolygon(s, {{cx - 1, cy + 18}, {cx - 12, cy + 12}, {cx - 14, cy + 17}}, k.green);
  Argb petal = Mix(k.red, Hex(0xE040A0), 0.45);
  for (int i = 0; i < 5; ++i) {
    double a = (-90 + 72 * i) * std::numbers::pi / 180;
    FillCircle(s, cx + 9.5 * std::cos(a), cy + 9.5 * std::sin(a), 7.2, petal);
  }
  FillCircle(s, cx, cy, 5.2, k.gold);
  FillCircle(s, cx, cy, 2.2, Darken(k.gold, 0.35));
}

void Season(Surface& s, const Inks& k) {
  Argb sun = Mix(k.red, Hex(0xFF9F1A), 0.6);
  for (int i = 0; i < 12; ++i) {
    double a = i * std::numbers::pi / 6, da = 0.16;
    FillPolygon(s,
                {{kCx + 23 * std::cos(a), kCy + 23 * std::sin(a)},
                 {kCx + 13 * std::cos(a - da), kCy + 13 * std::sin(a - da)},
                 {kCx + 13 * std::cos(a + da), kCy + 13 * std::sin(a + da)}},
                i % 2 ? k.gold : sun);
  }
  FillCircle(s, kCx, kCy, 11, sun);
  FillCircle(s, kCx, kCy, 6.5, k.gold);
}

void DrawInk(Surface& s, int face, const Inks& k) {
  if (face <= 9) return Dots(s, face, k);
  if (face <= 18) return Bamboo(s, face - 9, k);
  if (face <= 27) return Character(s, face - 18, k);
  if (face <= 31) return Wind(s, face - 28, k);
  if (face <= 34) return Dragon(s, face - 32, k);
  if (face == 35) return Flower(s, k);
  Season(s, k);
}

// What a state adds around the ink: the base below it, the selection frame above.
struct StateArt {
  Surface base, over;
};

StateArt StateLayers(const TileStyle& st, TileState state) {
  StateArt a{Surface(kTile, kTile, 0), Surface(kTile, kTile, 0)};
  // One texture per set: drawing it once per state keeps a whole run fast.
  DrawBase(a.base, st, state, Seed(st.name, 0));
  if (state == TileState::kSelected) DrawSelectionFrame(a.over, st);
  return a;
}

Surface Compose(const TileStyle& st, const StateArt& layers, TileState state, const Surface& ink,
                const Surface& glow) {
  Surface s = layers.base;
  if (st.glow) Blit(s, glow, 0, 0, state == TileState::kHover ? 1.0 : 0.85);
  Blit(s, ink, 0, 0);
  if (state == TileState::kSelected) Blit(s, layers.over, 0, 0);
  return s;
}

Surface Ink(const TileStyle& st, int face) {
  Surface ink(kTile, kTile, 0);
  DrawInk(ink, face, InksOf(st));
  return ink;
}

Surface LetterInk(int face) {
  const TileStyle& st = LetterStyle();
  Surface ink(kTile, kTile, 0);
  TextStyle letter{Font::kDisplayBold, 44, st.dark};
  TextCentered(ink, LetterOfFace(face), letter, kCx, kCy + 1);
  // The extra vowels carry one or two small marks, so every face has its own picture.
  if (face > 26) FillCircle(ink, kFx + kFw - 7.5, kFy + 7.5, 2.6, st.red);
  if (face > 31) FillCircle(ink, kFx + kFw - 14.5, kFy + 7.5, 2.6, st.red);
  return ink;
}

}  // namespace

std::string LetterOfFace(int face) {
  // The game's own table, so the letters drawn are the letters played.
  static const StartupTables tables = [] {
    StartupTables t;
    FillStartupTables(t);
    return t;
  }();
  return face >= 1 && face <= 36 ? tables.LetterOfFace[face] : std::string(" ");
}

Surface DrawTile(const TileStyle& style, int face, TileState state) {
  Surface ink = Ink(style, face);
  return Compose(style, StateLayers(style, state), state, ink, style.glow ? BoxBlur(ink, 2) : ink);
}

Surface DrawLetterTile(int face, TileState state) {
  Surface ink = LetterInk(face);
  return Compose(LetterStyle(), StateLayers(LetterStyle(), state), state, ink, ink);
}

namespace {
Surface SetFrom(const TileStyle& st, bool letters) {
  Surface sheet(12 * kTile, 9 * kTile, 0);
  const StateArt layers[3] = {StateLayers(st, TileState::kNormal),
                              StateLayers(st, TileState::kHover),
                              StateLayers(st, TileState::kSelected)};
  for (int face = 1; face <= kFaces; ++face) {
    Surface ink = letters ? LetterInk(face) : Ink(st, face);
    Surface glow = st.glow ? BoxBlur(ink, 2) : Surface();
    for (int state = 0; state < 3; ++state) {
      int cell = face - 1 + 36 * state;
      Surface t = Compose(st, layers[state], TileState(state), ink, glow);
      for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
          sheet.at((cell % 12) * kTile + x, (cell / 12) * kTile + y) = t.at(x, y);
    }
  }
  return sheet;
}
}  // namespace

Surface DrawTileSet(const TileStyle& style) {
  return SetFrom(style, false);
}
Surface DrawLetterSet() {
  return SetFrom(LetterStyle(), true);
}

}  // namespace art
