// The scores screen: the top-10 table of one game type on one layout, a
// picker of the 120 layouts by group, and the way to the history screen.
#pragma once

struct Game;

// Fills the ten rows for ScoresGameType and ViewLayout. The row the last
// insertion filled (NewHighRow) shows yellow in this call only.
void ShowScoresTable(Game& g);
// Group buttons, layout buttons, title, the greyed Play and the type radios.
void RefreshScoresLayoutPicker(Game& g);
// Opens the screen on the current game type and layout (every opener but the
// main menu's, which loads the pictures on the press).
void OpenScoresScreen(Game& g);

void frmMain_imgMenuScores_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgMenuScores_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgGameTypeScores_Click(Game& g, int Index);
void frmMain_imgButGrpScr_MouseUp(Game& g, int Index, int Button, int Shift, int X, int Y);
void frmMain_imgScrLayout_MouseUp(Game& g, int Index, int Button, int Shift, int X, int Y);
void frmMain_imgButPlayThis_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgButHistoryScores_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgOKScores_MouseUp(Game& g, int Button, int Shift, int X, int Y);

void WireScoresScreenEvents(Game& g);
