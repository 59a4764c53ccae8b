// The picture strips and small pictures of the hidden picture window, and
// the numbered picture files that go into the tile-set strip and the board.
#pragma once

#include "ui/picture.h"

struct Game;

// The picture of "\DATA\TOVREK10.Dnn" (any case on disk), or the empty picture
// and one message on standard error: a screen without its picture still works.
ui::Picture LoadPictureFile(const Game& g, int number);
// Gives every strip its shape and name, and loads the strips and small
// pictures from the art folder; the tile-set strip starts with tile set 1.
void LoadClipPictures(Game& g);
// "\DATA\TOVREK10.Dnn" into clpTileSet (37..60 the tile sets, 89 the letter
// tiles) for play: the tiles take their pictures from it. A file that cannot
// be read leaves the strip empty, with a message.
void LoadTileSetStrip(Game& g, int picture_file);
// The same file into the strip for a look only; RestorePlayTileSet brings
// back the set loaded for play.
void PreviewTileSetStrip(Game& g, int picture_file);
void RestorePlayTileSet(Game& g);
// "\DATA\TOVREK10.Dnn" (1..36) as the board's picture; empty, with a message, when unreadable.
void LoadBoardBackground(Game& g, int background);
