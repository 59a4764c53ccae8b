// A press on a tile, and the pointer moving over tiles and the bare board.
#pragma once

struct Game;

void frmMain_imgTile_MouseDown(Game& g, int Index, int Button, int Shift, int X, int Y);
void frmMain_imgTile_MouseMove(Game& g, int Index, int Button, int Shift, int X, int Y);
