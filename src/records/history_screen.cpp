/*
 * Runs the history screen: three game-type radios, three list radios and three pages of fourteen
 * rows, all drawn from g.records.History. HistoryGameType and HistoryPage are reset each time the
 * screen opens; the list shown comes from g.shell.HistoryView. Clear This only marks the shown
 * list in HistoryCleared and hides its rows. OK blanks every marked list and saves the file once;
 * Cancel closes and leaves the lists as they were. Opening the screen and changing the game type
 * both erase the marks.
 */
#include "records/history_screen.h"

#include <array>
#include <string>

#include "board/layout_catalogue.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/image_button.h"
#include "core/sound_effects.h"
#include "play/game_panel.h"
#include "records/field_codec.h"
#include "records/history.h"
#include "records/profile_screen.h"
#include "records/record_screens.h"
#include "records/scores_screen.h"

namespace {

// 14 rows on each of 3 pages give 42 entries, one page per slice of a list.
constexpr int kRows = 14, kPages = 3;

bool ValidGameType(int type) {
  return type >= 1 && type <= kGameTypes;
}
bool ValidList(int list) {
  return list >= 1 && list <= kHistoryKinds;
}

// The list the options file remembered, read safely: a damaged value shows all games.
int ShownList(const Game& g) {
  // HistoryView is 1-based, matching the list numbers.
  return ValidList(g.shell.HistoryView) ? g.shell.HistoryView : 1;
}

// Both numbers are range-checked before HistoryCleared is indexed.
bool Marked(const Game& g, int type, int list) {
  return ValidGameType(type) && ValidList(list) &&
         g.records.HistoryCleared[size_t(type)][size_t(list)] == 1;
}

std::array<LabelArray*, 7> Columns(FrmMain& m) {
  return {&m.lblHisName, &m.lblHisRank,  &m.lblHisLayout, &m.lblHisScore,
          &m.lblHisDay,  &m.lblHisMonth, &m.lblHisYear};
}

void SetRowVisible(FrmMain& m, int row, bool visible) {
  for (LabelArray* column : Columns(m)) (*column)[row].SetVisible(visible);
}

void SetRadio(Game& g, ui::Image& radio, bool on) {
  // The bool indexes imgOption: 0 is the off picture, 1 the on picture.
  radio.SetPicture(g.frmClips.imgOption[on]);
}

void SetTypeRadios(Game& g) {
  for (int k = 1; k <= 3; ++k) {
    SetRadio(g, g.frmMain.imgGameTypeHistory[k], k == g.records.HistoryGameType);
  }
}

void SetViewRadios(Game& g) {
  // imgHisView is 0-based and the list numbers are 1-based, hence k + 1.
  for (int k = 0; k < 3; ++k) SetRadio(g, g.frmMain.imgHisView[k], k + 1 == ShownList(g));
}

void SetPageRadios(Game& g) {
  for (int k = 0; k < kPages; ++k) {
    SetRadio(g, g.frmMain.imgHisPage[k], k + 1 == g.records.HistoryPage);
  }
}

void EraseMarks(Game& g) {
  for (auto& type : g.records.HistoryCleared) type.fill(0);
}

// The screen is hidden and Agility resumed before DoEvents lets the screen repaint; only then is
// the picture freed.
void CloseHistoryScreen(Game& g) {
  g.frmMain.picHistory.SetVisible(false);
  ResumeAgilityAfterScreen(g);
  g.app.DoEvents();
  FreeHistoryPicture(g);
}

}  // namespace

