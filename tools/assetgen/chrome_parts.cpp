/*
 * Shared painters that the chrome steps call after laying down a panel or screen background.
 * PaintButton crops its background from the surface it is given and builds a shadowed, bevelled,
 * rimmed button with an optional caption on top of it, so a caller that paints slots or plates
 * first gets those pixels around the button's rounded corners. PaintPlate and PaintSlot draw
 * framed areas onto a surface in place, Caption centres shadowed display text, and Find looks up
 * an already produced picture by name.
 */
#include "chrome.h"

namespace art {

using namespace colours;

// An empty under (width 0) gives a flat kPanelBottom background instead of a crop. The corner
// radius is min(7, h/4): h 20 gives 5, h 40 gives 7. The caption tries 20 px when h is at least
// 40, else 16, fitted to the width less 12.
Surface PaintButton(const Surface& under, places::Place at, const std::string& caption, Tone tone,
                    bool greyed) {
  const double w = at.width, h = at.height, r = std::min(7.0, h / 4);
  Surface s = under.width ? Crop(under, {at.left, at.top, at.width, at.height})
                          : Surface(at.width, at.height, kPanelBottom);
  Argb top = tone == Tone::kJade ? kJadeTop : kLacquerTop;
  Argb bottom = tone == Tone::kJade ? kJadeBottom : kLacquerBottom;
  if (greyed) top = kGreyTop, bottom = kGreyBottom;
  // Drop shadow, body, gold (or dull) rim, gloss on the upper half.
  FillRoundRect(s, 0.5, 1.5, w - 1, h - 1.5, r, WithAlpha(0xFF000000u, 0.55));
  Bevel(s, 1, 1, w - 2, h - 3, r - 0.5, top, bottom, WithAlpha(0xFFFFFFFFu, greyed ? 0.3 : 0.65),
        WithAlpha(0xFF000000u, 0.5), 1.6);
  StrokeRoundRect(s, 0.5, 0.5, w - 1, h - 2, r, 1.0,
                  greyed ? Hex(0x34363C) : Darken(kGoldDeep, 0.2));
  FillRoundRect(s, 3, 2.5, w - 6, (h - 5) * 0.45, r - 2,
                WithAlpha(0xFFFFFFFFu, greyed ? 0.06 : 0.16));
  if (!caption.empty()) {
    int px = FitPx(caption, Font::kDisplayBold, h >= 40 ? 20 : 16, at.width - 12);
    TextStyle st{Font::kDisplayBold, px, greyed ? Hex(0xA4A7AE) : kCream};
    st.shadow = greyed ? WithAlpha(0xFF000000u, 0.35) : WithAlpha(0xFF000000u, 0.7);
    TextCentered(s, caption, st, w / 2, (h - 2) / 2 + 0.5);
  }
  return s;
}

// Layers step inwards: gold body, bevel inset 1, gradient inside inset 3, dark edge at 3, faint
// gold line at 5. Radii shrink with each inset but never go below 1.
void PaintPlate(Surface& s, double x, double y, double w, double h, double r) {
  FillRoundRect(s, x, y, w, h, r, kGoldDeep);
  Bevel(s, x + 1, y + 1, w - 2, h - 2, r - 1, kGold, kGoldDeep, WithAlpha(kGoldLight, 0.9),
        WithAlpha(0xFF000000u, 0.4), 1.2);
  FillRoundRect(s, x + 3, y + 3, w - 6, h - 6, std::max(1.0, r - 3),
                [=](double, double py) { return Mix(kPanelTop, kPanelBottom, (py - y) / h); });
  StrokeRoundRect(s, x + 3, y + 3, w - 6, h - 6, std::max(1.0, r - 3), 1.0,
                  WithAlpha(0xFF000000u, 0.6));
  StrokeRoundRect(s, x + 5, y + 5, w - 10, h - 10, std::max(1.0, r - 5), 1.0,
                  WithAlpha(kGold, 0.25));
}

// The well grows by m on every side and its radius is 3 + m; for m = 2 it is 4 px wider and taller
// than p, with radius 5.
void PaintSlot(Surface& s, places::Place p, int m, Argb inside) {
  Well(s, p.left - m, p.top - m, p.width + 2 * m, p.height + 2 * m, 3 + m, inside,
       WithAlpha(kGoldLight, 0.35));
}

void Caption(Surface& s, const std::string& text, int px, Argb fill, double cx, double cy) {
  TextStyle st{Font::kDisplayBold, px, fill};
  st.shadow = WithAlpha(0xFF000000u, 0.75);
  TextCentered(s, text, st, cx, cy);
}

// Returns the first picture with that name, or nullptr if none. The pointer points into list, so
// it stops being valid once list grows and its storage moves.
const Surface* Find(const Pictures& list, const std::string& name) {
  for (const auto& p : list)
    if (p.name == name) return &p.picture;
  return nullptr;
}

}  // namespace art
