// Faces, shuffle and deal.
#pragma once

struct Game;

// Image i gets face ((i - 1) mod 36) + 1, its normal picture and an unplaced
// tag; TileOrder becomes the identity.
void InitTileFaces(Game& g);
// Reseeds, then makes 576 random exchanges among TileOrder(1..N) of CurLayout.
void ShuffleTiles(Game& g);
// Shows imgTile(1..N) for CurLayout.
void ShowDealtTiles(Game& g);
// Hides imgTile(0..288).
void HideAllTiles(Game& g);