void ShowHistoryPage(Game& g) {
  auto& m = g.frmMain;
  auto& r = g.records;
  // A page outside 1..3 is reset to 1 before it is used in the entry arithmetic.
  if (r.HistoryPage < 1 || r.HistoryPage > kPages) r.HistoryPage = 1;
  const int type = r.HistoryGameType, list_kind = ShownList(g);
  // A marked list stays blank until OK or Cancel closes the screen.
  const bool readable = ValidGameType(type) && !Marked(g, type, list_kind);
  for (int row = 0; row < kRows; ++row) {
    // Page 2, row 0 shows entry 15; page 3, row 13 shows entry 42.
    const int e = kRows * (r.HistoryPage - 1) + 1 + row;
    if (!readable) {
      SetRowVisible(m, row, false);
      continue;
    }
    const HistoryList& list = r.History[size_t(type)][size_t(list_kind)];
    // An empty entry has no date, so it does not show.
    const auto date = ShowHistoryDate(list.Date[size_t(e)], g.shell.MonthName);
    // With no date value returned, the row is hidden.
    if (!date) {
      SetRowVisible(m, row, false);
      continue;
    }
    // Entries are kept as stored; a damaged one shows only what can be drawn.
    const int layout = list.Layout[size_t(e)];
    m.lblHisName[row].SetCaption(DropControlBytes(TrimSpaces(list.Name[size_t(e)])));
    m.lblHisRank[row].SetCaption(DropControlBytes(TrimSpaces(list.Rank[size_t(e)])));
    // A layout outside 1..kLayoutCount shows a blank name instead of indexing LayoutName.
    m.lblHisLayout[row].SetCaption(
        layout >= 1 && layout <= kLayoutCount ? g.board.LayoutName[size_t(layout)] : "");
    m.lblHisScore[row].SetCaption(std::to_string(list.Score[size_t(e)]));
    m.lblHisDay[row].SetCaption(date->Day);
    m.lblHisMonth[row].SetCaption(date->Month);
    m.lblHisYear[row].SetCaption(date->Year);
    SetRowVisible(m, row, true);
  }
}

void RefreshHistoryScreen(Game& g) {
  SetTypeRadios(g);
  SetViewRadios(g);
  SetPageRadios(g);
  ShowHistoryPage(g);
}

void PrepareHistoryScreen(Game& g) {
  g.records.HistoryPage = 1;
  // The screen opens on the game type being played.
  g.records.HistoryGameType = g.shell.GameType;
  EraseMarks(g);
  RefreshHistoryScreen(g);
}

void frmMain_imgMenuHistory_MouseDown(Game& g, int Button, int, int, int) {
  ImageButtonDown(g, g.frmMain.imgMenuHistory, Button);
  // The picture is loaded on the press, before the release opens the screen.
  LoadHistoryPicture(g);
}

void frmMain_imgMenuHistory_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  // When ImageButtonUp returns false, the screen does not open.
  if (!ImageButtonUp(g, m.imgMenuHistory, Button)) return;
  PrepareHistoryScreen(g);
  m.picHistory.SetVisible(true);
  m.picHistory.ZOrder();
  g.app.DoEvents();
  // The black panel and the menu are hidden only after the history screen is shown on top and
  // painted.
  m.picBlack.SetVisible(false);
  m.picMenu.SetVisible(false);
  RefreshGameButtons(g);
}

void frmMain_imgGameTypeHistory_Click(Game& g, int Index) {
  if (Index != g.records.HistoryGameType) {
    g.records.HistoryPage = 1;
    g.records.HistoryGameType = Index;
    EraseMarks(g);  // marks made under the old type are dropped unapplied
    RefreshHistoryScreen(g);
  }
  PlaySoundEffect(g, "OPTION");
}

void frmMain_imgHisView_Click(Game& g, int Index) {
  // Clicking the list already shown does nothing and plays no sound.
  if (Index + 1 == ShownList(g)) return;
  // The choice is stored in g.shell.HistoryView, not in the records state.
  g.shell.HistoryView = Index + 1;
  g.records.HistoryPage = 1;
  SetViewRadios(g);
  SetPageRadios(g);
  ShowHistoryPage(g);
  PlaySoundEffect(g, "OPTION");
}

void frmMain_imgHisPage_Click(Game& g, int Index) {
  if (Index + 1 == g.records.HistoryPage) return;
  g.records.HistoryPage = Index + 1;
  SetPageRadios(g);
  ShowHistoryPage(g);
  PlaySoundEffect(g, "OPTION");
}

