/*
 * Runs the scores screen, which shows the ten places of one layout and game type. ViewLayout and
 * ScoresGameType select the table. The group buttons (12 layouts each) and the layout buttons
 * change ViewLayout, and RefreshScoresLayoutPicker redraws the picker and title from it.
 * ShowScoresTable fills the rows and uses NewHighRow once to highlight a freshly inserted score,
 * then clears it. Leaving hides the panel and releases its pictures. Play This makes the viewed
 * layout current, and the profile and history buttons swap in those screens.
 */
#include "records/scores_screen.h"

#include <string>

#include "board/layout_catalogue.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/image_button.h"
#include "core/sound_effects.h"
#include "play/game_panel.h"
#include "records/history_screen.h"
#include "records/profile_screen.h"
#include "records/record_screens.h"

namespace {

// Yellow marks the newly inserted row; the other rows are black.
constexpr ui::Argb kNewRow = ui::Rgb(255, 255, 0), kRow = ui::Rgb(0, 0, 0);

bool ValidLayout(int layout) {
  return layout >= 1 && layout <= kLayoutCount;
}
bool ValidGameType(int type) {
  return type >= 1 && type <= kGameTypes;
}

const std::string& LayoutTitle(const Game& g, int layout) {
  // An invalid layout shows LayoutName[0].
  return g.board.LayoutName[size_t(ValidLayout(layout) ? layout : 0)];
}

void SetRowVisible(FrmMain& m, int row, bool visible) {
  for (LabelArray* column : {&m.lblScrRank, &m.lblScrName, &m.lblScrScore, &m.lblScrDay,
                             &m.lblScrMonth, &m.lblScrYear}) {
    (*column)[row].SetVisible(visible);
  }
}

void SetRowColour(FrmMain& m, int row, ui::Argb colour) {
  for (LabelArray* column : {&m.lblScrRank, &m.lblScrName, &m.lblScrScore, &m.lblScrDay,
                             &m.lblScrMonth, &m.lblScrYear}) {
    (*column)[row].SetForeColor(colour);
  }
}

void SetTypeRadios(Game& g) {
  for (int k = 1; k <= 3; ++k) {
    g.frmMain.imgGameTypeScores[k].SetPicture(
        g.frmClips.imgOption[k == g.records.ScoresGameType ? 1 : 0]);
  }
}

}  // namespace

void ShowScoresTable(Game& g) {
  auto& m = g.frmMain;
  auto& r = g.records;
  // The mark belongs to the call right after the insertion; later calls draw black.
  const int marked = r.NewHighRow;
  // Cleared before the rows are drawn, so only this call highlights; NameByEnter is reset with
  // them.
  r.NewHighRow = 0;
  r.NewHighRank = 0;
  g.play.NameByEnter = 0;
  const bool shown = ValidGameType(r.ScoresGameType) && ValidLayout(r.ViewLayout);
  for (int place = 1; place <= kScorePlaces; ++place) {
    const int row = place - 1;
    if (!shown) {
      SetRowVisible(m, row, false);
      continue;
    }
    const ScoreList& list = r.HighScores[size_t(r.ScoresGameType)][size_t(r.ViewLayout)];
    // A place scoring 0 or less has its whole row hidden, as have all rows when the type or layout
    // is invalid.
    if (list.Score[size_t(place)] <= 0) {
      SetRowVisible(m, row, false);
      continue;
    }
    const ShownDate date = ShowDate(list.Date[size_t(place)], g.shell.MonthName);
    m.lblScrScore[row].SetCaption(std::to_string(list.Score[size_t(place)]));
    m.lblScrName[row].SetCaption(list.Name[size_t(place)]);
    m.lblScrDay[row].SetCaption(date.Day);
    m.lblScrMonth[row].SetCaption(date.Month);
    m.lblScrYear[row].SetCaption(date.Year);
    SetRowVisible(m, row, true);
    SetRowColour(m, row, place == marked ? kNewRow : kRow);
  }
}

