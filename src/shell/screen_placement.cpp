/*
 * Places the screens, dialogs and game panels once at start-up, colours the profile graph's
 * cross-hair, spaces the rows of the scores and history tables, and fills the start-up and
 * blocked-word tables.
 */
#include "shell/screen_placement.h"

#include <algorithm>
#include <initializer_list>

#include "core/game.h"
#include "core/places.h"
#include "core/startup_tables.h"

namespace {

// The pixel gaps between the tops of consecutive table rows.
constexpr int kScoresRowStep = 26;
constexpr int kHistoryRowStep = 21;

void MoveTo(ui::Control& c, const places::Place& p) {
  c.Move(p.left, p.top);
}

// Each element i takes the left of element 0 and the top of element i - 1 plus `step`.
void AlignRows(std::initializer_list<LabelArray*> columns, int step) {
  // The longest column sets the row count; a shorter column is skipped past its end.
  int rows = 0;
  for (const LabelArray* column : columns) rows = std::max(rows, column->Count());
  for (int i = 1; i < rows; ++i) {
    for (LabelArray* column : columns) {
      if (i >= column->Count()) continue;
      auto& a = *column;
      // Each row is placed from the row just moved, so rows must go in ascending order. Example:
      // step 26 and element 0 at top 100 put element 2 at top 152.
      a[i].Move(a[0].Left(), a[i - 1].Top() + step);
    }
  }
}

}  // namespace

void InitScreensAndTables(Game& g) {
  namespace mw = places::main_window;
  namespace bd = places::backdrop;
  FrmMain& m = g.frmMain;
  for (ui::Panel* p : {&m.picHelp, &m.picProfile, &m.picHistory, &m.picScores, &m.picLayouts}) {
    MoveTo(*p, mw::fullScreen);
  }
  MoveTo(m.picThumbs, places::layout_chooser::picThumbs);
  MoveTo(m.picBoard, mw::picBoard);
  MoveTo(m.picMenu, bd::picMenu);
  MoveTo(m.picBlack, mw::picBlack);
  MoveTo(m.picOptions, mw::fullScreen);
  MoveTo(m.picCongrats, bd::picCongrats);
  MoveTo(m.picNewHigh, bd::picNewHigh);
  MoveTo(m.picNoMoves, bd::picNoMoves);
  MoveTo(m.picNoMovesMix, bd::picNoMovesMix);
  MoveTo(m.picEnd, bd::picEnd);
  MoveTo(m.picExit, bd::picExit);
  // The profile graph's cross-hair; the lines stay hidden until the pointer crosses the graph.
  for (ui::Line* line : {&m.linBotY, &m.linTopY, &m.linRightX, &m.linLeftX}) {
    line->BorderColor = ui::Rgb(188, 185, 92);
  }
  AlignRows(
      {&m.lblScrName, &m.lblScrRank, &m.lblScrScore, &m.lblScrDay, &m.lblScrMonth, &m.lblScrYear},
      kScoresRowStep);
  AlignRows({&m.lblHisName, &m.lblHisRank, &m.lblHisLayout, &m.lblHisScore, &m.lblHisYear,
             &m.lblHisMonth, &m.lblHisDay},
            kHistoryRowStep);

  FillStartupTables(g.shell);

  // Only panels 1 to 3 that exist are moved; panel 0 keeps its place.
  for (int t = 1; t <= 3 && t < m.picGamePanel.Count(); ++t) {
    MoveTo(m.picGamePanel[t], mw::picGamePanel);
  }
  FillBlockedWords(g.shell);
}
