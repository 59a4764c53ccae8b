// The history screen: one game type's list of recent games, 14 a page on
// three pages, and the clearing of lists, applied only by OK.
#pragma once

struct Game;

// Fills the 14 rows for HistoryGameType, HistoryView and HistoryPage.
void ShowHistoryPage(Game& g);
// Sets the three radio groups from the state, then fills the page.
void RefreshHistoryScreen(Game& g);
// The state every opening starts from: page 1 of the game type being played,
// no list marked, the list shown last; then refreshes the screen.
void PrepareHistoryScreen(Game& g);

void frmMain_imgMenuHistory_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgMenuHistory_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgGameTypeHistory_Click(Game& g, int Index);
void frmMain_imgHisView_Click(Game& g, int Index);
void frmMain_imgHisPage_Click(Game& g, int Index);
void frmMain_lblPage_Click(Game& g);
void frmMain_imgHisClearThis_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgHisOK_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgHisCancel_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgHisScores_MouseUp(Game& g, int Button, int Shift, int X, int Y);

void WireHistoryScreenEvents(Game& g);
