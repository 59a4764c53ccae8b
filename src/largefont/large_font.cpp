/*
 * Moves and resizes the main form's controls for the large-font layout. FixLayoutForLargeFonts
 * runs one fixer for each screen. Single controls take their places from the control_places rows;
 * the control arrays take theirs from the places namespaces or from the constants here. Array
 * elements are reached through Element, which gives null for an index out of range, so an element
 * that is not there is passed over. Several steps read a control's current Top or Left, so within
 * a fixer those steps must follow the moves they read.
 */
#include "largefont/large_font.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "core/control_places.h"
#include "core/game.h"
#include "core/places.h"

namespace {

using places::Place;

namespace mw = places::main_window;
namespace fp = places::finesse_panel;
namespace ap = places::agility_panel;
namespace wp = places::wisdom_panel;
namespace np = places::note_panel;
namespace ss = places::scores_screen;
namespace lc = places::layout_chooser;
namespace os = places::options_screen;

// --- The layout's own values for the control arrays where it does not simply
// keep the 96-dpi place (single controls have theirs in their rows).

constexpr int kScoreTop = 546;       // lblScore(0); its shadow 1 lower
constexpr int kLayoutNameTop = 546;  // lblLayoutMain(0); its shadow 1 lower
constexpr int kLayoutNameWidth = 93, kLayoutNameHeight = 19;
// These are used for lblBonus(1) only; lblBonus(0) takes its whole place from the note panel.
constexpr int kBonusShadowLeft = 74, kBonusShadowWidth = 28;

// The game-type radios and their click areas on the three record screens.
constexpr std::array<int, 4> kGameTypeCaptionLeft{0, 231, 330, 428};
// Element 0 is unused: the game-type arrays on the record screens are indexed 1 to 3, and each
// radio stands 3 or 4 px right of its caption.
constexpr std::array<int, 4> kGameTypeRadioLeft{0, 235, 333, 431};
constexpr int kScoresCaptionTop = 8, kScoresRadioTop = 12;
constexpr int kHistoryCaptionTop = 8, kHistoryRadioTop = 11;
// The scores and history screens share this caption size; the profile screen has its own.
constexpr int kGameTypeCaptionWidth = 92, kGameTypeCaptionHeight = 23;

// Scores table: columns rank, name, score, day, month, year.
constexpr std::array<int, 6> kScoresLeft{99, 145, 326, 394, 430, 478};
// The widths pair with kScoresLeft by column index.
constexpr std::array<int, 6> kScoresWidth{40, 180, 63, 35, 49, 63};
// Only row 0 uses kScoresRowTop; each later row is placed one step below the row above, so rows 0
// to 9 land at 155, 181 and so on down to 389.
constexpr int kScoresRowTop = 155, kScoresRowHeight = 24, kScoresRowStep = 26;
constexpr int kScoresRows = 10;

// History table: columns name, rank, layout, score, day, month, year. The
// dates stand further left than at 96 dpi.
constexpr std::array<int, 7> kHistoryLeft{63, 229, 299, 460, 531, 569, 620};
constexpr std::array<int, 7> kHistoryWidth{145, 38, 145, 77, 33, 44, 54};
// Row r stands at 121 + 21r, so row 13 is at 394; the height equals the step, so the rows touch.
constexpr int kHistoryRowTop = 121, kHistoryRowHeight = 21, kHistoryRowStep = 21;
constexpr int kHistoryRows = 14;

// History list radios, their click areas, and the page radios.
constexpr std::array<int, 3> kHisViewCaptionLeft{32, 222, 410};
constexpr std::array<int, 3> kHisViewRadioLeft{35, 226, 415};
constexpr std::array<int, 3> kHisPageLeft{609, 631, 653};
// The page radios use kHisRadioTop too.
constexpr int kHisViewCaptionTop = 463, kHisViewCaptionWidth = 176, kHisViewCaptionHeight = 21,
              kHisRadioTop = 466;

// Options screen.
constexpr std::array<int, 3> kOptTileSetCaptionTop{124, 123, 122};

// --- Setters, one property group at a time.

void SetLt(ui::Control& c, int left, int top) {
  c.Move(left, top);
}
void SetLt(ui::Control& c, const Place& p) {
  c.Move(p.left, p.top);
}
void SetLtwh(ui::Control& c, const Place& p) {
  c.Move(p.left, p.top, p.width, p.height);
}
void SetWh(ui::Control& c, int width, int height) {
  c.SetSize(width, height);
}

// A label keeps its typeface and weight; only the size changes.
void SetPoints(ui::Label& l, double points) {
  // Invalidate makes the label redraw at the new size.
  l.LabelFont.points = points;
  l.Invalidate();
}

// Elements of arrays that another screen builds may be missing in a damaged
// or partial form: those are left alone rather than indexed out of range.
template <class T>
T* Element(ui::ControlArray<T>& a, int i) {
  // The index is checked against Count(), so a negative index or one too high gives null instead
  // of an out-of-range access.
  return i >= 0 && i < a.Count() ? &a[i] : nullptr;
}

// Every single control (and its greyed copy) from its row.
void FixSingleControls(FrmMain& m) {
  for (const control_places::Row& row : control_places::Rows()) {
    // large_at, when set, replaces the 96-dpi place.
    const Place& at = row.large_at.value_or(row.at);
    auto set = [&row, &at](ui::Control& c) {
      // Only rows marked kWhole take the width and height too; all other rows keep their size and
      // only move.
      if (row.large == control_places::Refit::kWhole) {
        SetLtwh(c, at);
      } else {
        SetLt(c, at);
      }
    };
    set(control_places::ControlOf(m, row.control));
    // The greyed copy, when the row names one, goes to the same place in the same way.
    if (row.greyed != nullptr) set(m.*row.greyed);
    if (row.large_points != 0) {
      // A row with large_points must name a Label member, since std::get throws
      // std::bad_variant_access when the variant holds another type.
      SetPoints(m.*std::get<ui::Label FrmMain::*>(row.control), row.large_points);
    }
  }
}

// Each element of a row of lights or digits at its own place.
template <size_t N>
void SetLtEach(ImageArray& a, const std::array<Place, N>& at) {
  // Only the first N elements are placed; elements past N stay where they are, and missing ones
  // are passed over.
  for (int k = 0; k < int(N); ++k) {
    if (auto* i = Element(a, k)) SetLt(*i, at[size_t(k)]);
  }
}

void FixGamePanelLights(FrmMain& m) {
  SetLtEach(m.imgFinesseGreen, fp::imgFinesseGreen);
  SetLtEach(m.imgLED, ap::imgLED);
  SetLtEach(m.imgWisdomGreen, wp::imgWisdomGreen);
  SetLtEach(m.imgAgilityGreen, ap::imgAgilityGreen);
}

void FixNoteAndBottomLabels(FrmMain& m) {
  const std::array<Place, 2> score{mw::lblScore0, mw::lblScore1};
  const std::array<Place, 2> layout{mw::lblLayoutMain0, mw::lblLayoutMain1};
  for (int k = 0; k < 2; ++k) {
    if (auto* l = Element(m.lblScore, k)) {
      const Place& p = score[size_t(k)];
      // The shadow (k 1) stands 1 px lower than the label, at 547, with the same left.
      l->Move(p.left, kScoreTop + k, p.width, p.height);
      SetPoints(*l, large_font::kScorePoints);
    }
    if (auto* l = Element(m.lblLayoutMain, k)) {
      const Place& p = layout[size_t(k)];
      l->Move(p.left, kLayoutNameTop + k, kLayoutNameWidth, kLayoutNameHeight);
      SetPoints(*l, large_font::kLayoutNamePoints);
    }
  }
  if (auto* l = Element(m.lblBonus, 0)) {
    SetLtwh(*l, np::lblBonus0);
    SetPoints(*l, large_font::kBonusPoints);
  }
  if (auto* l = Element(m.lblBonus, 1)) {
    // The shadow keeps the note panel's top and height but takes its own left and width.
    l->Move(kBonusShadowLeft, np::lblBonus1.top, kBonusShadowWidth, np::lblBonus1.height);
    SetPoints(*l, large_font::kBonusPoints);
  }
}

void FixScoresScreen(FrmMain& m) {
  for (int g = 0; g < 10; ++g) {
    if (auto* b = Element(m.imgButGrpScr, g)) SetLt(*b, ss::imgButGrpScr(g));
  }
  for (int j = 0; j < 12; ++j) {
    if (auto* b = Element(m.imgScrLayout, j)) SetLt(*b, ss::imgScrLayout(j));
  }
  const std::array<LabelArray*, 6> columns{&m.lblScrRank, &m.lblScrName,  &m.lblScrScore,
                                           &m.lblScrDay,  &m.lblScrMonth, &m.lblScrYear};
  for (size_t c = 0; c < columns.size(); ++c) {
    for (int r = 0; r < kScoresRows; ++r) {
      if (auto* l = Element(*columns[c], r)) {
        // Font and size are set for every row first; the positions come in the later passes below.
        SetPoints(*l, large_font::kScoresRowPoints);
        SetWh(*l, kScoresWidth[c], kScoresRowHeight);
      }
    }
  }
  for (int t = 1; t <= 3; ++t) {
    if (auto* l = Element(m.lblGameTypeScores, t)) {
      l->Move(kGameTypeCaptionLeft[size_t(t)], kScoresCaptionTop, kGameTypeCaptionWidth,
              kGameTypeCaptionHeight);
    }
    if (auto* i = Element(m.imgGameTypeScores, t)) {
      SetLt(*i, kGameTypeRadioLeft[size_t(t)], kScoresRadioTop);
    }
  }
  // Row 0 first; every later row stands one step below the row above it.
  for (size_t c = 0; c < columns.size(); ++c) {
    if (auto* l = Element(*columns[c], 0)) SetLt(*l, kScoresLeft[c], kScoresRowTop);
  }
  for (int r = 1; r < kScoresRows; ++r) {
    for (size_t c = 0; c < columns.size(); ++c) {
      auto* above = Element(*columns[c], r - 1);
      auto* l = Element(*columns[c], r);
      // The top is read from the row above after that row has moved, so the rows chain: row r ends
      // at 155 + 26r. A row is placed only when the row above it exists.
      if (above && l) SetLt(*l, kScoresLeft[c], above->Top() + kScoresRowStep);
    }
  }
}

// Profile screen: player lists, statistics columns, graph readout.
constexpr int kPlayerListLeft = 552, kPlayerListTop = 69, kPlayerListWidth = 110;
constexpr double kPlayerListPoints = 8;
// Lists 11 and 12 are first placed in the column with the other lists and then moved here; their
// width and font stay.
constexpr Place kColumnPlayerList[2] = {{299, 47, 0, 0}, {415, 47, 0, 0}};  // lists 11, 12
// Profile captions are narrower (90) and lower (21) than the scores captions (92 by 23).
constexpr int kProfileCaptionTop = 8, kProfileCaptionWidth = 90, kProfileCaptionHeight = 21;
constexpr int kProfileRadioTop = 11;
constexpr int kStatTop = 68, kStatStep = 22, kStatWidth = 107, kProScoreWidth = 67,
              kStatHeight = 19;
constexpr int kStatRow10Drop = 3;  // row 10 of the two statistics columns sits a little lower
constexpr double kProfilePoints = 11;
constexpr int kGraphReadoutTop = 305;  // its shadows 1 lower
// Only lblGraphType(2) takes this top; element 1 keeps its place from the profile screen.
constexpr int kGraphTypeTwoTop = 306;  // lblGraphType(2)
// After the shadow loop, this replaces the left of lblGraphScore(1), which would otherwise be
// p.left + 1.
constexpr int kGraphScoreShadowLeft = 630;

// Help screen: the frame around the first tab.
constexpr int kHelpFrameWidth = 117, kHelpFrameHeight = 33, kHelpFrameOffset = 2;

void FixProfileScreen(FrmMain& m) {
  namespace ps = places::profile_screen;
  for (int k = 1; k <= 4; ++k) {
    if (auto* i = Element(m.imgOptLowScore, k)) SetLt(*i, ps::imgOptLowScore(k));
    if (auto* l = Element(m.lblOptLowScore, k)) SetLt(*l, ps::lblOptLowScore(k));
  }
  for (int k = 1; k <= 2; ++k) {
    if (auto* i = Element(m.imgGraphType, k)) SetLt(*i, ps::imgGraphType[size_t(k)]);
    if (auto* l = Element(m.lblGraphType, k)) {
      Place p = ps::lblGraphType[size_t(k)];
      if (k == 2) p.top = kGraphTypeTwoTop;
      SetLtwh(*l, p);
    }
  }
  // The bevel strips frame the lists and readouts where they stand at 96 dpi.
  for (int k = 0; k < ps::kBevelStrips; ++k) {
    // Every strip up to kBevelStrips is hidden.
    if (auto* bevel = Element(m.picBevel, k)) bevel->SetVisible(false);
  }

  for (int k = 1; k <= 12; ++k) {
    if (auto* list = Element(m.cboPlayerList, k)) {
      // List k stands at 69 + 22(k - 1), so list 10 is at 267; its height stays as it was.
      list->Move(kPlayerListLeft, kPlayerListTop + 22 * (k - 1), kPlayerListWidth, list->Height());
      list->BoxFont.points = kPlayerListPoints;
      list->Invalidate();
    }
  }
  for (int k = 11; k <= 12; ++k) {
    if (auto* list = Element(m.cboPlayerList, k)) SetLt(*list, kColumnPlayerList[k - 11]);
  }
  // Each graph row's colour mark stays beside its list.
  for (int k = 1; k <= 10; ++k) {
    auto* list = Element(m.cboPlayerList, k);
    auto* mark = Element(m.imgPlayerMark, k);
    // Each mark's place is derived from its list's new top, so this step must follow the list
    // moves.
    if (list && mark) SetLt(*mark, ps::imgPlayerMark(list->Top()));
  }
  for (int t = 1; t <= 3; ++t) {
    if (auto* l = Element(m.lblGameTypeProfile, t)) {
      l->Move(kGameTypeCaptionLeft[size_t(t)], kProfileCaptionTop, kProfileCaptionWidth,
              kProfileCaptionHeight);
    }
    if (auto* i = Element(m.imgGameTypeProfile, t)) {
      SetLt(*i, kGameTypeRadioLeft[size_t(t)], kProfileRadioTop);
    }
  }

  const Place readouts[2] = {ps::lblGraphLayout, ps::lblGraphScore};
  LabelArray* readout_arrays[2] = {&m.lblGraphLayout, &m.lblGraphScore};
  for (int a = 0; a < 2; ++a) {
    for (int k = 0; k < 2; ++k) {
      if (auto* l = Element(*readout_arrays[a], k)) {
        const Place& p = readouts[a];
        // Element 1 is the shadow, 1 px right of and 1 px lower than element 0.
        l->Move(p.left + k, kGraphReadoutTop + k, p.width, p.height);
        SetPoints(*l, kProfilePoints);
      }
    }
  }
  if (auto* l = Element(m.lblGraphScore, 1)) SetLt(*l, kGraphScoreShadowLeft, l->Top());

  struct StatColumn {
    LabelArray* labels;
    int left, width;
    bool small_last_row;  // row 10 keeps its own small bold font
  };
  // The lefts are absolute; each shadow column stands 1 px right of its label column and directly
  // follows it in the array.
  const StatColumn columns[] = {{&m.lblStatA, 300, kStatWidth, true},
                                {&m.lblStatAShadow, 301, kStatWidth, true},
                                {&m.lblStatB, 415, kStatWidth, true},
                                {&m.lblStatBShadow, 416, kStatWidth, true},
                                {&m.lblProScore, 669, kProScoreWidth, false},
                                {&m.lblProScoreShadow, 670, kProScoreWidth, false}};
  for (int k = 1; k <= 10; ++k) {
    // Row k is at 68 + 22(k - 1), so row 10 is at 266.
    const int y = kStatTop + kStatStep * (k - 1);
    for (size_t c = 0; c < std::size(columns); ++c) {
      auto* l = Element(*columns[c].labels, k);
      if (!l) continue;
      // Odd column indexes are shadows, which stand 1 px lower than their labels.
      const int shadow = int(c % 2);  // every label is followed by its shadow
      l->Move(columns[c].left, y + shadow, columns[c].width, kStatHeight);
      // Row 10 of the statistics columns keeps its own font; the score columns' row 10 is resized.
      if (!(k == 10 && columns[c].small_last_row)) SetPoints(*l, kProfilePoints);
    }
  }
  for (const StatColumn& c : columns) {
    if (!c.small_last_row) continue;
    // The drop adds 3 px to the top the loop just set, so row 10 ends at 269 and its shadow at
    // 270. Running the fixer again gives the same result, because the loop sets the top afresh
    // first.
    if (auto* l = Element(*c.labels, 10)) SetLt(*l, l->Left(), l->Top() + kStatRow10Drop);
  }
}

void FixHistoryScreen(FrmMain& m) {
  // The captions, view radios and page radios share the index k, 0 to 2.
  for (int k = 0; k < 3; ++k) {
    if (auto* l = Element(m.lblHisView, k)) {
      l->Move(kHisViewCaptionLeft[size_t(k)], kHisViewCaptionTop, kHisViewCaptionWidth,
              kHisViewCaptionHeight);
    }
    if (auto* i = Element(m.imgHisView, k)) SetLt(*i, kHisViewRadioLeft[size_t(k)], kHisRadioTop);
    if (auto* i = Element(m.imgHisPage, k)) SetLt(*i, kHisPageLeft[size_t(k)], kHisRadioTop);
  }
  for (int t = 1; t <= 3; ++t) {
    if (auto* l = Element(m.lblGameTypeHistory, t)) {
      l->Move(kGameTypeCaptionLeft[size_t(t)], kHistoryCaptionTop, kGameTypeCaptionWidth,
              kGameTypeCaptionHeight);
    }
    if (auto* i = Element(m.imgGameTypeHistory, t)) {
      SetLt(*i, kGameTypeRadioLeft[size_t(t)], kHistoryRadioTop);
    }
  }
  const std::array<LabelArray*, 7> columns{&m.lblHisName,  &m.lblHisRank, &m.lblHisLayout,
                                           &m.lblHisScore, &m.lblHisDay,  &m.lblHisMonth,
                                           &m.lblHisYear};
  // History rows are placed absolutely, unlike the chained scores rows, so a missing row does not
  // stop the rows below it from being placed.
  for (int r = 0; r < kHistoryRows; ++r) {
    for (size_t c = 0; c < columns.size(); ++c) {
      if (auto* l = Element(*columns[c], r)) {
        l->Move(kHistoryLeft[c], kHistoryRowTop + kHistoryRowStep * r, kHistoryWidth[c],
                kHistoryRowHeight);
        SetPoints(*l, large_font::kHistoryRowPoints);
      }
    }
  }
}

void FixLayoutChooser(FrmMain& m) {
  for (int g = 0; g < 10; ++g) {
    if (auto* b = Element(m.imgButGroups, g)) SetLt(*b, lc::imgButGroups(g));
  }
  for (int k = 0; k < 6; ++k) {
    if (auto* l = Element(m.lblOptRandom, k)) SetLtwh(*l, lc::lblOptRandom(k));
    if (auto* i = Element(m.imgOptRandomLayout, k)) SetLt(*i, lc::imgOptRandomLayout[size_t(k)]);
  }
  for (int k = 0; k < 12; ++k) {
    if (auto* l = Element(m.lblThumbs, k)) SetLtwh(*l, lc::lblThumbs(k));
  }
  // Only the cursor's size changes; its position is left as it is.
  SetWh(m.shpLayoutCursor, lc::shpLayoutCursor.width, lc::shpLayoutCursor.height);
}

void FixOptionsScreen(FrmMain& m) {
  for (int k = 0; k < 3; ++k) {
    if (auto* i = Element(m.imgOptTileSet, k)) SetLt(*i, os::imgOptTileSet(k));
    if (auto* i = Element(m.imgOptBackground, k)) SetLt(*i, os::imgOptBackground(k));
    if (auto* l = Element(m.lblOptTileSet, k)) {
      Place p = os::lblOptTileSet(k);
      p.top = kOptTileSetCaptionTop[size_t(k)];
      SetLtwh(*l, p);
    }
    if (auto* l = Element(m.lblOptBackground, k)) SetLtwh(*l, os::lblOptBackground(k));
  }
  // The game-type options on this screen are indexed 0 to 2, unlike the 1 to 3 of the record
  // screens.
  for (int k = 0; k < 3; ++k) {
    if (auto* l = Element(m.lblGameType, k)) SetLtwh(*l, os::lblGameType(k));
    if (auto* i = Element(m.imgGameType, k)) SetLt(*i, os::imgGameType(k));
  }
  // Both frames become squares of side kFrameSize.
  SetWh(m.shpOptionsBackground, os::kFrameSize, os::kFrameSize);
  SetWh(m.shpOptionsTileSet, os::kFrameSize, os::kFrameSize);
}

void FixHelpScreen(FrmMain& m) {
  namespace hp = places::help_screen;
  // The tabs are elements 1 to 5; element 0, if there is one, stays where it is.
  for (int k = 1; k <= 5; ++k) {
    if (auto* tab = Element(m.imgHelpBut, k)) SetLt(*tab, hp::imgHelpBut(k));
  }
  // The tab frame takes its size, then stands around the first tab.
  SetWh(m.shpHelp, kHelpFrameWidth, kHelpFrameHeight);
  if (auto* first = Element(m.imgHelpBut, 1)) {
    // The frame stands 2 px up and left of the first tab's new place, so this must follow the tab
    // moves.
    SetLt(m.shpHelp, first->Left() - kHelpFrameOffset, first->Top() - kHelpFrameOffset);
  }
}

}  // namespace

void FixLayoutForLargeFonts(Game& g) {
  FrmMain& m = g.frmMain;
  FixSingleControls(m);
  FixGamePanelLights(m);
  FixNoteAndBottomLabels(m);
  FixScoresScreen(m);
  FixProfileScreen(m);
  FixHistoryScreen(m);
  FixLayoutChooser(m);
  FixOptionsScreen(m);
  FixHelpScreen(m);
}
