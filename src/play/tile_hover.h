// The pointer over the board: free tiles light up under it, blocked ones never.
#pragma once

#include "play/tile_click.h"

// The pointer moves over the board between the tiles.
void frmMain_picBoard_MouseMove(Game& g, int Button, int Shift, int X, int Y);
// A press on the board between the tiles puts the moves-left note back.
void frmMain_picBoard_MouseDown(Game& g, int Button, int Shift, int X, int Y);
