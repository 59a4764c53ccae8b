/*
 * Runs the profile screen: opening it from the menu, the scores screen or the history screen,
 * switching its game type, and leaving it by OK, Cancel or a jump to another record screen.
 * PrepareProfileScreen starts each opening. It fills the twelve lists, re-selects the stored
 * choices through RefreshProfileScreen, shows the rivals and backs up g.shell.ProfilePlayer.
 * Cancel copies that backup back and OK stores the current selections. The pictures are loaded on
 * each opening and released whenever the panel is hidden. WireProfileScreenEvents binds every
 * control, capturing `g` by reference, so `g` must outlive the controls.
 */
#include "records/profile_screen.h"

#include "board/picture_files.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/image_button.h"
#include "core/sound_effects.h"
#include "play/game_panel.h"
#include "records/history_screen.h"
#include "records/player_stats.h"
#include "records/profile_lists.h"
#include "records/rank_graph.h"
#include "records/record_screens.h"
#include "records/scores_screen.h"
#include "shell/screen_events.h"

namespace {

// Guards every index into the per-type arrays; a ProfileGameType of 0, the RecordsState default,
// fails.
bool ValidType(int type) {
  return type >= 1 && type <= kGameTypes;
}

// The bool index gives imgOption[1] to the type equal to ProfileGameType and imgOption[0] to the
// rest, so a type outside 1..3 lights none.
void SetTypeRadios(Game& g) {
  for (int k = 1; k <= 3; ++k) {
    g.frmMain.imgGameTypeProfile[k].SetPicture(
        g.frmClips.imgOption[k == g.records.ProfileGameType]);
  }
}

// The selection handling of each list runs as if the player had picked the entry.
void SelectStoredPlayers(Game& g) {
  // The lists must already be filled, since only their existing entries can be selected.
  auto& m = g.frmMain;
  const int type = g.records.ProfileGameType;
  for (int i = 1; i <= 12; ++i) {
    // An invalid type or an empty stored name leaves that list's selection as it was.
    const std::string stored =
        ValidType(type) ? g.shell.ProfilePlayer[size_t(type)][size_t(i)] : "";
    if (stored.empty()) continue;
    auto& list = m.cboPlayerList[i];
    // The first entry equal to the stored name wins; a name no longer in the list leaves the
    // selection untouched.
    for (int e = 0; e < list.ListCount(); ++e) {
      if (list.List(e) != stored) continue;
      list.SetListIndex(e);
      break;
    }
  }
}

// Both ways out that go back to the board.
void CloseProfileScreen(Game& g) {
  // Hidden and repainted before the pictures are released; the Agility clock resumes last.
  g.frmMain.picProfile.SetVisible(false);
  g.app.DoEvents();
  FreeProfilePictures(g);
  ResumeAgilityAfterScreen(g);
}

void ShowInFront(ui::Panel& screen) {
  screen.SetVisible(true);
  screen.ZOrder();
}

// Unlike CloseProfileScreen, it does not resume the Agility clock, since another record screen
// follows.
void LeaveForOtherScreen(Game& g) {
  g.frmMain.picProfile.SetVisible(false);
  g.app.DoEvents();
  FreeProfilePictures(g);
  g.app.DoEvents();
}

}  // namespace

void LoadProfilePictures(Game& g) {
  g.frmMain.picProfile.SetPicture(LoadScreenPicture(g, picture_file::kProfileScreen));
  g.frmMain.picGraph.SetPicture(LoadScreenPicture(g, picture_file::kGraphPicture));
}

// Setting an empty picture releases both; LoadProfilePictures must run before the screen shows
// again.
void FreeProfilePictures(Game& g) {
  g.frmMain.picProfile.SetPicture({});
  g.frmMain.picGraph.SetPicture({});
}

void RefreshProfileScreen(Game& g) {
  auto& m = g.frmMain;
  SetTypeRadios(g);
  // SuppressPlayerClick is 1 only while SelectStoredPlayers runs, so the list Click handlers it
  // sets off can tell these selections from the player's.
  g.records.SuppressPlayerClick = 1;
  SelectStoredPlayers(g);
  g.records.SuppressPlayerClick = 0;
  ShowPlayerStats(g, m.cboPlayerList[11].Text(), 11);
  ShowPlayerStats(g, m.cboPlayerList[12].Text(), 12);
  // The graph is not cleared here, so callers clear it first. Each row's total must be read right
  // after its own DrawProfileGraph, because every draw overwrites ProfileTotal.
  for (int r = 1; r <= 10; ++r) {
    const std::string name = m.cboPlayerList[r].Text();
    if (name.empty()) {
      HideRowTotal(g, r);
      continue;
    }
    DrawProfileGraph(g, name, g.shell.PlayerColour[size_t(r)]);
    ShowRowTotal(g, r, g.records.ProfileTotal);
  }
  MarkBestProfileScore(g);
  // GraphType 1 lights the first radio; any other value lights the second.
  m.imgGraphType[1].SetPicture(g.frmClips.imgOption[g.shell.GraphType == 1]);
  m.imgGraphType[2].SetPicture(g.frmClips.imgOption[g.shell.GraphType != 1]);
  m.lblProNote.SetCaption("");
  const int type = g.records.ProfileGameType;
  // The stored option picks which one of the four marks shows; for example, LowScoreOpt 3 shows
  // only imgOptLowScore[3], and 0 (or an invalid type) hides all four.
  const int chosen = ValidType(type) ? g.shell.LowScoreOpt[size_t(type)] : 0;
  for (int k = 1; k <= 4; ++k) m.imgOptLowScore[k].SetVisible(k == chosen);
}

