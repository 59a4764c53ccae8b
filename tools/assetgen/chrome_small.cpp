// Small pictures of the hidden picture window: the game-type radio, the check
// box, the two layout-chooser mode buttons and the layout-group buttons.
#include "chrome.h"

namespace art {

using namespace colours;
namespace lc = places::layout_chooser;

namespace {

// Centre is 5.5 in an 11 x 11 cell: a dark disc of radius 5.3, a gold ring at 4.8, and in the on
// state a dot of radius 2.6.
Surface GameTypeRadio(bool on) {
  Surface s(11, 11, kScreen);
  FillCircle(s, 5.5, 5.5, 5.3, Hex(0x05070B));
  StrokeCircle(s, 5.5, 5.5, 4.8, 1.0, kGold);
  if (on) FillCircle(s, 5.5, 5.5, 2.6, kGoldLight);
  return s;
}

Surface CheckBox(bool on) {
  Surface s(14, 13, kScreen);
  FillRoundRect(s, 0.5, 0.5, 13, 12, 2.5, Hex(0x05070B));
  StrokeRoundRect(s, 0.5, 0.5, 13, 12, 2.5, 1.0, kGold);
  if (on) {
    // The tick is two 2 px strokes that meet at (6, 9.2).
    Line(s, 3.5, 6.8, 6, 9.2, 2.0, kGoldLight);
    Line(s, 6, 9.2, 10.8, 3.6, 2.0, kGoldLight);
  }
  return s;
}

// A wide mode button with a lamp: lit and brighter when on.
Surface ModeButton(const char* caption, bool on) {
  // A blank kScreen surface of the button's size, with a place at the origin, makes PaintButton
  // crop the whole surface; greyed is simply !on.
  Surface under(lc::imgButChooseLayout.width, lc::imgButChooseLayout.height, kScreen);
  places::Place at{0, 0, under.width, under.height};
  Surface s = PaintButton(under, at, "", Tone::kJade, !on);
  // The lamp sits 15 px from the left. ly + 0.5 equals PaintButton's own caption height, (h - 2) /
  // 2 + 0.5, so the lamp and text line up with the button body.
  double lx = 15, ly = (at.height - 2) / 2.0;
  FillCircle(s, lx, ly, 6.5, Hex(0x06080C));
  if (on) {
    FillCircle(s, lx, ly, 5, kGoldLight);
    FillCircle(s, lx - 1.5, ly - 1.5, 1.8, 0xFFFFFFFFu);
  } else {
    FillCircle(s, lx, ly, 5, Hex(0x4A4030));
  }
  TextStyle st{Font::kDisplayBold, 15, on ? kCream : Hex(0xC4C6CC), WithAlpha(0xFF000000u, 0.7)};
  // The caption is centred between x 26, just past the lamp's dark ring (15 + 6.5), and 4 px short
  // of the right edge.
  TextCentered(s, caption, st, (26 + at.width - 4) / 2.0, ly + 0.5);
  return s;
}

// Plates by layout class: 72, 144, 216 and 288 tiles.
Argb ClassColour(int group) {
  // The thresholds (0, up to 5, up to 8, the rest) match the tile counts chosen in GroupButton, so
  // colour and number always agree for a group.
  if (group == 0) return Hex(0x3FA36A);
  if (group <= 5) return Hex(0x3C78C8);
  if (group <= 8) return Hex(0x9A55C0);
  return Hex(0xD0503C);
}

Surface GroupButton(int group, bool on) {
  // Every group button uses the size of group 0's place.
  const auto at = lc::imgButGroups(0);
  Surface s(at.width, at.height, kScreen);
  Argb c = ClassColour(group);
  // Off buttons are half-desaturated and darkened more at the bottom (0.65) than at the top
  // (0.45). On buttons are lightened at the top and darkened at the bottom.
  Argb top = on ? Lighten(c, 0.25) : Darken(Desaturate(c, 0.5), 0.45);
  Argb bottom = on ? Darken(c, 0.2) : Darken(Desaturate(c, 0.5), 0.65);
  FillRoundRect(s, 0.5, 1.5, at.width - 1, at.height - 1.5, 5, WithAlpha(0xFF000000u, 0.55));
  Bevel(s, 1, 1, at.width - 2, at.height - 3, 4.5, top, bottom,
        WithAlpha(0xFFFFFFFFu, on ? 0.7 : 0.25), WithAlpha(0xFF000000u, 0.5), 1.4);
  StrokeRoundRect(s, 0.5, 0.5, at.width - 1, at.height - 2, 5, 1, on ? kGoldLight : Hex(0x2A2E38));
  Argb ink = on ? kCream : Hex(0x9A9EA8);
  TextStyle big{Font::kDisplayBold, 26, ink, WithAlpha(0xFF000000u, 0.7)};
  // From top to bottom: the group number centred at y 22, a faint rule at y 39, and the tile count
  // at y 49.
  TextCentered(s, std::to_string(group), big, at.width / 2.0, 22);
  const int tiles = group == 0 ? 72 : group <= 5 ? 144 : group <= 8 ? 216 : 288;
  TextStyle small{Font::kSansBold, 9, ink};
  TextCentered(s, std::to_string(tiles), small, at.width / 2.0, 49);
  Line(s, 7, 39, at.width - 7, 39, 1, WithAlpha(ink, 0.4));
  return s;
}

// Ten buttons are laid side by side, so group g starts at x g * at.width; for example, group 3
// starts at 3 * at.width.
Surface GroupStrip(bool on) {
  const auto at = lc::imgButGroups(0);
  Surface s(at.width * 10, at.height, 0);
  for (int g = 0; g < 10; ++g) Blit(s, GroupButton(g, on), g * at.width, 0);
  return s;
}

}  // namespace

// Each control comes in two states, and the name ends in 0 for off and 1 for on.
void DrawSmallControls(Pictures& out) {
  out.push_back({"imgOptGame0", GameTypeRadio(false)});
  out.push_back({"imgOptGame1", GameTypeRadio(true)});
  out.push_back({"imgOption0", CheckBox(false)});
  out.push_back({"imgOption1", CheckBox(true)});
  out.push_back({"imgChooseLayout0", ModeButton("CHOOSE LAYOUT", false)});
  out.push_back({"imgChooseLayout1", ModeButton("CHOOSE LAYOUT", true)});
  out.push_back({"imgRandomLayout0", ModeButton("RANDOM LAYOUT", false)});
  out.push_back({"imgRandomLayout1", ModeButton("RANDOM LAYOUT", true)});
  out.push_back({"clpButGroupOff", GroupStrip(false)});
  out.push_back({"clpButGroupOn", GroupStrip(true)});
}

}  // namespace art
