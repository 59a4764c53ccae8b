// The Finesse Undo: the last removed pair goes back on the board, twice a game.
#pragma once

struct Game;

// Puts the top pair of the undo record back where it was. The points it
// earned stay. With nothing to take back it shows "ALL TILES UNDONE" and
// keeps the use; with no use left it does nothing.
void UndoLastPair(Game& g);
// The Undo button of the Finesse panel.
void WireUndoButton(Game& g);
