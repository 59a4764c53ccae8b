// The options screen: game type, music, sound effects, and the tile-set and
// background choices (set_choosers.h). It edits a pending copy of the
// settings; Accept copies it back and applies it, Cancel drops it.
#pragma once

#include "ui/picture.h"

struct Game;

void CopyOptionsToPending(Game& g);
void FillOptionsScreen(Game& g);
// The screen's pictures from the data folder, loaded as it opens and released as it closes.
void LoadOptionsPictures(Game& g);
void FreeOptionsPictures(Game& g);

void frmMain_imgMenuOptions_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgMenuOptions_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgGameType_Click(Game& g, int Index);
void frmMain_lblGameType_Click(Game& g, int Index);
void frmMain_imgOptSoundFX_Click(Game& g);
void frmMain_lblOptSoundFX_Click(Game& g);
void frmMain_lblOptMusic_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgButOptionsAccept_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgButOptionsCancel_MouseUp(Game& g, int Button, int Shift, int X, int Y);
