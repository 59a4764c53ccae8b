#include "shell/set_choosers.h"

#include <algorithm>

#include "board/picture_files.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/places.h"
#include "core/sound_effects.h"
#include "shell/options_screen.h"

namespace {

namespace os = places::options_screen;

constexpr int kPerRow = 12;
constexpr int kTileCycleCell = 24, kTileRandomCell = 25;
constexpr int kBackCycleCell = 36, kBackRandomCell = 37;

void ShowRadios(ImageArray& radios, const ui::Picture (&pictures)[2], int on) {
  for (int i = 0; i < 3; ++i) radios[i].SetPicture(pictures[i == on ? 1 : 0]);
}

// The frame of thumbnail n (from 1), 12 to a row; n outside 1..count is kept in the strip.
void MoveFrame(ui::Shape& frame, int n, int count) {
  const int k = std::clamp(n, 1, count) - 1;
  frame.Move(os::kCell * (k % kPerRow) + os::kFrameInset,
             os::kCell * (k / kPerRow) + os::kFrameInset);
}

// A press at (x, y) in a strip of `rows` rows: the thumbnail number. A pixel on
// a row's lower edge still counts to that row.
int ThumbAt(int x, int y, int rows) {
  const int c = std::clamp(x / os::kCell, 0, kPerRow - 1);
  int r = 0;
  while (r + 1 < rows && y > os::kCell * (r + 1)) ++r;
  return c + 1 + kPerRow * r;
}

}  // namespace

void MoveTileSetFrame(Game& g, int tile_set) {
  MoveFrame(g.frmMain.shpOptionsTileSet, tile_set, kTileSets);
}

void MoveBackgroundFrame(Game& g, int background) {
  MoveFrame(g.frmMain.shpOptionsBackground, background, kBackgrounds);
}

void ShowTileSetMode(Game& g, int mode, int tile_set) {
  auto& m = g.frmMain;
  const auto& names = g.frmClips.clpTileName;
  ShowRadios(m.imgOptTileSet, g.frmClips.imgOption, mode);
  m.imgTileName.SetPicture(names.Cell(mode == 1   ? kTileCycleCell
                                      : mode == 2 ? kTileRandomCell
                                                  : tile_set - 1));
  m.shpOptionsTileSet.SetVisible(mode == 0);
}

void ShowBackgroundMode(Game& g, int mode, int background) {
  auto& m = g.frmMain;
  const auto& names = g.frmClips.clpBackName;
  ShowRadios(m.imgOptBackground, g.frmClips.imgOption, mode);
  m.imgBackName.SetPicture(names.Cell(mode == 1   ? kBackCycleCell
                                      : mode == 2 ? kBackRandomCell
                                                  : background - 1));
  m.shpOptionsBackground.SetVisible(mode == 0);
}

void SetTileSetOption(Game& g, int mode) {
  auto& s = g.shell;
  s.OptTileSetCycle = mode == 1 ? 1 : 0;
  s.OptTileSetRandom = mode == 2 ? 1 : 0;
  ShowTileSetMode(g, mode, s.OptTileSet);
}

void SetBackgroundOption(Game& g, int mode) {
  auto& s = g.shell;
  s.OptBackgroundCycle = mode == 1 ? 1 : 0;
  s.OptBackgroundRandom = mode == 2 ? 1 : 0;
  ShowBackgroundMode(g, mode, s.OptBackground);
}

void frmMain_imgOptTileSet_Click(Game& g, int Index) {
  SetTileSetOption(g, Index);
  PlaySoundEffect(g, "OPTION");
}

void frmMain_lblOptTileSet_Click(Game& g, int Index) {
  frmMain_imgOptTileSet_Click(g, Index);
}

void frmMain_imgOptBackground_Click(Game& g, int Index) {
  SetBackgroundOption(g, Index);
  PlaySoundEffect(g, "OPTION");
}

