// The three pictures of a tile on the board: normal, hover and selected.
#pragma once

struct Game;

enum TileState { kTileNormal = 0, kTileHover = 1, kTileSelected = 2 };

// Gives imgTile(tile) the tile-set cell of the face in its tag for `state`.
// Tile 0, a state other than 0..2 or a tag face outside 1..36 draw nothing.
void ShowTileState(Game& g, int tile, int state);
// The pointer left the tiles: the last hovered tile goes back to normal,
// unless it is selected, part of the Wisdom word, or a Pair hint is up.
void ClearTileHover(Game& g);
// Draws every visible tile of the hinted face normal and turns the hint off.
void ClearPairHint(Game& g);
