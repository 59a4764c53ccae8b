// The main window's picture (frame, bottom bar and its slots) and the main
// buttons Start, End, Layout and Menu with their greyed copies.
#include "chrome.h"

namespace art {

using namespace colours;
namespace mw = places::main_window;

namespace {

// A diamond whose half-diagonal is r around (cx, cy).
void Diamond(Surface& s, double cx, double cy, double r, Argb c) {
  FillPolygon(s, {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, c);
}

// The 800 x 600 window picture: a lacquer gradient, a faint weave, a gold frame around a
// near-black well from (22, 22), and the bottom bar from y 507 under a gold line at 506.
Surface Frame() {
  Surface m(800, 600, 0);
  GradientRect(m, {0, 0, 800, 600}, kFrameTop, kFrameBottom);
  // A faint diagonal weave gives the lacquer some depth without noise.
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      // The product of two diagonal sines lies in [-1, 1], so the white veil's alpha runs from 0
      // to 0.036.
      double v = std::sin((x + y) * 0.21) * std::sin((x - y) * 0.21);
      Blend(m, x, y, WithAlpha(0xFFFFFFFFu, 0.018 * (v + 1)));
    }
  // Gold frame around the board and the bottom bar.
  FillRoundRect(m, 17, 17, 766, 566, 9, kGoldDeep);
  Bevel(m, 18, 18, 764, 564, 8, kGold, kGoldDeep, WithAlpha(kGoldLight, 0.9),
        WithAlpha(0xFF000000u, 0.45), 1.4);
  FillRect(m, {22, 22, 756, 556}, Hex(0x05070C));
  GradientRect(m, {23, 507, 754, 70}, kPanelTop, kPanelBottom);
  FillRect(m, {23, 506, 754, 1}, kGoldDeep);
  // A gold diamond with a smaller dark one inside at each corner of the frame.
  for (auto [x, y] : {std::pair{18.5, 18.5}, {781.5, 18.5}, {18.5, 581.5}, {781.5, 581.5}})
    Diamond(m, x, y, 6, kGoldLight), Diamond(m, x, y, 3, kGoldDeep);

  Caption(m, "Quendric Mahjongg", 13, WithAlpha(kGold, 0.9), 400, 9);
  // The minimise spot: a small plate with a bar.
  const auto& mn = mw::lblMinimize;
  FillRoundRect(m, mn.left + 4, mn.top + 3, mn.width - 8, mn.height - 6, 3, Hex(0x2A3350));
  StrokeRoundRect(m, mn.left + 4, mn.top + 3, mn.width - 8, mn.height - 6, 3, 1,
                  WithAlpha(kGold, 0.8));
  Line(m, mn.left + 8.5, mn.top + 14, mn.left + mn.width - 8.5, mn.top + 14, 2.2, kGoldLight);

  // Slots of the bottom bar.
  PaintSlot(m, mw::picNote, 2, 0xFF000000u);
  PaintSlot(m, mw::imgbutStart, 2, kWell);
  // lblScore0 is passed as a Place built from its four fields, with a 1-px margin like the layout
  // label.
  PaintSlot(m, {mw::lblScore0.left, mw::lblScore0.top, mw::lblScore0.width, mw::lblScore0.height},
            1, kWell);
  PaintSlot(m, mw::imgButLayout, 2, kWell);
  PaintSlot(m, mw::lblLayoutMain0, 1, kWell);
  PaintSlot(m, mw::imgButMenu, 2, kWell);
  return m;
}

Surface MenuButton(const Surface& frame, bool greyed) {
  // A lacquer button with no caption; three bars 5.5 px apart from y 11 to 22 follow, each over a
  // half-black shadow one pixel lower, with MENU beneath at (32, 36).
  Surface b = PaintButton(frame, mw::imgButMenu, "", Tone::kLacquer, greyed);
  Argb ink = greyed ? Hex(0xA4A7AE) : kCream;
  for (int i = 0; i < 3; ++i) {
    double y = 11 + 5.5 * i;
    Line(b, 22, y + 1, 42, y + 1, 2.6, WithAlpha(0xFF000000u, 0.5));
    Line(b, 22, y, 42, y, 2.6, ink);
  }
  TextStyle st{Font::kDisplayBold, 16, ink, WithAlpha(0xFF000000u, 0.7)};
  TextCentered(b, "MENU", st, 32, 36);
  return b;
}

}  // namespace

void DrawMainWindow(Pictures& out) {
  Surface frame = Frame();
  struct B {
    const char* name;
    places::Place at;
    const char* caption;
  };
  for (bool greyed : {false, true})
    for (B b : {B{"imgbutStart", mw::imgbutStart, "START"}, B{"imgbutEnd", mw::imgbutEnd, "END"},
                B{"imgButLayout", mw::imgButLayout, "LAYOUT"}}) {
      std::string name = b.name;
      // Greyed copies take a DIS suffix, except that imgbutEnd's copy is named imgEndDIS.
      if (greyed) name = (name == "imgbutEnd" ? std::string("imgEnd") : name) + "DIS";
      out.push_back({name, PaintButton(frame, b.at, b.caption, Tone::kLacquer, greyed)});
    }
  out.push_back({"imgButMenu", MenuButton(frame, false)});
  out.push_back({"imgButMenuDIS", MenuButton(frame, true)});
  // The frame goes to the front of the list, and only after every button has been painted from it,
  // since it is moved here.
  out.insert(out.begin(), {"frmMain", std::move(frame)});
}

}  // namespace art
