#include <cmath>
#include <numbers>

#include "core/startup_tables.h"
#include "tile_faces.h"

namespace art {

namespace {

using namespace tiles;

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
  const Drawing& d = st.drawing;
  const double r = d.corner;
  bool dark = DarkFace(st);
  Argb side_far = Darken(st.side, 0.45);
  // A two-tone edge shows a slab of the face's colour over a coloured back.
  Argb slab = Darken(st.face_bottom, dark ? 0.1 : 0.18);
  Fill(s, Darken(st.side, 0.6));
  for (int t = kDepth; t >= 1; --t) {
    Argb edge = Mix(st.side, side_far, double(t) / kDepth);
    if (d.two_tone_edge && t <= 2) edge = Mix(slab, Darken(slab, 0.2), double(t) / 2);
    FillRoundRect(s, kFx - t, kFy + t, kFw, kFh, r, edge);
  }

  Argb top = st.face_top, bottom = st.face_bottom;
  if (state == TileState::kHover) {
    // Light faces glow warm (white on ivory would hardly show); dark ones lighten.
    top = dark ? Lighten(top, 0.22) : Mix(Lighten(top, 0.3), Hex(0xFFF0A0), 0.45);
    bottom = dark ? Lighten(bottom, 0.22) : Mix(Lighten(bottom, 0.3), Hex(0xFFE680), 0.45);
  } else if (state == TileState::kSelected) {
    // The whole face takes the selection's colour: plain at a glance, on any face.
    top = Mix(top, st.select, dark ? 0.34 : 0.36);
    bottom = Mix(bottom, st.select, dark ? 0.42 : 0.44);
  }
  FillRoundRect(s, kFx, kFy, kFw, kFh, r, [&](double x, double y) {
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
        [r](double x, double y) {
          double dist = SdRoundBox(x, y, kFx + 2, kFy + 2, kFw - 4, kFh - 4, std::max(0.0, r - 1));
          double band = (x - kFx) * 0.55 + (y - kFy) - 24;
          return std::max(dist, band);
        },
        WithAlpha(0xFFFFFFFFu, dark ? 0.10 : 0.35));
  }
  // Rim: light along the top and left, shade along the bottom and right.
  FillSdf(
      s, {0, 0, kTile, kTile},
      [r, rim = d.rim](double x, double y) {
        double dist = SdRoundBox(x, y, kFx, kFy, kFw, kFh, r);
        return std::max(dist, -dist - rim);
      },
      [&](double x, double y) {
        double t = ((x - kFx) / kFw + (y - kFy) / kFh) / 2;
        return t < 0.5 ? WithAlpha(0xFFFFFFFFu, (dark ? 0.30 : 0.85) * (1 - 2 * t))
                       : WithAlpha(0xFF000000u, (dark ? 0.5 : 0.28) * (2 * t - 1));
      });
  const double inner = std::max(0.5, r - 2);
  if (st.inner_line)
    StrokeRoundRect(s, kFx + 3.5, kFy + 3.5, kFw - 7, kFh - 7, inner, 1.2, st.inner_line);
  if (state == TileState::kHover) {
    Argb glow = dark ? Hex(0xFFF0A0) : Hex(0xFFC830);
    StrokeRoundRect(s, kFx + 1, kFy + 1, kFw - 2, kFh - 2, std::max(0.5, r - 1), 2.6, glow);
    StrokeRoundRect(s, kFx + 3, kFy + 3, kFw - 6, kFh - 6, inner, 2.0, WithAlpha(glow, 0.35));
  }
}

// A thick frame in the selection's colour all round the face, over the ink.
void DrawSelectionFrame(Surface& s, const TileStyle& st) {
  const double r = st.drawing.corner;
  StrokeRoundRect(s, kFx + 0.5, kFy + 0.5, kFw - 1, kFh - 1, std::max(0.5, r - 0.5), 4.4,
                  st.select);
  StrokeRoundRect(s, kFx + 4.2, kFy + 4.2, kFw - 8.4, kFh - 8.4, std::max(0.5, r - 3), 1.0,
                  WithAlpha(Darken(st.select, 0.55), 0.9));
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
  DrawFaceInk(ink, face, st.drawing, InksOf(st));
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
