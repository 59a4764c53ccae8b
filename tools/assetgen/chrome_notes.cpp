// The note strip (13 notes of 115 x 48), the LED digits of the Agility clock
// and the blue digits of the moves-left count.
#include <array>

#include "chrome.h"
#include "core/game_numbers.h"

namespace art {

using namespace colours;
namespace np = places::note_panel;
using places::Place;

namespace {

constexpr int kNoteW = places::main_window::picNote.width;   // 115
constexpr int kNoteH = places::main_window::picNote.height;  // 48

// How each note of the strip is drawn; its text comes from the game's note table.
struct NoteLook {
  bool red;
  enum Extra { kNone, kCount, kBonus } extra;
};

constexpr std::array<NoteLook, kNoteCount> kNoteLooks = {{
    {true, NoteLook::kNone},    // pair does not match
    {true, NoteLook::kNone},    // tile is blocked
    {true, NoteLook::kNone},    // all tiles undone
    {false, NoteLook::kNone},   // game over
    {false, NoteLook::kNone},   // click start to begin
    {false, NoteLook::kNone},   // click on any tile
    {false, NoteLook::kCount},  // moves left
    {false, NoteLook::kBonus},  // same pair bonus
    {false, NoteLook::kBonus},  // you won, bonus
    {true, NoteLook::kNone},    // 3 letters minimum
    {true, NoteLook::kNone},    // word not accepted
    {false, NoteLook::kBonus},  // last word scored
    {false, NoteLook::kNone},   // you won
}};

// The box that frames the two blue digits; its inside stays black like the digit cells.
constexpr Place kCountBox{np::imgBlueDigitA.left - 3, np::imgBlueDigitA.top - 3,
                          np::imgBlueDigitB.right() - np::imgBlueDigitA.left + 6,
                          np::imgBlueDigitA.height + 6};
// Room for the bonus label beside notes 7, 8 and 11.
constexpr Place kBonusBox{np::lblBonus0.left - 3, np::lblBonus0.top - 2, np::lblBonus0.width + 6,
                          np::lblBonus0.height + 4};

Surface DrawNote(const NoteText& text, const NoteLook& n) {
  const std::string line1(text.line1), line2(text.line2);
  Surface s(kNoteW, kNoteH, 0xFF000000u);
  Argb ink = n.red ? kNoteRed : kNoteBlue;
  StrokeRoundRect(s, 0.5, 0.5, kNoteW - 1, kNoteH - 1, 4, 1, WithAlpha(ink, 0.28));
  double left = 4, right = kNoteW - 4;
  if (n.extra == NoteLook::kCount) {
    StrokeRoundRect(s, kCountBox.left, kCountBox.top, kCountBox.width, kCountBox.height, 3, 1.4,
                    ink);
    right = kCountBox.left - 2;
  } else if (n.extra == NoteLook::kBonus) {
    StrokeRoundRect(s, kBonusBox.left, kBonusBox.top, kBonusBox.width, kBonusBox.height, 3, 1,
                    WithAlpha(ink, 0.55));
    right = kBonusBox.left - 2;
  }
  double cx = (left + right) / 2, width = right - left;
  TextStyle st{Font::kDisplayBold, 0, ink};
  if (line2.empty()) {
    st.px = FitPx(line1, st.font, 19, int(width));
    TextCentered(s, line1, st, cx, kNoteH / 2.0);
  } else {
    st.px = std::min(FitPx(line1, st.font, 15, int(width)), FitPx(line2, st.font, 15, int(width)));
    TextCentered(s, line1, st, cx, kNoteH / 2.0 - 8.5);
    TextCentered(s, line2, st, cx, kNoteH / 2.0 + 8.5);
  }
  return s;
}

// Seven segments in a 22 x 42 cell: a..g as usual (a top, g middle).
Surface LedDigit(int digit) {  // -1: all segments dark
  static const int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const auto& cell = places::agility_panel::imgLED[0];
  Surface s(cell.width, cell.height, kLedGlass);
  const double x0 = 3.5, x1 = cell.width - 3.5, y0 = 3, y1 = cell.height - 3,
               ym = cell.height / 2.0;
  const double t = 3.6, g = 0.8;  // thickness and the gap at the joints
  auto horizontal = [&](double y) {
    return Points{{x0 + g, y}, {x0 + g + t / 2, y - t / 2}, {x1 - g - t / 2, y - t / 2},
                  {x1 - g, y}, {x1 - g - t / 2, y + t / 2}, {x0 + g + t / 2, y + t / 2}};
  };
  auto vertical = [&](double x, double ya, double yb) {
    return Points{{x, ya + g}, {x + t / 2, ya + g + t / 2}, {x + t / 2, yb - g - t / 2},
                  {x, yb - g}, {x - t / 2, yb - g - t / 2}, {x - t / 2, ya + g + t / 2}};
  };
  const Points segs[7] = {horizontal(y0 + t / 2),
                          vertical(x1 - t / 2, y0 + t / 2, ym),
                          vertical(x1 - t / 2, ym, y1 - t / 2),
                          horizontal(y1 - t / 2),
                          vertical(x0 + t / 2, ym, y1 - t / 2),
                          vertical(x0 + t / 2, y0 + t / 2, ym),
                          horizontal(ym)};
  int lit = digit >= 0 ? kSegments[digit] : 0;
  Surface glow(cell.width, cell.height, 0);
  for (int i = 0; i < 7; ++i)
    if (lit & (1 << i)) FillPolygon(glow, segs[i], kLedOn);
  Blit(s, BoxBlur(glow, 2), 0, 0, 0.8);
  for (int i = 0; i < 7; ++i) FillPolygon(s, segs[i], (lit & (1 << i)) ? kLedOn : kLedOff);
  for (int i = 0; i < 7; ++i)
    if (lit & (1 << i)) FillPolygon(s, segs[i], WithAlpha(Hex(0xFFB090), 0.25));
  return s;
}

Surface BlueDigit(int w, int digit) {  // -1: blank
  Surface s(w, np::imgBlueDigitA.height, 0xFF000000u);
  if (digit >= 0) {
    TextStyle st{Font::kSansBold, 21, kNoteBlue};
    TextCentered(s, std::to_string(digit), st, w / 2.0, np::imgBlueDigitA.height / 2.0);
  }
  return s;
}

}  // namespace

void DrawNotesAndDigits(Pictures& out) {
  Surface notes(kNoteW, kNoteH * 13, 0);
  for (int n = 0; n < kNoteCount; ++n)
    Blit(notes, DrawNote(kNoteTexts[size_t(n)], kNoteLooks[size_t(n)]), 0, n * kNoteH);
  out.push_back({"clpNotes", std::move(notes)});

  const auto& cell = places::agility_panel::imgLED[0];
  Surface led(cell.width * 11, cell.height, 0);
  for (int c = 0; c < 11; ++c) Blit(led, LedDigit(c - 1), c * cell.width, 0);
  out.push_back({"clpDigits", std::move(led)});

  const int wa = np::imgBlueDigitA.width, wb = np::imgBlueDigitB.width,
            h = np::imgBlueDigitA.height;
  Surface a(wa, h * 10, 0), b(wb, h * 10, 0);
  for (int d = 0; d < 10; ++d) {
    Blit(a, BlueDigit(wa, d == 0 ? -1 : d), 0, d * h);
    Blit(b, BlueDigit(wb, d), 0, d * h);
  }
  out.push_back({"clpBlueDigitsA", std::move(a)});
  out.push_back({"clpBlueDigitsB", std::move(b)});
}

}  // namespace art
