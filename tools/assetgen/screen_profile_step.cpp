// Step "profile": the profile screen's picture (DATA file 82) with its row
// and column names, the rank graph's background (83), the screen's buttons,
// the marks of the lowest-score categories, the bevel strips around the lists
// and readouts and the graph rows' colour marks (art/<control>.png), drawn
// from the same places the game puts its controls at. The strips and colour
// marks are controls, not part of the screen picture, so that they stay with
// the controls they belong to.
#include <string>

#include "art_files.h"
#include "asset_step.h"
#include "chrome.h"
#include "contact_sheet.h"
#include "core/startup_tables.h"

namespace art {
namespace {

using namespace colours;
using places::Place;
namespace ps = places::profile_screen;

constexpr int kWidth = 752, kHeight = 552;
constexpr Argb kRowLight = Hex(0x2A3350), kRowDark = Hex(0x232B44);
constexpr Argb kGraphBase = Hex(0x4D4D4D);  // the erase colour of the graph's boxes
constexpr Argb kGrid = Hex(0x3C3C3C), kGroupLine = Hex(0x6A6A6A), kClassLine = Hex(0xC9A24E);

Surface ScreenBase() {
  Surface s(kWidth, kHeight, kScreen);
  StrokeRoundRect(s, 1.5, 1.5, kWidth - 3, kHeight - 3, 10, 2.0, kGold);
  StrokeRoundRect(s, 6.5, 6.5, kWidth - 13, kHeight - 13, 7, 1.0, WithAlpha(kGold, 0.35));
  return s;
}

void Words(Surface& s, const std::string& text, int max_px, int left, int right, int mid_y,
           Argb colour = kCream) {
  const int px = FitPx(text, Font::kDisplayBold, max_px, right - left);
  Surface ink = TextInk(text, Font::kDisplayBold, px, colour);
  Surface shadow = TextInk(text, Font::kDisplayBold, px, WithAlpha(0xFF000000u, 0.75));
  const int y = mid_y - ink.height / 2;
  Blit(s, shadow, left + 1, y + 1);
  Blit(s, ink, left, y);
}

void RadioWord(Surface& s, const std::string& word, Place radio, Place caption) {
  Words(s, word, 15, radio.right() + 5, caption.right(), radio.top + radio.height / 2);
}

void Frame(Surface& s, int x, int y, int w, int h) {
  FillRoundRect(s, x - 2, y - 2, w + 4, h + 4, 8, kGoldDeep);
  FillRoundRect(s, x, y, w, h, 7, kWell);
}

// The two tables' frames start high enough that the column captions stay
// clear of the player lists wherever those stand.
constexpr int kTablesTop = 32, kTablesHeight = 266;

// Names of the ten statistics down the left, striped rows across both columns.
void StatisticsTable(Surface& s) {
  Frame(s, 12, kTablesTop, 520, kTablesHeight);
  Caption(s, "PLAYER A", 11, kGoldLight, ps::kStatALeft + 53, kTablesTop + 5);
  Caption(s, "PLAYER B", 11, kGoldLight, ps::kStatBLeft + 53, kTablesTop + 5);
  for (int r = 1; r <= 10; ++r) {
    const Place a = ps::lblStat(ps::kStatALeft, r);
    FillRect(s, {18, a.top - 1, 508, 21}, r % 2 ? kRowLight : kRowDark);
    const int right = r == 9 ? 210 : 292;
    Words(s, ps::kStatWords[r], 14, 24, right, a.top + a.height / 2);
  }
  for (int k = 1; k <= 4; ++k) {
    const Place mark = ps::imgOptLowScore(k);
    Well(s, mark.left - 1, mark.top - 1, mark.width + 2, mark.height + 2, 2, kWell, kGoldDeep);
    Caption(s, std::to_string(k), 10, kCream, mark.left + mark.width / 2.0,
            mark.top + mark.height / 2.0);
  }
}

// The graph rows: the stripe behind each total (the colour marks and the
// lists' wells are controls).
void PlayerRows(Surface& s) {
  Frame(s, 538, kTablesTop, 202, kTablesHeight);
  Caption(s, "GRAPH PLAYERS", 13, kGoldLight, 604, kTablesTop + 17);
  Caption(s, "POINTS", 13, kGoldLight, 702, kTablesTop + 17);
  for (int r = 1; r <= 10; ++r) {
    const Place list = ps::cboPlayerList(r);
    const Place total = ps::lblProScore(r == 10 ? 9 : r);  // the last total sits by its list
    FillRect(s, {total.left, list.top, total.width, list.height}, r % 2 ? kRowLight : kRowDark);
  }
}

void GraphArea(Surface& s) {
  for (int k = 1; k <= 2; ++k) {
    RadioWord(s, ps::kGraphTypeWords[k], ps::imgGraphType[size_t(k)], ps::lblGraphType[size_t(k)]);
  }
  Words(s, "LAYOUT", 14, 380, 436, ps::lblGraphLayout.top + 9, kGoldLight);
  Words(s, "SCORE", 14, 578, 627, ps::lblGraphScore.top + 9, kGoldLight);
  const Place& g = ps::picGraph;
  FillRoundRect(s, g.left - 4, g.top - 4, g.width + 8, g.height + 8, 5, kGoldDeep);
}

// The graph's background: a cell per layout and place, lines between the
// groups of twelve layouts, gold lines where a layout class ends.
Surface GraphBackground() {
  const Place& g = ps::picGraph;
  Surface s(g.width, g.height, Hex(0x202020));
  for (int p = 1; p <= 10; ++p) {
    for (int layout = 1; layout <= 120; ++layout) {
      FillRect(s, {6 * layout - 4, 14 * p - 12, 4, 12}, kGraphBase);
    }
  }
  for (int p = 1; p < 10; ++p) FillRect(s, {0, 14 * p + 1, g.width, 1}, kGrid);
  for (int group = 1; group < 10; ++group) {
    const int x = 6 * 12 * group + 1;
    FillRect(s, {x, 0, 1, g.height},
             (group == 1 || group == 6 || group == 9) ? kClassLine : kGroupLine);
  }
  return s;
}

// A bevel strip: the well that frames a list or a readout, on a clear ground.
Surface BevelStrip(int k) {
  const Place at = ps::picBevel(k);
  Surface s(at.width, at.height, 0);
  Well(s, 0, 0, at.width, at.height, 4, kWell, WithAlpha(kGoldLight, 0.35));
  return s;
}

// The colour mark of a graph row.
Surface PlayerMark(Argb colour) {
  const Place at = ps::imgPlayerMark(0);
  Surface s(at.width, at.height, 0);
  FillRoundRect(s, 0, 0, at.width, at.height, 2, colour);
  return s;
}

bool MakeProfileScreen(const assetgen::AssetContext& ctx) {
  StartupTables tables;
  FillStartupTables(tables);
  Surface s = ScreenBase();
  Caption(s, "PROFILE", 20, kGoldLight, 110, 20);
  for (int k = 1; k <= 3; ++k) {
    RadioWord(s, ps::kGameTypeWords[k], ps::imgGameTypeProfile[size_t(k)],
              ps::lblGameTypeProfile[size_t(k)]);
  }
  StatisticsTable(s);
  PlayerRows(s);
  GraphArea(s);
  PaintSlot(s, ps::lblProNote, 2, kWell);
  Pictures out;
  const struct {
    const char* name;
    Place at;
    const char* caption;
  } buttons[] = {{"imgProScores", ps::imgProScores, "SCORES"},
                 {"imgProHistory", ps::imgProHistory, "HISTORY"},
                 {"imgProCancel", ps::imgProCancel, "CANCEL"},
                 {"imgProOK", ps::imgProOK, "OK"}};
  for (const auto& b : buttons) PaintSlot(s, b.at, 2, kWell);
  for (const auto& b : buttons) {
    Surface face = PaintButton(s, b.at, b.caption, Tone::kJade, false);
    Blit(s, face, b.at.left, b.at.top);
    out.push_back({b.name, std::move(face)});
  }
  for (int k = 1; k <= 4; ++k) {
    Surface mark(11, 11, kWell);
    FillRoundRect(mark, 1, 1, 9, 9, 2, kGold);
    out.push_back({"imgOptLowScore" + std::to_string(k), std::move(mark)});
  }
  for (int k = 0; k < ps::kBevelStrips; ++k) {
    out.push_back({"picBevel" + std::to_string(k), BevelStrip(k)});
  }
  for (int r = 1; r <= 10; ++r) {
    out.push_back(
        {"imgPlayerMark" + std::to_string(r), PlayerMark(tables.PlayerColour[size_t(r)])});
  }
  const Surface graph = GraphBackground();
  bool ok = SavePng(s, PictureFile(ctx, picture_file::kProfileScreen)) &&
            SavePng(graph, PictureFile(ctx, picture_file::kGraphPicture));
  for (const auto& p : out) ok = SavePng(p.picture, ControlPicture(ctx, p.name)) && ok;
  WriteContactSheet({{"picProfile", s}, {"picGraph", graph}}, 1400, 0.75,
                    ctx.sheets_dir / "profile_screen.png");
  return ok;
}

assetgen::AssetStep step("profile", 30, MakeProfileScreen);

}  // namespace
}  // namespace art