void RefreshScoresLayoutPicker(Game& g) {
  auto& m = g.frmMain;
  auto& c = g.frmClips;
  // The group buttons show their On cell only for the group holding ViewLayout.
  const int group = GetLayoutGroup(g.records.ViewLayout);
  for (int n = 0; n < 10; ++n) {
    m.imgButGrpScr[n].SetPicture(n == group ? c.clpButGroupOn.Cell(n) : c.clpButGroupOff.Cell(n));
  }
  // Cell index is group + 10*j; for example, group 2 and button 3 use cell 32.
  for (int j = 0; j < 12; ++j) m.imgScrLayout[j].SetPicture(c.clpButtons.Cell(group + 10 * j));
  m.lblScrTitle.SetCaption(LayoutTitle(g, g.records.ViewLayout));
  if (g.play.GameInProgress == 1) {
    // During a game the disabled Play This image is raised over the button.
    m.imgButPlayThisDIS.SetVisible(true);
    m.imgButPlayThisDIS.ZOrder();
  } else {
    m.imgButPlayThisDIS.SetVisible(false);
  }
  SetTypeRadios(g);
}

void OpenScoresScreen(Game& g) {
  LoadScoresPictures(g);
  g.app.DoEvents();
  // Every opening starts on the current layout and the game type being played.
  g.records.ViewLayout = g.shell.CurLayout;
  g.records.ScoresGameType = g.shell.GameType;
  RefreshScoresLayoutPicker(g);
  ShowScoresTable(g);
  g.app.DoEvents();
  g.frmMain.picScores.SetVisible(true);
  g.frmMain.picScores.ZOrder();
}

void frmMain_imgMenuScores_MouseDown(Game& g, int Button, int, int, int) {
  ImageButtonDown(g, g.frmMain.imgMenuScores, Button);
  // The pictures load on any press, before the release decides whether the screen shows.
  LoadScoresPictures(g);
}

void frmMain_imgMenuScores_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  g.records.ViewLayout = g.shell.CurLayout;
  g.records.ScoresGameType = g.shell.GameType;
  RefreshScoresLayoutPicker(g);
  g.records.NewHighRank = 0;
  g.records.NewHighRow = 0;
  ShowScoresTable(g);
  g.app.DoEvents();
  // The table is already filled when the release fails, but the panel stays hidden.
  if (!ImageButtonUp(g, m.imgMenuScores, Button)) return;
  m.picScores.SetVisible(true);
  m.picScores.ZOrder();
  g.app.DoEvents();
  m.picBlack.SetVisible(false);
  m.picMenu.SetVisible(false);
  RefreshGameButtons(g);
}

void frmMain_imgGameTypeScores_Click(Game& g, int Index) {
  if (Index == g.records.ScoresGameType) return;
  g.records.ScoresGameType = Index;
  // ShowScoresTable clears NewHighRow itself.
  g.records.NewHighRank = 0;
  ShowScoresTable(g);
  SetTypeRadios(g);
  PlaySoundEffect(g, "OPTION");
}

void frmMain_imgButGrpScr_MouseUp(Game& g, int Index, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgButGrpScr[Index], Button)) return;
  // A group's first layout: group 3 gives layout 37.
  g.records.ViewLayout = 12 * Index + 1;
  RefreshScoresLayoutPicker(g);
  ShowScoresTable(g);
}

void frmMain_imgScrLayout_MouseUp(Game& g, int Index, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgScrLayout[Index], Button)) return;
  // The layout inside the current group: group 3 and button 4 give 41. The picker is not redrawn
  // because the group is unchanged.
  g.records.ViewLayout = 12 * GetLayoutGroup(g.records.ViewLayout) + Index + 1;
  g.frmMain.lblScrTitle.SetCaption(LayoutTitle(g, g.records.ViewLayout));
  g.records.NewHighRank = 0;
  ShowScoresTable(g);
}

