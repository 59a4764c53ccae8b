// The profile screen: up to ten players of one game type on the rank graph,
// two of them in the statistics columns, with the ways to the scores and
// history screens.
#pragma once

struct Game;

void LoadProfilePictures(Game& g);  // picProfile and the graph's background
void FreeProfilePictures(Game& g);

// The steps every opening takes: the game type being played, a clean graph,
// the lists filled and re-selected from the stored choices, the rivals, and
// the copy Cancel puts back.
void PrepareProfileScreen(Game& g);
// Brings the whole screen in line with ProfileGameType and the stored choices.
void RefreshProfileScreen(Game& g);
// The switches from the other record screens: the scores screen's acts on the
// press; the history screen's prepares on the press and shows on the release.
void OpenProfileFromScores(Game& g);
void OpenProfileFromHistory(Game& g);

void frmMain_imgMenuProfile_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgMenuProfile_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgGameTypeProfile_Click(Game& g, int Index);
void frmMain_imgProCancel_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgProOK_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgProHistory_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgProScores_MouseUp(Game& g, int Button, int Shift, int X, int Y);
