// The splash window's logo (640 x 270) and title picture (665 x 508), both
// on the window's black, with a little pile of tiles from the first set.
#include "chrome.h"
#include "tile_art.h"

namespace art {

using namespace colours;

namespace {

// Text filled with a vertical gradient, with a dark outline and a drop shadow.
void GradientText(Surface& s, const std::string& text, Font font, int px, double cx, double cy,
                  Argb top, Argb bottom) {
  // The text is rendered once in white as a mask; its alpha then drives the shadow, the outline
  // and the gradient fill.
  Surface ink = TextInk(text, font, px, 0xFFFFFFFFu);
  // Empty ink draws nothing.
  if (ink.width == 0) return;
  // This top-left corner centres the ink on (cx, cy).
  int x = int(cx - ink.width / 2.0), y = int(cy - ink.height / 2.0);
  Surface shadow = BoxBlur(Tinted(ink, 0xFF000000u), 3);
  Blit(s, shadow, x + 3, y + 4, 0.9);
  Surface outline = Tinted(ink, Hex(0x2A1A06));
  // The outline is stamped at each offset within radius √5: 21 of the 25 offsets in -2..2, leaving
  // out the four corners, which have dx² + dy² = 8.
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (dx * dx + dy * dy <= 5) Blit(s, outline, x + dx, y + dy);
  for (int j = 0; j < ink.height; ++j)
    for (int i = 0; i < ink.width; ++i) {
      // j / (height - 1) is 0 on the top row and 1 on the bottom row; std::max keeps one-row ink
      // from dividing by zero.
      Argb c = Mix(top, bottom, double(j) / std::max(1, ink.height - 1));
      Blend(s, x + i, y + j, WithAlpha(c, A(ink.at(i, j)) / 255.0));
    }
}

// Every pixel of s is visited. d is the distance normalised to the ellipse: 0 at the centre and 1
// at its edge. The strength is (1 - d)², so d 0.5 blends at 0.25.
void Glow(Surface& s, double cx, double cy, double rx, double ry, Argb c) {
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      double d = std::hypot((x - cx) / rx, (y - cy) / ry);
      if (d < 1) Blend(s, x, y, c, std::pow(1 - d, 2));
    }
}

// Tiles placed as the board places them: each layer up moves 6 right and 6 up.
struct Placed {
  int col, row, layer, face;
};
void Pile(Surface& s, int x0, int y0, const std::vector<Placed>& tiles) {
  const TileStyle& st = TileStyles()[0];
  for (const auto& t : tiles) {
    // Each column or row step is 30 px, so tiles two steps apart sit 60 px apart. For example, col
    // 2, row 1, layer 3 lands at x0 + 72, y0 + 18.
    int x = x0 + 30 * t.col + 6 * (t.layer - 1), y = y0 + 30 * t.row - 6 * (t.layer - 1);
    // Each tile gets a blurred shadow 3 px left and down, then a dark backing one pixel up and
    // left of it, then the tile itself. Tiles are drawn in vector order, so later entries cover
    // earlier ones.
    Blit(s, BoxBlur(Surface(62, 62, WithAlpha(0xFF000000u, 0.5)), 3), x - 3, y + 3);
    FillRect(s, {x - 1, y - 1, 62, 62}, Hex(0x1A140C));
    Blit(s, DrawTile(st, t.face, TileState::kNormal), x, y);
  }
}

Surface Logo() {
  const auto& at = places::splash::imgLogo;
  Surface s(at.width, at.height, 0xFF000000u);
  Glow(s, at.width / 2.0, at.height / 2.0, at.width * 0.55, at.height * 0.6, Hex(0x22305A));
  // A 3 x 2 bottom layer on even columns and rows, two tiles on layer 2 between them and one on
  // layer 3. They are listed bottom-up so upper tiles are drawn over lower ones.
  Pile(s, 36, 66,
       {{0, 0, 1, 32},
        {2, 0, 1, 1},
        {4, 0, 1, 20},
        {0, 2, 1, 36},
        {2, 2, 1, 11},
        {4, 2, 1, 29},
        {1, 1, 2, 35},
        {3, 1, 2, 33},
        {2, 1, 3, 34}});
  // Both lines of text are centred at x 440, to the right of the pile.
  GradientText(s, "Quendric", Font::kDisplayBold, 80, 440, 104, kGoldLight, Hex(0xC08A2A));
  GradientText(s, "M A H J O N G G", Font::kDisplayBold, 32, 440, 180, kCream, Hex(0xD8CCB0));
  return s;
}

Surface Title() {
  const auto& at = places::splash::imgTitle;
  Surface s(at.width, at.height, 0xFF000000u);
  PaintPlate(s, 0, 0, at.width, at.height, 16);
  Glow(s, at.width / 2.0, 150, at.width * 0.5, 160, WithAlpha(Hex(0x3A4C80), 0.8));
  GradientText(s, "Quendric", Font::kDisplayBold, 92, at.width / 2.0, 92, kGoldLight,
               Hex(0xC08A2A));
  GradientText(s, "M A H J O N G G", Font::kDisplayBold, 38, at.width / 2.0, 170, kCream,
               Hex(0xD8CCB0));
  // A small pyramid in the middle.
  std::vector<Placed> pile;
  // (face * 7) % 36 + 1 always stays within 1..36: face 1 gives 8 and face 2 gives 15.
  int face = 1;
  // Layer 1 has two rows of seven on even columns 0..12. Layers 2, 3 and 4 hold 5, 3 and 1 tiles
  // on row 1, each centred on column 6.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 7; ++c) pile.push_back({2 * c, 2 * r, 1, (face++ * 7) % 36 + 1});
  for (int c = 0; c < 5; ++c) pile.push_back({2 * c + 2, 1, 2, (face++ * 7) % 36 + 1});
  for (int c = 0; c < 3; ++c) pile.push_back({2 * c + 4, 1, 3, 28 + c});
  pile.push_back({6, 1, 4, 32});
  // Centres the seven-tile base, 7 × 60 px wide, across the plate.
  Pile(s, (at.width - 7 * 60) / 2 - 6, 244, pile);
  Line(s, 150, 420, at.width - 150, 420, 1.2, WithAlpha(kGold, 0.7));
  // Small diamonds sit at x 140 and width - 140, just beyond the rule's ends at 150.
  for (double x : {140.0, at.width - 140.0})
    FillPolygon(s, {{x, 415}, {x + 5, 420}, {x, 425}, {x - 5, 420}}, kGold);
  Caption(s, "version 1.1", 22, kCream, at.width / 2.0, 452);
  return s;
}

}  // namespace

void DrawSplash(Pictures& out) {
  out.push_back({"imgLogo", Logo()});
  out.push_back({"imgTitle", Title()});
}

}  // namespace art
