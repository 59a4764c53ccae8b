#include "tile_art.h"

namespace art {

namespace {

// Inks for light faces and for dark faces: strong enough to read at 60 pixels.
constexpr Argb kRed = Hex(0xC8221A), kGreen = Hex(0x16804A), kBlue = Hex(0x1F4FB0),
               kDark = Hex(0x22201E);
constexpr Argb kNeonRed = Hex(0xFF5C6C), kNeonGreen = Hex(0x4DFF9A), kNeonBlue = Hex(0x59C8FF),
               kNeonLight = Hex(0xF4F0FF);
constexpr Argb kOrange = Hex(0xFF7A00), kCyan = Hex(0x00D8FF), kMagenta = Hex(0xF0309A);

TileStyle Style(std::string name, std::uint32_t top, std::uint32_t bottom, std::uint32_t side,
                Texture t, Argb red = kRed, Argb green = kGreen, Argb blue = kBlue,
                Argb dark = kDark, Argb select = kOrange, bool glow = false) {
  return {std::move(name), Hex(top), Hex(bottom), Hex(side), t,    red,
          green,           blue,     dark,        select,    glow, 0};
}

TileStyle Lined(TileStyle st, Argb line) {
  st.inner_line = line;
  return st;
}

}  // namespace

const std::array<TileStyle, 24>& TileStyles() {
  static const std::array<TileStyle, 24> styles = {
      Style("Ivory", 0xFFF8E6, 0xEADDBE, 0x8C7A55, Texture::kPlain),
      Lined(Style("Jade", 0xD9F2DF, 0xA9D8B8, 0x2E7A55, Texture::kMarble, kRed, Hex(0x0E6A3A),
                  Hex(0x1B4598), kDark, kMagenta),
            WithAlpha(Hex(0x2E7A55), 0.5)),
      Style("Night", 0x2A3558, 0x161C33, 0x0A0E1C, Texture::kSpeckle, kNeonRed, kNeonGreen,
            kNeonBlue, kNeonLight, Hex(0xFFC23A), false),
      Lined(Style("Paper", 0xFBF7EE, 0xEDE5D3, 0xA89A7C, Texture::kFibre, Hex(0xC8341E),
                  Hex(0x3C3C3C), Hex(0x141414), Hex(0x141414)),
            WithAlpha(Hex(0xC8341E), 0.55)),
      Style("Glass", 0xE6F7FF, 0xB5DDF0, 0x5A93B3, Texture::kGloss, kRed, kGreen, Hex(0x1A47A0),
            kDark, kMagenta),
      Style("Wood", 0xE9C897, 0xC99A62, 0x6B4322, Texture::kGrain, Hex(0xA8150E), Hex(0x0F5E33),
            Hex(0x173E8A), Hex(0x2A1608), kCyan),
      Style("Neon", 0x1A1024, 0x0B0612, 0x000000, Texture::kPlain, Hex(0xFF4FA0), Hex(0x39FF88),
            Hex(0x3FD2FF), Hex(0xFFF25A), Hex(0xFFFFFF), true),
      Style("Marble", 0xFAFAFA, 0xE2E2E6, 0x7C7C86, Texture::kMarble),
      Style("Bamboo", 0xF2F0C4, 0xD9D58E, 0x6E7A2A, Texture::kStalks, kRed, Hex(0x1B6B2A), kBlue,
            kDark, kMagenta),
      Style("Coral", 0xFFE4D8, 0xF7C0AA, 0xA2563D, Texture::kPlain, Hex(0xB3122C), Hex(0x14704A),
            Hex(0x1D3F9A), kDark, Hex(0x1E9BFF)),
      Style("Slate", 0x4C5560, 0x323941, 0x1A1E23, Texture::kSpeckle, Hex(0xFF8A80), Hex(0x8CF0A8),
            Hex(0x8CC8FF), Hex(0xF2F2EC), Hex(0xFFC23A)),
      Lined(Style("Gold", 0xFCE9A8, 0xDDB456, 0x8A6414, Texture::kBrushed, Hex(0xA8120C),
                  Hex(0x0D5A2E), Hex(0x14357E), Hex(0x2A1C04), kCyan),
            WithAlpha(Hex(0x8A6414), 0.8)),
      Lined(Style("Porcelain", 0xFFFFFF, 0xE8EEF6, 0x6C82A8, Texture::kPlain, Hex(0x1B3C9A),
                  Hex(0x4F82D0), Hex(0x14266A), Hex(0x16264F)),
            Hex(0x3C64B4)),
      Style("Sandstone", 0xF1DDB8, 0xDCBE8E, 0x8E6A3A, Texture::kSpeckle, Hex(0xA83A1A),
            Hex(0x3C6E2A), Hex(0x2C4A8A), Hex(0x3A2410), kCyan),
      Lined(Style("Obsidian", 0x2A2A2E, 0x101012, 0x000000, Texture::kGloss, Hex(0xFF6A4A),
                  Hex(0x5BE08A), Hex(0x6AB0FF), Hex(0xF0D080), kCyan),
            WithAlpha(Hex(0xE2B95E), 0.7)),
      Style("Frost", 0xF4FBFF, 0xD2E7F5, 0x7FA4C0, Texture::kFrost, Hex(0xC8223A), Hex(0x157A5A),
            Hex(0x1F4FB0), Hex(0x1A2A40), kOrange),
      Lined(Style("Lacquer", 0xB5262A, 0x7E1418, 0x3E080A, Texture::kGloss, Hex(0xFFE08A),
                  Hex(0x9CF0B0), Hex(0xA8D4FF), Hex(0xFFF4DC), Hex(0x3AE0FF)),
            Hex(0xE2B95E)),
      Style("Mint", 0xE8FFF4, 0xBDEBD6, 0x4E9E80, Texture::kPlain, Hex(0xC8223A), Hex(0x0E6B48),
            Hex(0x2347A8), kDark, kMagenta),
      Style("Lavender", 0xF3EDFF, 0xD8CCF2, 0x7A66A8, Texture::kPlain, Hex(0xC01E4A), Hex(0x1A7048),
            Hex(0x2C3FA8), Hex(0x2A1E44), kOrange),
      Style("Copper", 0xF2B48A, 0xC77A4C, 0x6A3216, Texture::kBrushed, Hex(0x8A0E0A), Hex(0x0C4E2A),
            Hex(0x10306E), Hex(0x2A0E04), kCyan),
      Style("Ocean", 0x1E6A80, 0x0E3E52, 0x062632, Texture::kGloss, Hex(0xFF8A7A), Hex(0x7CFFC0),
            Hex(0xA8E6FF), Hex(0xF2FBFF), Hex(0xFFC23A)),
      Style("Sunset", 0xFFE0A8, 0xF7A08A, 0x9A4A3A, Texture::kPlain, Hex(0xA8102A), Hex(0x146A40),
            Hex(0x23308A), Hex(0x2A1020), kCyan),
      Style("Pearl", 0xFFFDF8, 0xE8E2EE, 0x9A92A6, Texture::kPearl),
      Lined(Style("Steel", 0xDDE3EA, 0xAEB8C4, 0x4A5563, Texture::kBrushed, Hex(0xB41E1E),
                  Hex(0x146A3C), Hex(0x1A3E92), Hex(0x151A22), kOrange),
            WithAlpha(Hex(0x4A5563), 0.7)),
  };
  return styles;
}

const TileStyle& LetterStyle() {
  static const TileStyle style = Style("Letters", 0xFFF6DC, 0xEBD9AE, 0x7E6436, Texture::kPlain,
                                       Hex(0xB0281C), Hex(0x1A6A40), Hex(0x1C3E8E), Hex(0x2A1A0C));
  return style;
}

}  // namespace art
