#include "board/picture_files.h"

#include <iostream>
#include <optional>
#include <string>

#include "core/form_art.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/two_digits.h"
#include "platform/files.h"

namespace {

struct StripShape {
  ui::PictureStrip FrmClips::*strip;
  const char* name;
  int rows, columns;
  bool from_art;  // false: loaded from a picture file with its screen
};

constexpr StripShape kStrips[] = {
    {&FrmClips::clpTileSet, "clpTileSet", 9, 12, false},
    {&FrmClips::clpTileSample, "clpTileSample", 2, 12, true},
    {&FrmClips::clpNotes, "clpNotes", 13, 1, true},
    {&FrmClips::clpDigits, "clpDigits", 1, 11, true},
    {&FrmClips::clpBlueDigitsA, "clpBlueDigitsA", 10, 1, true},
    {&FrmClips::clpBlueDigitsB, "clpBlueDigitsB", 10, 1, true},
    {&FrmClips::clpButtons, "clpButtons", 12, 10, false},
    {&FrmClips::clpBackName, "clpBackName", 38, 1, false},
    {&FrmClips::clpTileName, "clpTileName", 26, 1, false},
    {&FrmClips::clpButGroupOff, "clpButGroupOff", 1, 10, true},
    {&FrmClips::clpButGroupOn, "clpButGroupOn", 1, 10, true},
};

}  // namespace

ui::Picture LoadPictureFile(const Game& g, int number) {
  const std::string name = "\\DATA\\TOVREK10.D" + TwoDigits(number);
  const auto path = platform::ResolveGamePath(g.platform.ProgramFolder(), name);
  if (!path) {
    std::cerr << "Missing picture file " << name << " in " << g.platform.ProgramFolder().string()
              << "\n";
    return {};
  }
  return ui::Picture::Load(*path);  // says so itself when the file is unreadable
}

void LoadClipPictures(Game& g) {
  FrmClips& c = g.frmClips;
  for (const StripShape& s : kStrips) {
    ui::PictureStrip& strip = c.*s.strip;
    strip.Name = s.name;
    strip.SetRows(s.rows);
    strip.SetColumns(s.columns);
    if (s.from_art) strip.SetPicture(LoadArt(g, s.name));
  }
  // The window's own tile set until start-up loads the chosen one.
  LoadTileSetStrip(g, picture_file::kFirstTileSet);

  c.imgWisdomTile = LoadArt(g, "imgWisdomTile");
  c.imgBackgrounds = LoadArt(g, "imgBackgrounds");
  const std::pair<ui::Picture*, const char*> pairs[] = {
      {c.imgGreenLight, "imgGreenLight"},
      {c.imgOptGame, "imgOptGame"},
      {c.imgOption, "imgOption"},
      {c.imgRandomLayout, "imgRandomLayout"},
      {c.imgChooseLayout, "imgChooseLayout"},
  };
  for (const auto& [pictures, name] : pairs) {
    for (int k = 0; k < 2; ++k) pictures[k] = LoadArt(g, name + std::to_string(k));
  }
}

namespace {

// Loads a tile-set picture file into the strip; false (the strip empty, with a
// message) when there is no such file.
bool LoadIntoTileStrip(Game& g, int picture_file) {
  const bool known = (picture_file >= picture_file::kFirstTileSet &&
                      picture_file < picture_file::kFirstTileSet + kTileSets) ||
                     picture_file == picture_file::kLetterTiles;
  if (!known) {
    std::cerr << "There is no tile-set picture file " << picture_file
              << "; the tile-set strip is left empty\n";
    g.frmClips.clpTileSet.Release();
    return false;
  }
  g.frmClips.clpTileSet.SetPicture(LoadPictureFile(g, picture_file));
  return true;
}

}  // namespace

void LoadTileSetStrip(Game& g, int picture_file) {
  g.board.PlayTileSetFile = LoadIntoTileStrip(g, picture_file) ? picture_file : 0;
}

void PreviewTileSetStrip(Game& g, int picture_file) {
  LoadIntoTileStrip(g, picture_file);
}

void RestorePlayTileSet(Game& g) {
  const int file = g.board.PlayTileSetFile;
  if (file == 0) {
    g.frmClips.clpTileSet.Release();  // as it was: its load failed and was reported
  } else {
    LoadIntoTileStrip(g, file);
  }
}

void LoadBoardBackground(Game& g, int background) {
  if (background < 1 || background > kBackgrounds) {
    std::cerr << "There is no background " << background << "; the board is left bare\n";
    g.frmMain.picBoard.SetPicture({});
    g.board.BoardBackground = 0;
    return;
  }
  g.frmMain.picBoard.SetPicture(LoadPictureFile(g, background));
  g.board.BoardBackground = background;
}
