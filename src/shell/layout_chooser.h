// The layout chooser: the Layout button of the bottom bar, choose mode with
// its sheets of thumbnails per layout group, and the screen's pictures.
#pragma once

struct Game;

void frmMain_imgButLayout_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgButLayout_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgButChooseLayout_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgButChooseLayout_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgButGroups_MouseDown(Game& g, int Index, int Button, int Shift, int X, int Y);
void frmMain_imgButGroups_MouseUp(Game& g, int Index, int Button, int Shift, int X, int Y);
void frmMain_lblThumbs_Click(Game& g, int Index);
void frmMain_lblThumbs_MouseMove(Game& g, int Index, int Button, int Shift, int X, int Y);
void frmMain_picLayouts_MouseMove(Game& g, int Button, int Shift, int X, int Y);
void frmMain_picThumbs_MouseMove(Game& g, int Button, int Shift, int X, int Y);
