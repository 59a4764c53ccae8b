// The three game panels with their slots, the aid buttons and greyed copies,
// the aid lights, the Peek window and the pause gauge.
#include "chrome.h"

namespace art {

using namespace colours;
namespace fp = places::finesse_panel;
namespace ap = places::agility_panel;
namespace wp = places::wisdom_panel;
using places::Place;

namespace {

// Every panel and the fallback base share this size, and PanelBase divides y by kPanelH so its
// gradient runs from 0 at the top to 1 at the bottom.
constexpr int kPanelW = places::main_window::picGamePanel.width;
constexpr int kPanelH = places::main_window::picGamePanel.height;

Surface PanelBase(const Surface& frame) {
  const auto& at = places::main_window::picGamePanel;
  Surface p = Crop(frame, {at.left, at.top, at.width, at.height});
  FillRoundRect(p, 0.5, 1.5, kPanelW - 1, kPanelH - 2.5, 6,
                [](double, double y) { return Mix(Hex(0x36425E), Hex(0x1C2234), y / kPanelH); });
  StrokeRoundRect(p, 0.5, 1.5, kPanelW - 1, kPanelH - 2.5, 6, 1, WithAlpha(kGold, 0.55));
  Line(p, 6, 2.5, kPanelW - 6, 2.5, 1, WithAlpha(kGoldLight, 0.25));
  return p;
}

// lights points to n places; callers pass the data() and size() of a panel's light array. Each
// slot gets a 1-pixel margin.
void LightSlots(Surface& p, const Place* lights, int n) {
  for (int i = 0; i < n; ++i) PaintSlot(p, lights[i], 1, Hex(0x05070B));
}

// The well has a 2-pixel margin. DrawGamePanels paints these wells before the aid buttons are cut
// out, so the crop that PaintButton takes at the exact place lies inside the well.
void ButtonSlot(Surface& p, Place b) {
  PaintSlot(p, b, 2, kWell);
}

// Both states are cut at the first finesse light's place and then drawn with fixed coordinates,
// not at.width or at.height, so one pair of pictures serves every light. The off state uses a
// darker gradient and a fainter highlight and has no rim.
Surface Light(const Surface& panel, bool on) {
  const Place at = fp::imgFinesseGreen[0];
  Surface s = Crop(panel, {at.left, at.top, at.width, at.height});
  FillRoundRect(s, 0.5, 0.5, 29, 15, 4, Hex(0x07090D));
  if (on) {
    // (y - 2) / 12 is 0 at the lamp's top edge (y 2) and 1 at its bottom edge (y 14).
    FillRoundRect(s, 2, 2, 26, 12, 3.5,
                  [](double, double y) { return Mix(Hex(0x9CFFB0), Hex(0x1FC44A), (y - 2) / 12); });
    StrokeRoundRect(s, 2, 2, 26, 12, 3.5, 1.2, WithAlpha(Hex(0xD8FFE0), 0.8));
    FillRoundRect(s, 5, 3.5, 20, 3.5, 1.7, WithAlpha(0xFFFFFFFFu, 0.7));
  } else {
    FillRoundRect(s, 2, 2, 26, 12, 3.5,
                  [](double, double y) { return Mix(Hex(0x1C4A2A), Hex(0x0C2414), (y - 2) / 12); });
    FillRoundRect(s, 5, 3.5, 20, 3, 1.5, WithAlpha(0xFFFFFFFFu, 0.12));
  }
  return s;
}

// The letter Undo: a backspace arrow instead of a word.
Surface UndoLetterButton(const Surface& panel, bool greyed) {
  // With an empty caption PaintButton draws no text. The arrow is then filled twice: pass 0 is
  // shifted 1 px right and down in 60% black as a shadow, and pass 1 is unshifted in the ink on
  // top of it.
  Surface b = PaintButton(panel, wp::imgUndoWisdom, "", Tone::kJade, greyed);
  Argb ink = greyed ? Hex(0xA4A7AE) : kCream;
  for (int pass = 0; pass < 2; ++pass) {
    double o = pass == 0 ? 1 : 0;
    Argb c = pass == 0 ? WithAlpha(0xFF000000u, 0.6) : ink;
    FillPolygon(b,
                {{8 + o, 13.5 + o},
                 {15 + o, 7 + o},
                 {15 + o, 11 + o},
                 {26 + o, 11 + o},
                 {26 + o, 16 + o},
                 {15 + o, 16 + o},
                 {15 + o, 20 + o}},
                c);
  }
  return b;
}

// This is not cropped from any panel. The black rectangle is one pixel larger on each side than
// imgPeekTile's place, which leaves a 1-pixel black border around that place.
Surface PeekWindow() {
  const Place& at = fp::picPeek;
  Surface s(at.width, at.height, Hex(0x1C2234));
  FillRoundRect(s, 0, 0, at.width, at.height, 5, kGoldDeep);
  Bevel(s, 0.5, 0.5, at.width - 1, at.height - 1, 5, kGold, kGoldDeep, WithAlpha(kGoldLight, 0.9),
        WithAlpha(0xFF000000u, 0.5), 1.2);
  const Place& t = places::peek_window::imgPeekTile;
  FillRect(s, {t.left - 1, t.top - 1, t.width + 2, t.height + 2}, 0xFF000000u);
  return s;
}

// The number of bands is at.height / step, using integer division, so leftover rows at the bottom
// stay black. Each band is step - 1 tall, which leaves a black gap between bands. For example,
// height 100 and step 10 give 10 bands, and band 3 mixes at 3/9.
Surface PauseBar() {
  const Place& at = places::pause_gauge::imgPauseBar;
  Surface s(at.width, at.height, 0xFF000000u);
  const int step = places::pause_gauge::kBarStep;
  for (int i = 0; i < at.height / step; ++i) {
    double y = i * step;
    // Amber at the top to green at the bottom: the time left drains downwards.
    Argb c = Mix(Hex(0xFFC23A), Hex(0x3ED36A), double(i) / (at.height / step - 1));
    FillRoundRect(s, 1.5, y + 0.5, at.width - 3, step - 1, 1.2, c);
    FillRect(s, {2, int(y) + 1, at.width - 4, 1}, WithAlpha(0xFFFFFFFFu, 0.45));
  }
  return s;
}

}  // namespace

// frmMain must already be in out so the panels can start from the frame's pixels; without it they
// start from flat kPanelBottom. Every button and light is cut from a finished panel, and the
// panels are moved into out only at the end.
void DrawGamePanels(Pictures& out) {
  const Surface* frame = Find(out, "frmMain");
  Surface base = frame ? PanelBase(*frame) : Surface(kPanelW, kPanelH, kPanelBottom);

  Surface finesse = base;
  for (Place b : {fp::imgMixFinesse, fp::imgUndo, fp::imgPair, fp::imgPeek}) ButtonSlot(finesse, b);
  LightSlots(finesse, fp::imgFinesseGreen.data(), int(fp::imgFinesseGreen.size()));

  Surface agility = base;
  for (Place b : {ap::imgMixAgility, ap::imgPause}) ButtonSlot(agility, b);
  LightSlots(agility, ap::imgAgilityGreen.data(), int(ap::imgAgilityGreen.size()));
  PaintSlot(agility, ap::picPause, 2, 0xFF000000u);
  // One place spans from the first LED cell's left edge to the fourth cell's right edge, so a
  // single 3-pixel-margin well frames all four digits.
  const Place led{ap::imgLED[0].left, ap::imgLED[0].top, ap::imgLED[3].right() - ap::imgLED[0].left,
                  ap::imgLED[0].height};
  PaintSlot(agility, led, 3, kLedGlass);

  Surface wisdom = base;
  for (Place b : {wp::imgMixWisdom, wp::imgPush, wp::imgAcceptWord, wp::imgUndoWisdom})
    ButtonSlot(wisdom, b);
  LightSlots(wisdom, wp::imgWisdomGreen.data(), int(wp::imgWisdomGreen.size()));
  PaintSlot(wisdom, wp::lblWord, 1, Hex(0x06080E));

  // panel points at one of the local panel surfaces above, so these entries are only usable inside
  // this function and before those surfaces are moved.
  struct Aid {
    const char* name;
    const Surface* panel;
    Place at;
    const char* caption;
  };
  const Aid aids[] = {
      {"imgMixFinesse", &finesse, fp::imgMixFinesse, "MIX"},
      {"imgUndo", &finesse, fp::imgUndo, "UNDO"},
      {"imgPair", &finesse, fp::imgPair, "PAIR"},
      {"imgPeek", &finesse, fp::imgPeek, "PEEK"},
      {"imgMixAgility", &agility, ap::imgMixAgility, "MIX"},
      {"imgPause", &agility, ap::imgPause, "PAUSE"},
      {"imgMixWisdom", &wisdom, wp::imgMixWisdom, "MIX"},
      {"imgPush", &wisdom, wp::imgPush, "PUSH"},
      {"imgAcceptWord", &wisdom, wp::imgAcceptWord, "ACCEPT"},
  };
  // Each of the 9 entries yields two pictures: the normal one and a greyed copy named with "DIS"
  // added, 18 in all.
  for (const Aid& a : aids) {
    out.push_back({a.name, PaintButton(*a.panel, a.at, a.caption, Tone::kJade, false)});
    out.push_back(
        {std::string(a.name) + "DIS", PaintButton(*a.panel, a.at, a.caption, Tone::kJade, true)});
  }
  // The letter Undo is handled outside the table because it draws an arrow instead of a caption.
  out.push_back({"imgUndoWisdom", UndoLetterButton(wisdom, false)});
  out.push_back({"imgUndoWisdomDIS", UndoLetterButton(wisdom, true)});
  // Both light states come from the finesse panel only.
  out.push_back({"imgGreenLight0", Light(finesse, false)});
  out.push_back({"imgGreenLight1", Light(finesse, true)});
  out.push_back({"picPeek", PeekWindow()});
  // This is a plain black picture of picPause's size, separate from the well painted on the
  // agility panel at that place.
  out.push_back({"picPause", Surface(ap::picPause.width, ap::picPause.height, 0xFF000000u)});
  out.push_back({"imgPauseBar", PauseBar()});
  // The panels are moved last because the buttons and lights above are cropped from them, and a
  // moved-from Surface can no longer serve as their source.
  out.push_back({"picGamePanel1", std::move(finesse)});
  out.push_back({"picGamePanel2", std::move(agility)});
  out.push_back({"picGamePanel3", std::move(wisdom)});
}

}  // namespace art
