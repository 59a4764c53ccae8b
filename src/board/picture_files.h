// Loading the numbered picture files into the tile-set strip and the board.
#pragma once

struct Game;

// Loads the strips and small pictures of the hidden picture window from the art folder.
void LoadClipPictures(Game& g);
// "\DATA\TOVREK10.Dnn" into clpTileSet (37..60 tile sets, 89 the letter tiles).
void LoadTileSetStrip(Game& g, int picture_file);
// "\DATA\TOVREK10.Dnn" (1..36) as the board's picture.
void LoadBoardBackground(Game& g, int background);
