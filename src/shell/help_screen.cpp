/*
 * Runs the help screen. The menu's Help press frames tab 1 and loads page 1 before the release
 * shows the screen. Pressing a tab loads that page's picture, and releasing it moves the yellow
 * frame to the tab. The last tab sets the uninstall flag and ends the program. Back hides the
 * screen, restarts the Agility clock when an Agility game is running, and releases the page
 * picture.
 */
#include "shell/help_screen.h"

#include <memory>

#include "board/picture_files.h"
#include "core/control_places.h"
#include "core/forms.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/image_button.h"
#include "core/places.h"
#include "play/agility_clock.h"
#include "play/game_panel.h"
#include "shell/display_mode.h"
#include "shell/screen_events.h"

namespace {

using control_places::PlaceControl;

namespace hp = places::help_screen;

// The frame stands 2 pixels outside the tab, whether or not the tab is pressed in.
void FrameTab(FrmMain& m, int tab) {
  // E.g. a tab placed at (100, 10) puts the frame's corner at (98, 8).
  const places::Place at = hp::imgHelpBut(tab);
  m.shpHelp.Move(at.left - 2, at.top - 2);
}

void ShowHelpPage(Game& g, int page) {
  // Page p loads file kFirstHelpPage + p − 1, so page 1 is the first help file.
  g.frmMain.picHelp.SetPicture(LoadScreenPicture(g, picture_file::kFirstHelpPage + page - 1));
}

}  // namespace

void PutHelpScreenControls(FrmMain& m) {
  // Creates elements 0 through kUninstallTab; element 0 is never placed or given a pointer, and
  // the wiring starts at 1.
  for (int k = 0; k <= kUninstallTab; ++k) {
    auto& tab = m.imgHelpBut.Add(std::make_unique<ui::Image>("imgHelpBut"));
    if (k == 0) continue;  // keeps the numbering by tab
    PlaceControl(m.picHelp, tab, hp::imgHelpBut(k), true);
    tab.MousePointer = ui::Pointer::kHand;
  }
  PlaceControl(m.picHelp, m.shpHelp, hp::shpHelp, true);
  m.shpHelp.BorderColor = ui::Rgb(255, 255, 0);
  m.shpHelp.BorderWidth = hp::kFrameBorder;
  FrameTab(m, 1);
  control_places::PutGroup(m, control_places::Group::kHelpButtons);
  // The link's words are in the page picture; the label is the click area.
  m.lblYurelDostrik.Transparent = true;
}

void frmMain_imgMenuHelp_MouseDown(Game& g, int Button, int, int, int) {
  // Runs for any button; only the left button goes on to prepare page 1.
  ImageButtonDown(g, g.frmMain.imgMenuHelp, Button);
  if (Button != ui::kLeftButton) return;
  FrameTab(g.frmMain, 1);
  ShowHelpPage(g, 1);
}

void frmMain_imgMenuHelp_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  if (!ImageButtonUp(g, m.imgMenuHelp, Button)) return;
  // The screen is shown and brought to front, drawn by DoEvents, and only then is the backdrop
  // with the menu hidden beneath it.
  m.picHelp.SetVisible(true);
  m.picHelp.ZOrder();
  g.app.DoEvents();
  m.picBlack.SetVisible(false);
  m.picMenu.SetVisible(false);
  // The link label is shown only on page kHelpPages, so opening on page 1 hides it.
  m.lblYurelDostrik.SetVisible(false);
  // The Agility clock, stopped by the Menu press, stays stopped until Back.
  RefreshGameButtons(g);
}

void frmMain_imgHelpBut_MouseDown(Game& g, int Index, int Button, int, int, int) {
  // Indexes outside 1..kUninstallTab are ignored.
  if (Index < 1 || Index > kUninstallTab) return;
  ImageButtonDown(g, g.frmMain.imgHelpBut[Index], Button);
  if (Button != ui::kLeftButton) return;
  if (Index == kUninstallTab) {
    // Nothing is saved: the uninstaller takes the whole folder away.
    g.shell.RunUninstallOnExit = 1;
    // ExitProgram sees the flag at 1, starts the uninstaller from the program folder and quits.
    ExitProgram(g);
    return;
  }
  ShowHelpPage(g, Index);
  g.frmMain.lblYurelDostrik.SetVisible(Index == kHelpPages);
}

void frmMain_imgHelpBut_MouseUp(Game& g, int Index, int Button, int, int, int) {
  if (Index < 1 || Index > kUninstallTab) return;
  if (!ImageButtonUp(g, g.frmMain.imgHelpBut[Index], Button)) return;
  g.app.DoEvents();
  FrameTab(g.frmMain, Index);
}

void frmMain_imgBackToGame_MouseDown(Game& g, int Button, int, int, int) {
  ImageButtonDown(g, g.frmMain.imgBackToGame, Button);
}

void frmMain_imgBackToGame_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  if (!ImageButtonUp(g, m.imgBackToGame, Button)) return;
  m.picHelp.SetVisible(false);
  // Only a running Agility game gets its clock back; otherwise the timers stay as they are.
  if (g.play.GameInProgress == 1 && g.shell.GameType == kAgility) SetAgilityTimers(g, 1);
  g.app.DoEvents();
  // The picture is dropped once the screen is hidden; the next Help press loads page 1 again.
  FreeHelpPicture(g);
}

void frmMain_lblYurelDostrik_Click(Game& g) {
  // The browser opens on its own; whether it could is not the game's concern.
  g.platform.OpenUrl(kHelpLinkAddress);
}

void FreeHelpPicture(Game& g) {
  g.frmMain.picHelp.SetPicture({});
}

void WireHelpScreenEvents(Game& g) {
  auto& m = g.frmMain;
  m.imgMenuHelp.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_imgMenuHelp_MouseDown(g, b, s, x, y);
  };
  m.imgMenuHelp.MouseUp = [&g](int b, int s, int x, int y) {
    frmMain_imgMenuHelp_MouseUp(g, b, s, x, y);
  };
  for (int k = 1; k <= kUninstallTab; ++k) {
    // Each tab's lambda captures its own k, so every handler gets its tab's index.
    m.imgHelpBut[k].MouseDown = [&g, k](int b, int s, int x, int y) {
      frmMain_imgHelpBut_MouseDown(g, k, b, s, x, y);
    };
    m.imgHelpBut[k].MouseUp = [&g, k](int b, int s, int x, int y) {
      frmMain_imgHelpBut_MouseUp(g, k, b, s, x, y);
    };
  }
  m.imgBackToGame.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_imgBackToGame_MouseDown(g, b, s, x, y);
  };
  m.imgBackToGame.MouseUp = [&g](int b, int s, int x, int y) {
    frmMain_imgBackToGame_MouseUp(g, b, s, x, y);
  };
  m.lblYurelDostrik.Click = [&g] { frmMain_lblYurelDostrik_Click(g); };
}