void frmMain_lblOptBackground_Click(Game& g, int Index) {
  frmMain_imgOptBackground_Click(g, Index);
}

// A tile-set thumbnail: that set becomes the fixed choice, loads into the tile
// strip at once, and its 36 faces show in the background strip's box.
void frmMain_lblOptionsTileSet_MouseDown(Game& g, int, int, int X, int Y) {
  auto& m = g.frmMain;
  auto& s = g.shell;
  s.OptTileSetCycle = 0;
  s.OptTileSetRandom = 0;
  m.shpOptionsTileSet.SetVisible(true);
  m.shpOptionsTileSet.ZOrder();
  m.shpOptionsBackground.SetVisible(false);
  s.OptTileSet = ThumbAt(X, Y, 2);
  m.lblOptionsNote.SetCaption("");
  MoveTileSetFrame(g, s.OptTileSet);
  PreviewTileSetStrip(g, 36 + s.OptTileSet);
  // Taken as one column of three rows, the strip's cell 0 is the normal faces.
  g.frmClips.clpTileSet.SetRows(3);
  g.frmClips.clpTileSet.SetColumns(1);
  m.imgTileSetSample.SetPicture(g.frmClips.clpTileSet.Cell(0));
  s.OptSampleDefault = 0;
  m.imgTileSetSample.SetVisible(true);
  m.imgSingleTile.SetPicture(g.frmClips.clpTileSample.Cell(s.OptTileSet - 1));
  m.picSample2.SetVisible(true);
  m.picSample2.ZOrder();
  ShowTileSetMode(g, 0, s.OptTileSet);
}

// A background thumbnail: the fixed choice, previewed over the tile-set strip
// with one tile of the pending set on it.
void frmMain_imgTileSetSample_MouseDown(Game& g, int, int, int X, int Y) {
  auto& m = g.frmMain;
  auto& s = g.shell;
  m.imgSingleTile.SetVisible(s.OptTileSetCycle == 0 && s.OptTileSetRandom != 1);
  s.OptBackgroundCycle = 0;
  s.OptBackgroundRandom = 0;
  s.OptBackground = ThumbAt(X, Y, 3);
  MoveBackgroundFrame(g, s.OptBackground);
  ShowBackgroundMode(g, 0, s.OptBackground);
  // Only the top-left corner shows: the backgrounds are even patterns.
  m.picBackSample.SetPicture(LoadBackgroundPicture(g, s.OptBackground)
                                 .Sub(0, 0, os::picBackSample.width, os::picBackSample.height));
  m.picBackSample.SetVisible(true);
  m.picBackSample.ZOrder();
  m.picSample1.SetVisible(true);
  m.picSample1.ZOrder();
}

void frmMain_imgTileSetSample_MouseMove(Game& g, int, int, int, int) {
  auto& m = g.frmMain;
  auto& s = g.shell;
  if (s.OptSampleDefault == 0) {
    m.imgTileSetSample.SetPicture(g.frmClips.imgBackgrounds);
    s.OptSampleDefault = 1;
  }
  if (s.OptBackgroundCycle == 0 && s.OptBackgroundRandom == 0) {
    m.shpOptionsBackground.SetVisible(true);
  }
  m.picSample2.SetVisible(false);
}

void ResetOptionsHover(Game& g) {
  auto& m = g.frmMain;
  auto& s = g.shell;
  if (!m.lblOptionsNote.Caption().empty()) m.lblOptionsNote.SetCaption("");
  if (s.OptSampleDefault == 0) {
    m.imgTileSetSample.SetPicture(g.frmClips.imgBackgrounds);
    s.OptSampleDefault = 1;
  }
  m.picBackSample.SetVisible(false);
  if (s.OptBackgroundCycle == 0 && s.OptBackgroundRandom == 0) {
    m.shpOptionsBackground.SetVisible(true);
  }
  m.picSample1.SetVisible(false);
  m.picSample2.SetVisible(false);
}
