/*
 * Defines the catalogue of tile styles: twelve Drawings that choose the art of each face family,
 * and 24 TileStyles that pair a drawing with face colours, texture, inks and a selection colour.
 * Style fills a TileStyle in field order, Dark substitutes the bright inks for dark faces, and
 * Lined adds an inner line to either. TileStyles and LetterStyle build their values once in
 * function-local statics and return references to them.
 */
#include "tile_art.h"

namespace art {

namespace {

// Inks for light faces and for dark faces: strong enough to read at 60 pixels.
constexpr Argb kRed = Hex(0xC8221A), kGreen = Hex(0x16804A), kBlue = Hex(0x1F4FB0),
               kDark = Hex(0x22201E);
// The set Dark passes for dark faces, including a light colour for the dark slot.
constexpr Argb kNeonRed = Hex(0xFF5C6C), kNeonGreen = Hex(0x4DFF9A), kNeonBlue = Hex(0x59C8FF),
               kNeonLight = Hex(0xF4F0FF);

// Selection colours, one passed to each style as select.
constexpr Argb kSelBlue = Hex(0x1E6FFF), kSelPink = Hex(0xE0208C), kSelRed = Hex(0xE0282E),
               kSelCyan = Hex(0x00D8FF), kSelHotPink = Hex(0xFF4FB4), kSelViolet = Hex(0x8A3CFF);

// Face colours arrive as 24-bit values and are wrapped with Hex, while inks are already Argb;
// omitted inks fall back to the standard set, select to kSelBlue and glow to off, and the final
// field is given 0.
TileStyle Style(std::string name, const Drawing& d, std::uint32_t top, std::uint32_t bottom,
                std::uint32_t side, Texture t, Argb red = kRed, Argb green = kGreen,
                Argb blue = kBlue, Argb dark = kDark, Argb select = kSelBlue, bool glow = false) {
  return {std::move(name), d,    Hex(top), Hex(bottom), Hex(side), t, red,
          green,           blue, dark,     select,      glow,      0};
}

// A dark face takes light inks.
TileStyle Dark(std::string name, const Drawing& d, std::uint32_t top, std::uint32_t bottom,
               std::uint32_t side, Texture t, Argb select = kSelCyan) {
  // The dark slot gets kNeonLight, so digits, wind letters and corner numerals, which the faces
  // draw in that ink, come out light on the dark face.
  return Style(std::move(name), d, top, bottom, side, t, kNeonRed, kNeonGreen, kNeonBlue,
               kNeonLight, select);
}

// Takes the style by value and returns the changed copy, so it can wrap a Style or Dark call
// inline, as with Obsidian.
TileStyle Lined(TileStyle st, Argb line) {
  st.inner_line = line;
  return st;
}

// The twelve drawings; each dresses one light and one dark set.
using D = DotKind;
using B = BambooKind;
using N = NumeralKind;
using W = WindKind;
using G = DragonKind;
using F = BonusKind;
// Each Drawing gives its name, then the kinds for dots, bamboo, numerals, winds, dragons and the
// flower and sun, then further numeric and flag settings; each is used by exactly two entries of
// TileStyles, and classic also by LetterStyle.
const Drawing kClassic{"classic", D::kCoin,   B::kSticks, N::kSansSeal, W::kCompass,
                       G::kFlame, F::kPetals, 5,          1.6};
const Drawing kGarden{"garden",  D::kRing, B::kStalks, N::kSerifRound, W::kArrow, G::kSeal,
                      F::kTulip, 9,        1.8};
const Drawing kBlossom{"blossom", D::kFlower, B::kLeaves, N::kComicBrush, W::kDisc, G::kShield,
                       F::kDaisy, 13,         2.4};
const Drawing kCrystal{"crystal", D::kGem, B::kBars, N::kMonoSquare, W::kEdge, G::kFlame, F::kTulip,
                       2,         1.4,     true};
const Drawing kTreasure{"treasure", D::kCash, B::kBeads, N::kOutline, W::kCompass, G::kSeal,
                        F::kPetals, 6,        2.0,       false,       true};
const Drawing kStars{"stars",   D::kStar, B::kSticks, N::kSerifBanner, W::kArrow, G::kShield,
                     F::kDaisy, 4,        1.6};
const Drawing kArchery{"archery",  D::kTarget, B::kStalks, N::kComicBrush, W::kEdge, G::kFlame,
                       F::kPetals, 7,          1.8,        true,           true};
const Drawing kPebble{"pebble",   D::kDisc, B::kBars, N::kSerifRound, W::kDisc, G::kShield,
                      F::kPetals, 10,       2.2};
const Drawing kHive{"hive",    D::kHex,   B::kBeads, N::kSansSeal, W::kArrow,
                    G::kFlame, F::kDaisy, 3,         1.4};
const Drawing kOyster{"oyster", D::kPearl, B::kLeaves, N::kOutline, W::kDisc,
                      G::kSeal, F::kTulip, 8,          2.0};
const Drawing kMint{"mint",      D::kCoin,   B::kBars,  N::kSerifBanner,
                    W::kCompass, G::kShield, F::kDaisy, 11,
                    2.0,         true,       true};
const Drawing kMeadow{"meadow",    D::kFlower, B::kStalks, N::kMonoSquare,
                      W::kCompass, G::kSeal,   F::kTulip,  6,
                      1.6,         true};

}  // namespace

const std::array<TileStyle, 24>& TileStyles() {
  // Built on the first call and kept for the rest of the program, in the order listed; Neon uses
  // Style instead of Dark so it can pass its own inks with glow set to true.
  static const std::array<TileStyle, 24> styles = {
      Style("Ivory", kClassic, 0xFFF8E6, 0xEADDBE, 0x8C7A55, Texture::kPlain),
      Lined(Style("Jade", kGarden, 0xD9F2DF, 0xA9D8B8, 0x2E7A55, Texture::kMarble, kRed,
                  Hex(0x0E6A3A), Hex(0x1B4598), kDark, kSelPink),
            WithAlpha(Hex(0x2E7A55), 0.5)),
      Dark("Night", kClassic, 0x2A3558, 0x161C33, 0x0A0E1C, Texture::kSpeckle),
      Lined(Style("Paper", kHive, 0xFBF7EE, 0xEDE5D3, 0xA89A7C, Texture::kFibre, Hex(0xC8341E),
                  Hex(0x2C6E3C), Hex(0x1C3C8C), Hex(0x141414)),
            WithAlpha(Hex(0xC8341E), 0.55)),
      Style("Glass", kCrystal, 0xE6F7FF, 0xB5DDF0, 0x5A93B3, Texture::kGloss, kRed, kGreen,
            Hex(0x1A47A0), kDark, kSelPink),
      Style("Wood", kMeadow, 0xE9C897, 0xC99A62, 0x6B4322, Texture::kGrain, Hex(0xA8150E),
            Hex(0x0F5E33), Hex(0x173E8A), Hex(0x2A1608), kSelBlue),
      Style("Neon", kCrystal, 0x1A1024, 0x0B0612, 0x000000, Texture::kPlain, Hex(0xFF4FA0),
            Hex(0x39FF88), Hex(0x3FD2FF), Hex(0xFFF25A), kSelCyan, true),
      Style("Marble", kMint, 0xFAFAFA, 0xE2E2E6, 0x7C7C86, Texture::kMarble, kRed, kGreen, kBlue,
            kDark, kSelRed),
      Dark("Indigo", kOyster, 0x2A3470, 0x141A44, 0x060A22, Texture::kPlain, kSelHotPink),
      Style("Coral", kBlossom, 0xFFE4D8, 0xF7C0AA, 0xA2563D, Texture::kPlain, Hex(0xB3122C),
            Hex(0x14704A), Hex(0x1D3F9A), kDark, kSelBlue),
      Dark("Slate", kArchery, 0x4C5560, 0x323941, 0x1A1E23, Texture::kSpeckle, kSelHotPink),
      Lined(Style("Gold", kTreasure, 0xFCE9A8, 0xDDB456, 0x8A6414, Texture::kBrushed, Hex(0xA8120C),
                  Hex(0x0D5A2E), Hex(0x14357E), Hex(0x2A1C04), kSelBlue),
            WithAlpha(Hex(0x8A6414), 0.8)),
      Lined(Style("Porcelain", kStars, 0xFFFFFF, 0xE8EEF6, 0x6C82A8, Texture::kPlain, Hex(0xC0202A),
                  Hex(0x1A7048), Hex(0x14266A), Hex(0x16264F), kSelRed),
            Hex(0x3C64B4)),
      Dark("Forest", kGarden, 0x1F4A36, 0x10281C, 0x06140C, Texture::kMarble, kSelHotPink),
      Lined(Dark("Obsidian", kHive, 0x2A2A2E, 0x101012, 0x000000, Texture::kGloss),
            WithAlpha(Hex(0xE2B95E), 0.7)),
      Style("Mint", kArchery, 0xE8FFF4, 0xBDEBD6, 0x4E9E80, Texture::kFrost, Hex(0xC8223A),
            Hex(0x0E6B48), Hex(0x2347A8), kDark, kSelPink),
      Lined(Style("Lacquer", kBlossom, 0xB5262A, 0x7E1418, 0x3E080A, Texture::kGloss, Hex(0xFFE08A),
                  Hex(0x9CF0B0), Hex(0xA8D4FF), Hex(0xFFF4DC), kSelCyan),
            Hex(0xE2B95E)),
      Dark("Ebony", kMint, 0x3A3430, 0x1E1A18, 0x0A0806, Texture::kGrain, kSelCyan),
      Style("Lavender", kPebble, 0xF3EDFF, 0xD8CCF2, 0x7A66A8, Texture::kPlain, Hex(0xC01E4A),
            Hex(0x1A7048), Hex(0x2C3FA8), Hex(0x2A1E44), kSelRed),
      Dark("Bronze", kTreasure, 0x6A4424, 0x3E2614, 0x1E1008, Texture::kBrushed, kSelCyan),
      Dark("Ocean", kStars, 0x1E6A80, 0x0E3E52, 0x062632, Texture::kGloss, kSelHotPink),
      Dark("Plum", kPebble, 0x4E2A5A, 0x2C1434, 0x12060F, Texture::kPlain, kSelCyan),
      Style("Pearl", kOyster, 0xFFFDF8, 0xE8E2EE, 0x9A92A6, Texture::kPearl, kRed, kGreen, kBlue,
            kDark, kSelViolet),
      Dark("Walnut", kMeadow, 0x5A3A22, 0x3A2414, 0x1A0E06, Texture::kGrain, kSelCyan),
  };
  // Callers may keep this reference, since the static outlives every call.
  return styles;
}

const TileStyle& LetterStyle() {
  // A single style on the classic drawing, apart from the 24, built once and returned by reference
  // like TileStyles.
  static const TileStyle style =
      Style("Letters", kClassic, 0xFFF6DC, 0xEBD9AE, 0x7E6436, Texture::kPlain, Hex(0xB0281C),
            Hex(0x1A6A40), Hex(0x1C3E8E), Hex(0x2A1A0C));
  return style;
}

}  // namespace art