void frmMain_imgButPlayThis_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  if (!ImageButtonUp(g, m.imgButPlayThis, Button)) return;
  m.picScores.SetVisible(false);
  g.app.DoEvents();
  FreeScoresPictures(g);
  // The screen is closed even when ViewLayout is invalid; only the layout change is skipped.
  if (!ValidLayout(g.records.ViewLayout)) return;
  g.shell.RandomLayoutOpt = 0;  // the chosen-layout mode: the next Start deals this one
  g.shell.CurLayout = g.records.ViewLayout;
  SetLabelPair(m.lblLayoutMain, LayoutTitle(g, g.shell.CurLayout));
}

void frmMain_imgButHistoryScores_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  if (!ImageButtonUp(g, m.imgButHistoryScores, Button)) return;
  // Prepared before the scores screen hides, then shown once its picture is loaded.
  PrepareHistoryScreen(g);
  m.picScores.SetVisible(false);
  g.app.DoEvents();
  FreeScoresPictures(g);
  g.app.DoEvents();
  LoadHistoryPicture(g);
  g.app.DoEvents();
  m.picHistory.SetVisible(true);
  m.picHistory.ZOrder();
}

void frmMain_imgOKScores_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  if (!ImageButtonUp(g, m.imgOKScores, Button)) return;
  m.picScores.SetVisible(false);
  // Resumed right after the hide, before the pictures are released.
  ResumeAgilityAfterScreen(g);
  g.app.DoEvents();
  FreeScoresPictures(g);
}

void WireScoresScreenEvents(Game& g) {
  auto& m = g.frmMain;
  m.imgMenuScores.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_imgMenuScores_MouseDown(g, b, s, x, y);
  };
  m.imgMenuScores.MouseUp = [&g](int b, int s, int x, int y) {
    frmMain_imgMenuScores_MouseUp(g, b, s, x, y);
  };
  for (int k = 1; k <= 3; ++k) {
    m.imgGameTypeScores[k].Click = [&g, k] { frmMain_imgGameTypeScores_Click(g, k); };
    m.lblGameTypeScores[k].Click = [&g, k] { frmMain_imgGameTypeScores_Click(g, k); };
  }
  for (int i = 0; i < m.imgButGrpScr.Count(); ++i) {
    auto& button = m.imgButGrpScr[i];
    // Each button is captured by reference and its index by value.
    button.MouseDown = [&g, &button](int b, int, int, int) { ImageButtonDown(g, button, b); };
    button.MouseUp = [&g, i](int b, int s, int x, int y) {
      frmMain_imgButGrpScr_MouseUp(g, i, b, s, x, y);
    };
  }
  for (int j = 0; j < m.imgScrLayout.Count(); ++j) {
    auto& button = m.imgScrLayout[j];
    button.MouseDown = [&g, &button](int b, int, int, int) { ImageButtonDown(g, button, b); };
    button.MouseUp = [&g, j](int b, int s, int x, int y) {
      frmMain_imgScrLayout_MouseUp(g, j, b, s, x, y);
    };
  }
  auto wire = [&g](ui::Image& button, void (*up)(Game&, int, int, int, int)) {
    button.MouseDown = [&g, &button](int b, int, int, int) { ImageButtonDown(g, button, b); };
    button.MouseUp = [&g, up](int b, int s, int x, int y) { up(g, b, s, x, y); };
  };
  wire(m.imgButPlayThis, frmMain_imgButPlayThis_MouseUp);
  wire(m.imgButHistoryScores, frmMain_imgButHistoryScores_MouseUp);
  wire(m.imgOKScores, frmMain_imgOKScores_MouseUp);
  // The switch to the profile screen acts on the press; the release only moves the image back.
  WireImageButton(g, m.imgButProfileScores, nullptr, [&g] { OpenProfileFromScores(g); });
}
