// The display mode, the main window's events and the exit sequence.
#pragma once

namespace ui {
class Form;
}
struct Game;

void BindDisplayLibrary(Game& g, ui::Form& w);
void SetGameDisplayMode(Game& g, ui::Form& w);
void RestoreDesktopDisplayMode(Game& g);
void frmMain_lblMinimize_Click(Game& g);
void frmMain_Form_Resize(Game& g);
void frmMain_Form_QueryUnload(Game& g);
// Ends the program: the desktop's mode back, the uninstaller started when asked.
void ExitProgram(Game& g);
