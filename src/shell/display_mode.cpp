#include "shell/display_mode.h"

#include "core/game.h"
#include "core/game_numbers.h"
#include "play/agility_clock.h"

void BindDisplayLibrary(Game&, ui::Form&) {
  // The display library of the original design needed a device context and a
  // palette here; SDL needs neither.
}

void SetGameDisplayMode(Game& g, ui::Form& w) {
  g.platform.SetGameDisplayMode();
  w.SetWindowState(ui::WindowState::kMaximized);
}

void RestoreDesktopDisplayMode(Game& g) {
  g.platform.RestoreDesktopDisplayMode();
}

namespace {

// What the minimise spot does, also when the window manager minimised us.
void EnterMinimized(Game& g) {
  RestoreDesktopDisplayMode(g);
  // Under an open menu or screen the clock is already stopped, and the
  // restore must leave it so.
  g.shell.AgilityRanWhenMinimized = g.frmMain.tmrPause.Enabled() || g.frmMain.tmrAgility.Enabled();
  g.frmMain.tmrPause.SetEnabled(false);
  g.frmMain.tmrAgility.SetEnabled(false);
}

}  // namespace

void frmMain_lblMinimize_Click(Game& g) {
  // Nothing could iconify the window, nor bring it back: the game stays in
  // front, whole, with its clock running.
  if (!g.platform.CanMinimizeWindow()) return;
  EnterMinimized(g);
  g.frmMain.SetWindowState(ui::WindowState::kMinimized);
  g.shell.Minimized = 1;
}

void frmMain_Form_Resize(Game& g) {
  const bool minimized = g.frmMain.GetWindowState() == ui::WindowState::kMinimized;
  if (minimized) {
    // Minimised from the taskbar or the window manager: act like the minimise spot.
    if (g.shell.Minimized == 0) {
      EnterMinimized(g);
      g.shell.Minimized = 1;
    }
    return;
  }
  if (g.shell.Minimized != 1) return;
  g.shell.Minimized = 0;
  SetGameDisplayMode(g, g.frmMain);
  g.app.DoEvents();
  if (g.shell.GameType == kAgility && g.shell.AgilityRanWhenMinimized) SetAgilityTimers(g, 1);
}

void frmMain_Form_QueryUnload(Game& g) {
  ExitProgram(g);
}

void ExitProgram(Game& g) {
  RestoreDesktopDisplayMode(g);
  if (g.shell.RunUninstallOnExit == 1) {
    g.platform.StartProcess(g.platform.ProgramFolder() / "uninstall.exe");
  }
  g.app.Quit(0);
}
