// Stand-ins for board procedures that are being written; each goes when its real one lands.
#include "board/deal.h"
#include "board/picture_files.h"
#include "board/random.h"
#include "shell/game.h"

void SeedRandom(Game&) {}
void InitTileFaces(Game&) {}
void LoadClipPictures(Game&) {}
void LoadTileSetStrip(Game&, int) {}
void LoadBoardBackground(Game&, int) {}
