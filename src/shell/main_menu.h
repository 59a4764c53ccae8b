// The main menu over the board and the exit confirmation.
#pragma once

struct Game;

void frmMain_imgButMenu_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgButMenu_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgCancel_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgExit_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgExitNO_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgExitYES_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgExitYES_MouseUp(Game& g, int Button, int Shift, int X, int Y);
// Connects the menu's buttons; the five screen buttons belong to their screens.
void WireMenuEvents(Game& g);
