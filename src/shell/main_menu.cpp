/*
 * Runs the main menu over the board and the exit confirmation. The Menu press stops a running
 * agility clock, and the release shows the black cover and the menu and disables the game buttons.
 * Cancel and the exit NO take the cover away, refresh the buttons and restart the clock. The exit
 * YES halts the music on the press; on the release it records a running game in the history, saves
 * the options and leaves the program.
 */
#include "shell/main_menu.h"

#include "core/game.h"
#include "core/game_numbers.h"
#include "core/image_button.h"
#include "play/agility_clock.h"
#include "play/game_panel.h"
#include "records/history.h"
#include "shell/display_mode.h"
#include "shell/music.h"
#include "shell/options_file.h"

namespace {

// True only for a running game of the agility type, the one game whose clock these screens stop
// and restart.
bool AgilityRunning(const Game& g) {
  return g.play.GameInProgress == 1 && g.shell.GameType == kAgility;
}

}  // namespace

void frmMain_imgButMenu_MouseDown(Game& g, int Button, int, int, int) {
  ImageButtonDown(g, g.frmMain.imgButMenu, Button);
  // The clock stops on the press, before the menu shows.
  if (Button == ui::kLeftButton && AgilityRunning(g)) SetAgilityTimers(g, 0);
}

void frmMain_imgButMenu_MouseUp(Game& g, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgButMenu, Button)) return;
  // The black cover is shown and painted before the menu appears over it.
  g.frmMain.picBlack.SetVisible(true);
  g.app.DoEvents();
  g.frmMain.picMenu.SetVisible(true);
  DisableGameButtons(g, 0);
}

void frmMain_imgCancel_MouseUp(Game& g, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgCancel, Button)) return;
  g.frmMain.picBlack.SetVisible(false);
  g.frmMain.picMenu.SetVisible(false);
  RefreshGameButtons(g);
  if (AgilityRunning(g)) SetAgilityTimers(g, 1);
}

void frmMain_imgExit_MouseUp(Game& g, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgExit, Button)) return;
  g.frmMain.picMenu.SetVisible(false);
  // picBlack stays up from the menu, so the board stays covered behind the exit question.
  g.frmMain.picExit.SetVisible(true);
}

void frmMain_imgExitNO_MouseUp(Game& g, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgExitNO, Button)) return;
  g.frmMain.picExit.SetVisible(false);
  g.frmMain.picBlack.SetVisible(false);
  RefreshGameButtons(g);
  if (AgilityRunning(g)) SetAgilityTimers(g, 1);
}

void frmMain_imgExitYES_MouseDown(Game& g, int Button, int, int, int) {
  ImageButtonDown(g, g.frmMain.imgExitYES, Button);
  // The music stops at once; the raised flag keeps any next track from starting.
  if (Button == ui::kLeftButton) HaltMusic(g);
}

void frmMain_imgExitYES_MouseUp(Game& g, int Button, int, int, int) {
  if (!ImageButtonUp(g, g.frmMain.imgExitYES, Button)) return;
  // A save that fails from here on cannot tell the player that the game goes on.
  g.shell.Exiting = true;
  // A game still in progress gets a history entry with its layout and score before the options are
  // saved.
  if (g.play.GameInProgress == 1) AddHistoryEntry(g, 2, "-", "-", g.shell.CurLayout, g.play.Score);
  SaveOptionsFile(g);
  ExitProgram(g);
}

void WireMenuEvents(Game& g) {
  auto& m = g.frmMain;
  auto wire = [&g](ui::Image& button, void (*down)(Game&, int, int, int, int),
                   void (*up)(Game&, int, int, int, int)) {
    button.MouseDown = [&g, &button, down](int b, int s, int x, int y) {
      // With a null press handler the button only shows its pressed picture.
      if (down) {
        down(g, b, s, x, y);
      } else {
        ImageButtonDown(g, button, b);
      }
    };
    // Every button wired here has a release handler, so up is called without a check.
    button.MouseUp = [&g, up](int b, int s, int x, int y) { up(g, b, s, x, y); };
  };
  wire(m.imgButMenu, frmMain_imgButMenu_MouseDown, frmMain_imgButMenu_MouseUp);
  wire(m.imgCancel, nullptr, frmMain_imgCancel_MouseUp);
  wire(m.imgExit, nullptr, frmMain_imgExit_MouseUp);
  wire(m.imgExitNO, nullptr, frmMain_imgExitNO_MouseUp);
  wire(m.imgExitYES, frmMain_imgExitYES_MouseDown, frmMain_imgExitYES_MouseUp);
}
