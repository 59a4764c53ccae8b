// Faces, shuffle and deal.
#pragma once

struct Game;

void InitTileFaces(Game& g);
void ShuffleTiles(Game& g);
void ShowDealtTiles(Game& g);
void HideAllTiles(Game& g);