void PrepareProfileScreen(Game& g) {
  // Every opening starts on the game type being played, whatever type the screen showed last time.
  g.records.ProfileGameType = g.shell.GameType;
  g.frmMain.picGraph.ClearDrawing();
  HideGraphReadout(g);  // a click on the graph closes the screen with the cross-hair up
  FillPlayerLists(g);
  RefreshProfileScreen(g);
  ShowClosestRival(g, 11);
  ShowClosestRival(g, 12);
  // Taken last, so Cancel restores the choices as this opening loaded them.
  BackupProfilePlayers(g);
}

// Prepared before it is shown, so the screen appears already filled.
void OpenProfileFromScores(Game& g) {
  g.frmMain.picScores.SetVisible(false);
  g.app.DoEvents();
  FreeScoresPictures(g);
  g.app.DoEvents();
  LoadProfilePictures(g);
  g.app.DoEvents();
  PrepareProfileScreen(g);
  ShowInFront(g.frmMain.picProfile);
}

// Unlike OpenProfileFromScores, it does not call PrepareProfileScreen.
void OpenProfileFromHistory(Game& g) {
  g.frmMain.picHistory.SetVisible(false);
  g.app.DoEvents();
  FreeHistoryPicture(g);
  g.app.DoEvents();
  LoadProfilePictures(g);
  g.app.DoEvents();
  ShowInFront(g.frmMain.picProfile);
}

void frmMain_imgMenuProfile_MouseDown(Game& g, int Button, int, int, int) {
  ImageButtonDown(g, g.frmMain.imgMenuProfile, Button);
  // Only a left press prepares the screen; other buttons just animate the image.
  if (Button != ui::kLeftButton) return;
  PrepareProfileScreen(g);
  LoadProfilePictures(g);
}

void frmMain_imgMenuProfile_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  // When ImageButtonUp returns false, the screen prepared on the press stays hidden.
  if (!ImageButtonUp(g, m.imgMenuProfile, Button)) return;
  ShowInFront(m.picProfile);
  g.app.DoEvents();
  m.picMenu.SetVisible(false);
  m.picBlack.SetVisible(false);
  RefreshGameButtons(g);
}

void frmMain_imgGameTypeProfile_Click(Game& g, int Index) {
  // Clicking the type already shown does nothing.
  if (Index == g.records.ProfileGameType) return;
  // Stored before ProfileGameType changes, so the current selections are kept under the old type.
  StoreProfilePlayers(g);
  g.records.ProfileGameType = Index;
  SetTypeRadios(g);
  PlaySoundEffect(g, "OPTION");
  g.app.DoEvents();
  g.frmMain.picGraph.ClearDrawing();
  FillPlayerLists(g);
  RefreshProfileScreen(g);
  ShowClosestRival(g, 11);
  ShowClosestRival(g, 12);
  // The backup is retaken after the old type's choices were stored.
  BackupProfilePlayers(g);
}

void frmMain_imgProCancel_MouseUp(Game& g, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgProCancel, Button)) return;
  CloseProfileScreen(g);
  // Restores the whole stored-choice table, every game type included, from the copy
  // BackupProfilePlayers took.
  g.shell.ProfilePlayer = g.records.ProfilePlayerBackup;
}

void frmMain_imgProOK_MouseUp(Game& g, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgProOK, Button)) return;
  CloseProfileScreen(g);
  // The lists keep their selections after the close, so storing afterwards still reads them.
  StoreProfilePlayers(g);
}

void frmMain_imgProHistory_MouseUp(Game& g, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgProHistory, Button)) return;
  // The history screen is prepared while the profile screen still shows, then swapped in.
  PrepareHistoryScreen(g);
  LeaveForOtherScreen(g);
  LoadHistoryPicture(g);
  g.app.DoEvents();
  ShowInFront(g.frmMain.picHistory);
}