void frmMain_lblPage_Click(Game& g) {
  // Each click cycles the page 1, 2, 3, then back to 1.
  g.records.HistoryPage = g.records.HistoryPage % kPages + 1;
  SetPageRadios(g);
  ShowHistoryPage(g);
  PlaySoundEffect(g, "OPTION");
}

void frmMain_imgHisClearThis_MouseUp(Game& g, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgHisClearThis, Button)) return;
  // With an invalid game type nothing is marked and the rows stay as they are.
  if (!ValidGameType(g.records.HistoryGameType)) return;
  g.records.HistoryCleared[size_t(g.records.HistoryGameType)][size_t(ShownList(g))] = 1;
  for (int row = 0; row < kRows; ++row) SetRowVisible(g.frmMain, row, false);
}

void frmMain_imgHisOK_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  if (!ImageButtonUp(g, m.imgHisOK, Button)) return;
  m.picHistory.SetVisible(false);
  bool blanked = false;
  for (int type = 1; type <= kGameTypes; ++type) {
    for (int list = 1; list <= kHistoryKinds; ++list) {
      if (!Marked(g, type, list)) continue;
      BlankHistoryList(g.records.History[size_t(type)][size_t(list)]);
      blanked = true;
    }
  }
  // The file is written only when some list was blanked.
  if (blanked) SaveHistoryFile(g);
  CloseHistoryScreen(g);
}

void frmMain_imgHisCancel_MouseUp(Game& g, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgHisCancel, Button)) return;
  CloseHistoryScreen(g);
}

void frmMain_imgHisScores_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  if (!ImageButtonUp(g, m.imgHisScores, Button)) return;
  m.picHistory.SetVisible(false);
  // DoEvents runs on both sides of freeing the picture, before the scores screen opens.
  g.app.DoEvents();
  FreeHistoryPicture(g);
  g.app.DoEvents();
  OpenScoresScreen(g);
}

void WireHistoryScreenEvents(Game& g) {
  auto& m = g.frmMain;
  m.imgMenuHistory.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_imgMenuHistory_MouseDown(g, b, s, x, y);
  };
  m.imgMenuHistory.MouseUp = [&g](int b, int s, int x, int y) {
    frmMain_imgMenuHistory_MouseUp(g, b, s, x, y);
  };
  for (int k = 1; k <= 3; ++k) {
    // The label and the radio image share one handler, so clicking either selects the type.
    m.imgGameTypeHistory[k].Click = [&g, k] { frmMain_imgGameTypeHistory_Click(g, k); };
    m.lblGameTypeHistory[k].Click = [&g, k] { frmMain_imgGameTypeHistory_Click(g, k); };
  }
  for (int k = 0; k < 3; ++k) {
    m.imgHisView[k].Click = [&g, k] { frmMain_imgHisView_Click(g, k); };
    m.lblHisView[k].Click = [&g, k] { frmMain_imgHisView_Click(g, k); };
    m.imgHisPage[k].Click = [&g, k] { frmMain_imgHisPage_Click(g, k); };
  }
  m.lblPage.Click = [&g] { frmMain_lblPage_Click(g); };
  // The helper wires a button so that MouseDown shows the pressed look and MouseUp calls the
  // handler, which uses ImageButtonUp to decide whether to act.
  auto wire = [&g](ui::Image& button, void (*up)(Game&, int, int, int, int)) {
    // The button is captured by reference; it is a control of frmMain inside g, which the lambdas
    // also capture by reference.
    button.MouseDown = [&g, &button](int b, int, int, int) { ImageButtonDown(g, button, b); };
    button.MouseUp = [&g, up](int b, int s, int x, int y) { up(g, b, s, x, y); };
  };
  wire(m.imgHisClearThis, frmMain_imgHisClearThis_MouseUp);
  wire(m.imgHisOK, frmMain_imgHisOK_MouseUp);
  wire(m.imgHisCancel, frmMain_imgHisCancel_MouseUp);
  wire(m.imgHisScores, frmMain_imgHisScores_MouseUp);
  // The profile screen is prepared on the press, while this screen still shows.
  WireImageButton(
      g, m.imgHisProfile, [&g] { OpenProfileFromHistory(g); }, [&g] { PrepareProfileScreen(g); });
}
