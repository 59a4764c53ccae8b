// The tile-set and background sections of the options screen: the thumbnail
// strips, the fixed / cycle / random radios, the samples a press shows and
// the reset that ends them when the mouse moves on.
#pragma once

struct Game;

// 0 fixed, 1 cycle, 2 random.
void SetTileSetOption(Game& g, int mode);
void SetBackgroundOption(Game& g, int mode);
// Only the screen: the radios, the name picture and the frame of a mode.
void ShowTileSetMode(Game& g, int mode, int tile_set);
void ShowBackgroundMode(Game& g, int mode, int background);
void ResetOptionsHover(Game& g);
// The frames over the chosen thumbnails.
void MoveTileSetFrame(Game& g, int tile_set);
void MoveBackgroundFrame(Game& g, int background);

void frmMain_imgOptTileSet_Click(Game& g, int Index);
void frmMain_lblOptTileSet_Click(Game& g, int Index);
void frmMain_imgOptBackground_Click(Game& g, int Index);
void frmMain_lblOptBackground_Click(Game& g, int Index);
void frmMain_lblOptionsTileSet_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgTileSetSample_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgTileSetSample_MouseMove(Game& g, int Button, int Shift, int X, int Y);