void frmMain_imgProScores_MouseUp(Game& g, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgProScores, Button)) return;
  LeaveForOtherScreen(g);
  // OpenScoresScreen loads its own pictures and shows itself.
  OpenScoresScreen(g);
}

void WireProfileScreenEvents(Game& g) {
  auto& m = g.frmMain;
  m.imgMenuProfile.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_imgMenuProfile_MouseDown(g, b, s, x, y);
  };
  m.imgMenuProfile.MouseUp = [&g](int b, int s, int x, int y) {
    frmMain_imgMenuProfile_MouseUp(g, b, s, x, y);
  };
  for (int k = 1; k <= 3; ++k) {
    // The radio and its caption share one handler, and `k` is captured by value.
    m.imgGameTypeProfile[k].Click = [&g, k] { frmMain_imgGameTypeProfile_Click(g, k); };
    m.lblGameTypeProfile[k].Click = [&g, k] { frmMain_imgGameTypeProfile_Click(g, k); };
  }
  for (int k = 1; k <= 12; ++k) {
    m.cboPlayerList[k].DropDown = [&g, k] { frmMain_cboPlayerList_DropDown(g, k); };
    m.cboPlayerList[k].Click = [&g, k] { frmMain_cboPlayerList_Click(g, k); };
  }
  for (int k = 1; k <= 4; ++k) {
    m.lblOptLowScore[k].Click = [&g, k] { frmMain_lblOptLowScore_Click(g, k); };
  }
  for (int k = 1; k <= 10; ++k) {
    m.lblStatA[k].Click = [&g, k] { frmMain_lblStatA_Click(g, k); };
    m.lblStatB[k].Click = [&g, k] { frmMain_lblStatB_Click(g, k); };
    m.lblStatA[k].MouseMove = [&g, k](int b, int s, int x, int y) {
      frmMain_lblStatA_MouseMove(g, k, b, s, x, y);
    };
    m.lblStatB[k].MouseMove = [&g, k](int b, int s, int x, int y) {
      frmMain_lblStatB_MouseMove(g, k, b, s, x, y);
    };
  }
  m.picGraph.MouseMove = [&g](int b, int s, int x, int y) {
    frmMain_picGraph_MouseMove(g, b, s, x, y);
  };
  m.picGraph.Click = [&g] { frmMain_picGraph_Click(g); };
  for (int k = 1; k <= 2; ++k) {
    m.imgGraphType[k].Click = [&g, k] { frmMain_imgGraphType_Click(g, k); };
    m.lblGraphType[k].MouseDown = [&g, k](int b, int s, int x, int y) {
      frmMain_lblGraphType_MouseDown(g, k, b, s, x, y);
    };
    m.lblGraphType[k].MouseMove = [&g](int, int, int, int) { HideGraphReadoutIfShown(g); };
  }
  // Leaving the graph for the panel, a button or the window's frame hides the cross-hair.
  m.picProfile.MouseMove = [&g](int, int, int, int) {
    HideGraphReadoutIfShown(g);
    g.frmMain.lblProNote.SetCaption("");
  };
  // The decoration is part of the panel for the pointer too.
  for (int k = 0; k < m.picBevel.Count(); ++k) m.picBevel[k].MouseMove = m.picProfile.MouseMove;
  // Starts at 1, leaving imgPlayerMark[0] without this handler.
  for (int r = 1; r < m.imgPlayerMark.Count(); ++r) {
    m.imgPlayerMark[r].MouseMove = m.picProfile.MouseMove;
  }
  auto button = [&g](ui::Image& image, void (*up)(Game&, int, int, int, int)) {
    // `image` is captured by reference, so the image must stay at its address while the handler
    // exists.
    image.MouseDown = [&g, &image](int b, int, int, int) { ImageButtonDown(g, image, b); };
    image.MouseUp = [&g, up](int b, int s, int x, int y) { up(g, b, s, x, y); };
    image.MouseMove = [&g](int, int, int, int) { HideGraphReadoutIfShown(g); };
  };
  button(m.imgProCancel, frmMain_imgProCancel_MouseUp);
  button(m.imgProOK, frmMain_imgProOK_MouseUp);
  button(m.imgProHistory, frmMain_imgProHistory_MouseUp);
  button(m.imgProScores, frmMain_imgProScores_MouseUp);
  // The window's own handler may be set by others: keep it and add ours.
  auto before = m.MouseMove;
  // `before` runs first; the readout is hidden only while the profile panel is visible.
  m.MouseMove = [&g, before](int b, int s, int x, int y) {
    if (before) before(b, s, x, y);
    if (g.frmMain.picProfile.Visible()) HideGraphReadoutIfShown(g);
  };
}
