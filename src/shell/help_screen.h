// The help screen: four pages of help chosen by tabs, a fifth tab that
// uninstalls the game, the web link of the credits page, and Back.
#pragma once

struct Game;

// The web page the credits page links to.
inline constexpr const char* kHelpLinkAddress = "https://example.org/quendric-mahjongg";
// Help page p (1..4) is screen picture 70 + p.
inline constexpr int kHelpPages = 4;
inline constexpr int kUninstallTab = 5;

void frmMain_imgMenuHelp_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgMenuHelp_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgHelpBut_MouseDown(Game& g, int Index, int Button, int Shift, int X, int Y);
void frmMain_imgHelpBut_MouseUp(Game& g, int Index, int Button, int Shift, int X, int Y);
void frmMain_imgBackToGame_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgBackToGame_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_lblYurelDostrik_Click(Game& g);

// Releases the help page that picHelp shows.
void FreeHelpPicture(Game& g);
