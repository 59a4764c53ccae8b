/*
 * Handles the ways a game ends: giving up through End, running out of free pairs, and clearing the
 * board. An opening function greys the game buttons and shows the black backdrop under its box,
 * and it stops a running Agility clock where the game could still go on. The matching OK, Yes or
 * No handler hides the box and backdrop and refreshes the buttons. It then either resumes the
 * clock, or records the game and resets through ResetForNextGame. A game without a top-ten place
 * goes into the history as unranked, with "-" for its other fields.
 */
#include "play/end_of_game.h"

#include "board/deal.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "play/agility_clock.h"
#include "play/game_panel.h"
#include "play/new_game.h"
#include "play/notes.h"
#include "records/field_codec.h"
#include "records/high_scores.h"
#include "records/history.h"
#include "shell/layout_chooser.h"

namespace {

// The rank code given to AddHistoryEntry for a game kept out of the top ten.
constexpr int kUnranked = 2;

bool AgilityRunning(const Game& g) {
  return g.play.GameInProgress == 1 && g.shell.GameType == kAgility;
}

// The dialog backdrop over the board, in front of it.
void ShowBackdrop(Game& g) {
  g.frmMain.picBlack.SetVisible(true);
  g.frmMain.picBlack.ZOrder();
}

void RecordUnranked(Game& g) {
  AddHistoryEntry(g, kUnranked, "-", "-", g.shell.CurLayout, g.play.Score);
}

}  // namespace

void ResetForNextGame(Game& g) {
  g.play.ResetStartButtons = 1;
  NewGame(g);
}

void OpenNoMovesBox(Game& g) {
  auto& m = g.frmMain;
  // The clock stays stopped while the box is up; NoMovesMixOK resumes it. With a Mix left the game
  // stays in progress; otherwise GameInProgress 0 ends it here.
  if (AgilityRunning(g)) SetAgilityTimers(g, 0);
  DisableGameButtons(g, 0);
  ShowBackdrop(g);
  if (g.play.MixLeft > 0) {
    m.picNoMovesMix.SetVisible(true);
  } else {
    g.play.GameInProgress = 0;
    m.picNoMoves.SetVisible(true);
  }
}

void CloseClearedBoard(Game& g) {
  auto& m = g.frmMain;
  // FindHighScoreRank sets NewHighRank; 1 or more is a top-ten place, and then the new-high box
  // takes over the recording.
  FindHighScoreRank(g, g.play.Score);
  ShowBackdrop(g);
  // The name is shown lowercased here, while NoMovesOK shows PlayerName as stored.
  m.txtName.SetText(LowerCp1252(g.play.PlayerName));
  if (g.records.NewHighRank >= 1) {
    OpenNewHighBox(g);
    return;
  }
  HideAllTiles(g);
  DisableGameButtons(g, 0);
  m.picCongrats.SetVisible(true);
  // Recorded before messages run, so nothing that arrives meanwhile can find
  // the game unrecorded.
  RecordUnranked(g);
  g.app.DoEvents();
}

void EndButton(Game& g) {
  auto& m = g.frmMain;
  if (AgilityRunning(g)) SetAgilityTimers(g, 0);
  DisableGameButtons(g, 0);
  // Not in progress means the game ended earlier and only the board was left showing, so End acts
  // as a clear with no confirmation.
  if (g.play.GameInProgress != 1) {
    // After a game over the board was kept for the player to see: clear it.
    m.picEnd.SetVisible(false);
    RefreshGameButtons(g);
    HideAllTiles(g);
    ResetForNextGame(g);
    ShowNote(g, kNoteClickStart);
    return;
  }
  ShowBackdrop(g);
  m.picEnd.SetVisible(true);
}

// Cancels the End box and clears LayoutAfterEnd, so a later plain End cannot open the layout
// chooser.
void EndConfirmNo(Game& g) {
  auto& m = g.frmMain;
  g.app.DoEvents();
  RefreshGameButtons(g);
  m.picBlack.SetVisible(false);
  m.picEnd.SetVisible(false);
  g.play.LayoutAfterEnd = 0;
  if (AgilityRunning(g)) SetAgilityTimers(g, 1);
}

void EndConfirmYes(Game& g) {
  auto& m = g.frmMain;
  m.picBlack.SetVisible(false);
  m.picEnd.SetVisible(false);
  m.picBoard.SetVisible(true);
  RefreshGameButtons(g);
  HideAllTiles(g);
  g.app.DoEvents();
  // The game is recorded while GameInProgress is still 1, before the reset starts the next one.
  RecordUnranked(g);
  g.play.GameInProgress = 0;
  ResetForNextGame(g);
  // Given up through the Layout button: the chooser opens now.
  if (g.play.LayoutAfterEnd == 1) frmMain_imgButLayout_MouseDown(g, ui::kLeftButton, 0, 0, 0);
  ShowNote(g, kNoteClickStart);
}

void CongratsOK(Game& g) {
  auto& m = g.frmMain;
  m.picCongrats.SetVisible(false);
  m.picBlack.SetVisible(false);
  ShowNote(g, kNoteClickStart);
  ResetForNextGame(g);
  RefreshGameButtons(g);
}

void NoMovesMixOK(Game& g) {
  auto& m = g.frmMain;
  RefreshGameButtons(g);
  m.picBlack.SetVisible(false);
  m.picNoMovesMix.SetVisible(false);
  if (AgilityRunning(g)) SetAgilityTimers(g, 1);
}

// The game ended with no moves and no Mix left. Hiding imgEndDIS lets End be pressed, and it then
// takes EndButton's not-in-progress branch to clear the board.
void NoMovesOK(Game& g) {
  auto& m = g.frmMain;
  ShowNote(g, kNoteGameOver);
  FindHighScoreRank(g, g.play.Score);
  m.txtName.SetText(g.play.PlayerName);
  m.picNoMoves.SetVisible(false);
  if (g.records.NewHighRank < 1) {
    // The board stays for the player to see until End clears it.
    m.imgEndDIS.SetVisible(false);
    m.picBlack.SetVisible(false);
    RecordUnranked(g);
    return;
  }
  OpenNewHighBox(g);
}
