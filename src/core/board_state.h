// State owned by the board subsystem; one instance lives in Game.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "core/board_grid.h"
#include "core/game_numbers.h"
#include "core/layout_tables.h"
#include "core/random_generator.h"
#include "ui/picture.h"

inline constexpr int kMaxTiles = 288;

// Pictures that did not load ("file: why") and what the game does instead,
// each line once, for one box to the player.
struct PictureNotes {
  std::vector<std::string> files, outcomes;
  void Add(const std::string& file, const std::string& outcome) {
    AddOnce(files, file);
    AddOnce(outcomes, outcome);
  }

 private:
  static void AddOnce(std::vector<std::string>& lines, const std::string& line) {
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
  }
};

// The layout catalogue (names, origins, position tables) is part of the board
// state, so the game reads g.board.LayoutName[13] and g.board.LayoutData144[p].
struct BoardState : LayoutCatalogue {
  BoardGridArray BoardGrid;
  // Slot s (1..288) holds the tile image placed at the s-th placement; element 0 is unused.
  std::array<int, kMaxTiles + 1> TileOrder{};
  int NextTileSlot = 1;  // the next slot of TileOrder to place
  int TilesOnBoard = 0;  // 0: the board is cleared
  // The picture file the tiles take their pictures from (37..60 a tile set,
  // 89 the letter tiles; 0 when none loaded), and its picture, kept so that
  // the end of a tile-set preview on the options screen, which borrows the
  // strip, puts it back without reading a file.
  int PlayTileSetFile = picture_file::kFirstTileSet;
  ui::Picture PlayTileSetPicture;
  // Picture files that did not load this run: the player is told of each once.
  std::bitset<100> ToldPictureFiles;
  // While start-up runs, what it finds waits here for one box at its end.
  bool GatheringPictureNotes = false;
  PictureNotes GatheredPictureNotes;
  // The background the board shows, 1..36; 0 when it is bare.
  int BoardBackground = 0;
  RandomGenerator Rng;
};
