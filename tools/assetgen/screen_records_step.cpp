// Step "records": the scores and history screens' pictures (DATA files 80
// and 81), the strip of layout buttons the scores screen shows (88), and the
// screens' own buttons (art/<control>.png), drawn from the same places the
// game puts its controls at.
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "art_files.h"
#include "asset_step.h"
#include "board/layout_catalogue.h"
#include "chrome.h"
#include "contact_sheet.h"

namespace art {
namespace {

using namespace colours;
using places::Place;
namespace ss = places::scores_screen;
namespace hs = places::history_screen;

constexpr int kWidth = 752, kHeight = 552;
// Black rows and the yellow new row both read on a saturated mid blue: yellow
// against its opposite hue, black against the lightness.
constexpr Argb kRowLight = Hex(0x5570C8), kRowDark = Hex(0x4A66BE);
constexpr Argb kHisRowLight = Hex(0x2A3350), kHisRowDark = Hex(0x232B44);

// The screen's base with a double gold rim.
Surface ScreenBase() {
  Surface s(kWidth, kHeight, kScreen);
  StrokeRoundRect(s, 1.5, 1.5, kWidth - 3, kHeight - 3, 10, 2.0, kGold);
  StrokeRoundRect(s, 6.5, 6.5, kWidth - 13, kHeight - 13, 7, 1.0, WithAlpha(kGold, 0.35));
  return s;
}

// A word left-aligned just right of a radio, centred on the caption's height.
void RadioWord(Surface& s, const std::string& word, Place radio, Place caption) {
  const int left = radio.right() + 5, right = caption.right();
  const int px = FitPx(word, Font::kDisplayBold, 15, right - left);
  Surface ink = TextInk(word, Font::kDisplayBold, px, kCream);
  Surface shadow = TextInk(word, Font::kDisplayBold, px, WithAlpha(0xFF000000u, 0.75));
  const int y = radio.top + radio.height / 2 - ink.height / 2;
  Blit(s, shadow, left + 1, y + 1);
  Blit(s, ink, left, y);
}

void Heading(Surface& s, const std::string& text, double cx, double cy, int px = 15) {
  Caption(s, text, px, kGoldLight, cx, cy);
}

struct Button {
  const char* name;
  Place at;
  const char* caption;
  Tone tone;
};

// Paints each button's slot and face into the screen, and keeps the face as
// the control's own picture (the control lies over its painted copy).
void PutButtons(Surface& screen, const std::vector<Button>& buttons, Pictures& out) {
  for (const Button& b : buttons) PaintSlot(screen, b.at, 2, kWell);
  for (const Button& b : buttons) {
    Surface face = PaintButton(screen, b.at, b.caption, b.tone, false);
    Blit(screen, face, b.at.left, b.at.top);
    out.push_back({b.name, std::move(face)});
  }
}

Surface ScoresScreen(Pictures& out) {
  Surface s = ScreenBase();
  Heading(s, "HIGH SCORES", 118, 20, 20);
  for (int k = 1; k <= 3; ++k) {
    RadioWord(s, ss::kGameTypeWords[k], ss::imgGameTypeScores[k], ss::lblGameTypeScores[k]);
  }
  // The layout's name sits in a recess above the table.
  PaintSlot(s, ss::lblScrTitle, 3, kWell);
  // The table: a header, then ten striped rows.
  const Place& row0 = ss::tableRow0;
  const int table_bottom = row0.top + ss::kRowStep * 10;
  FillRoundRect(s, row0.left - 12, row0.top - 30, row0.width + 24, table_bottom - row0.top + 40, 8,
                kGoldDeep);
  FillRoundRect(s, row0.left - 10, row0.top - 28, row0.width + 20, table_bottom - row0.top + 36, 7,
                kWell);
  Heading(s, "RANK", 119, row0.top - 14);
  Heading(s, "NAME", 235, row0.top - 14);
  Heading(s, "SCORE", 357, row0.top - 14);
  // DATE spans day, month and year, whose texts keep to the right of their
  // columns: centred over the texts, with rules out to the span's ends.
  {
    constexpr double kDateLeft = 404, kDateRight = 541, kDateCentre = (kDateLeft + kDateRight) / 2;
    const double y = row0.top - 14;
    Heading(s, "DATE", kDateCentre, y);
    for (auto [a, b] : {std::pair{kDateLeft, kDateCentre - 25}, {kDateCentre + 25, kDateRight}})
      Line(s, a, y, b, y, 1.2, WithAlpha(kGoldLight, 0.7));
  }
  for (int k = 0; k < 10; ++k) {
    const int top = row0.top + ss::kRowStep * k;
    FillRect(s, {row0.left - 4, top, row0.width + 8, ss::kRowStep - 2},
             k % 2 ? kRowDark : kRowLight);
  }
  Heading(s, "LAYOUTS", ss::imgScrLayout(0).left + ss::imgScrLayout(0).width / 2.0, 36);
  for (int j = 0; j < 12; ++j) PaintSlot(s, ss::imgScrLayout(j), 2, kWell);
  for (int g = 0; g < 10; ++g) PaintSlot(s, ss::imgButGrpScr(g), 2, kWell);
  // The greyed copy is cut from the screen before the live face is painted on it.
  PaintSlot(s, ss::imgButPlayThis, 2, kWell);
  out.push_back({"imgButPlayThisDIS",
                 PaintButton(s, ss::imgButPlayThis, "PLAY THIS LAYOUT", Tone::kJade, true)});
  PutButtons(s,
             {{"imgButPlayThis", ss::imgButPlayThis, "PLAY THIS LAYOUT", Tone::kJade},
              {"imgButHistoryScores", ss::imgButHistoryScores, "HISTORY", Tone::kJade},
              {"imgButProfileScores", ss::imgButProfileScores, "PROFILE", Tone::kJade},
              {"imgOKScores", ss::imgOKScores, "OK", Tone::kJade}},
             out);
  return s;
}

Surface HistoryScreen(Pictures& out) {
  Surface s = ScreenBase();
  Heading(s, "HISTORY", 110, 20, 20);
  for (int k = 1; k <= 3; ++k) {
    RadioWord(s, ss::kGameTypeWords[k], hs::imgGameTypeHistory[k], hs::lblGameTypeHistory[k]);
  }
  const Place& row0 = hs::tableRow0;
  const int table_bottom = row0.top + hs::kRowStep * 14;
  FillRoundRect(s, row0.left - 14, row0.top - 34, row0.width + 28, table_bottom - row0.top + 44, 8,
                kGoldDeep);
  FillRoundRect(s, row0.left - 12, row0.top - 32, row0.width + 24, table_bottom - row0.top + 40, 7,
                kWell);
  const double header = row0.top - 16;
  Heading(s, "NAME", 135, header);
  Heading(s, "RANK", 248, header);
  Heading(s, "LAYOUT", 371, header);
  Heading(s, "SCORE", 498, header);
  Heading(s, "DATE", 610, header);
  for (int r = 0; r < 14; ++r) {
    const int top = row0.top + hs::kRowStep * r;
    FillRect(s, {row0.left - 6, top, row0.width + 12, hs::kRowStep - 1},
             r % 2 ? kHisRowDark : kHisRowLight);
  }
  for (int k = 0; k < 3; ++k) RadioWord(s, hs::kListWords[k], hs::imgHisView[k], hs::lblHisView[k]);
  {
    const Place& p = hs::lblPage;
    Caption(s, "PAGE", FitPx("PAGE", Font::kDisplayBold, 15, p.width - 4), kCream,
            p.left + p.width / 2.0, p.top + p.height / 2.0);
  }
  PutButtons(s,
             {{"imgHisScores", hs::imgHisScores, "SCORES", Tone::kJade},
              {"imgHisProfile", hs::imgHisProfile, "PROFILE", Tone::kJade},
              {"imgHisClearThis", hs::imgHisClearThis, "CLEAR THIS LIST", Tone::kLacquer},
              {"imgHisCancel", hs::imgHisCancel, "CANCEL", Tone::kJade},
              {"imgHisOK", hs::imgHisOK, "OK", Tone::kJade}},
             out);
  return s;
}

// Cell g + 10 j: layout 12 g + j + 1 as a button with its name.
Surface LayoutButtons() {
  constexpr int kCellW = 115, kCellH = 29;
  LayoutCatalogue cat;
  InitLayoutNames(cat);
  Surface strip(kCellW * 10, kCellH * 12, 0);
  Surface under(kCellW, kCellH, kScreen);
  for (int g = 0; g < 10; ++g) {
    for (int j = 0; j < 12; ++j) {
      const std::string& name = cat.LayoutName[size_t(12 * g + j + 1)];
      Blit(strip, PaintButton(under, {0, 0, kCellW, kCellH}, name, Tone::kJade, false), kCellW * g,
           kCellH * j);
    }
  }
  return strip;
}

bool MakeRecordScreens(const assetgen::AssetContext& ctx) {
  Pictures buttons;
  const Surface scores = ScoresScreen(buttons);
  const Surface history = HistoryScreen(buttons);
  const Surface layouts = LayoutButtons();
  bool ok = SavePng(history, PictureFile(ctx, picture_file::kHistoryScreen)) &&
            SavePng(scores, PictureFile(ctx, picture_file::kScoresScreen)) &&
            SavePng(layouts, PictureFile(ctx, picture_file::kLayoutButtons));
  for (const auto& b : buttons) ok = SavePng(b.picture, ControlPicture(ctx, b.name)) && ok;
  WriteContactSheet({{"picScores", scores}, {"picHistory", history}, {"clpButtons", layouts}}, 1400,
                    0.75, ctx.sheets_dir / "record_screens.png");
  return ok;
}

assetgen::AssetStep step("records", 30, MakeRecordScreens);

}  // namespace
}  // namespace art
