// The picture strips and small pictures of the hidden picture window, and
// the numbered picture files that go into the tile-set strip and the board.
#pragma once

#include <string>

#include "ui/picture.h"

struct Game;

// Why a numbered picture file did not load: its number, the file to name to
// the player, and the reason.
struct PictureFailure {
  int number = 0;
  std::string file, why;
};

// The picture of "\DATA\TOVREK10.Dnn" (any case on disk), read with the
// picture bound, or the empty picture and one message on standard error: a
// screen without its picture still works. `failure` (when given) says why.
ui::Picture LoadPictureFile(const Game& g, int number, PictureFailure* failure = nullptr);
// Gives every strip its shape and name, and loads the strips and small
// pictures from the art folder; the tile-set strip starts with tile set 1.
void LoadClipPictures(Game& g);
// "\DATA\TOVREK10.Dnn" into clpTileSet (37..60 the tile sets, 89 the letter
// tiles) for play: the tiles take their pictures from it. A file that does not
// load is told to the player once, and the strip takes the next tile set that
// loads instead (for the letter tiles, the tile set the board has). False when
// no file loaded: the strip then keeps the set the board had, if any.
bool LoadTileSetStrip(Game& g, int picture_file);
// The same file, or the set that would stand in for it, into the strip for a
// look only; RestorePlayTileSet brings back the set loaded for play.
void PreviewTileSetStrip(Game& g, int picture_file);
void RestorePlayTileSet(Game& g);
// "\DATA\TOVREK10.Dnn" (1..36) as the board's picture. A file that does not
// load leaves the board a plain colour, and the player is told once.
void LoadBoardBackground(Game& g, int background);
// The picture of background 1..36 (the options screen's sample too), told
// once when it does not load.
ui::Picture LoadBackgroundPicture(Game& g, int background);

// A picture of a screen (or a strip a screen draws from) for LoadPictureFile's
// number. A file that does not load leaves the screen without that picture,
// and the player is told once.
ui::Picture LoadScreenPicture(Game& g, int number);

// Start-up, and a screen that loads several pictures, tell what they find in
// one box rather than a box a file: between these two calls the notes are
// gathered. The end gives the box's text, empty when every picture loaded;
// ShowPictureNotes ends the gathering and shows that box.
void GatherPictureNotes(Game& g);
std::string EndPictureNotes(Game& g);
void ShowPictureNotes(Game& g);
