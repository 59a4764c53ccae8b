// State owned by play: the game in progress, selection, aids, the Agility clock.
#pragma once

#include <array>

struct PlayState {
  int GameInProgress = 0;
  int Score = 0;           // the points of the game in progress
  int AgilityClock = 0;    // ticks of 100 ms left
  int PauseCountdown = 0;  // seconds of the running Agility pause left
  // Uses left of each aid, 2 at every new game; each shows as two lights.
  int MixLeft = 0, UndoLeft = 0, PairLeft = 0, PeekLeft = 0, PauseLeft = 0, PushLeft = 0;
  // Selection, hover and the Pair hint, as the tile pictures read them.
  int HoverTile = 0;     // the tile last drawn in hover state, 0 none
  int TileSelected = 0;  // 1 while a first tile is selected
  int SelectedTile = 0;
  std::array<int, 101> WordTiles{};  // Wisdom word: count in 0, tiles in 1..count
  int PairHintFace = 0;              // 0 off, 32000 armed, else the highlighted face
  int TransientNote = 0;             // 1 while a red note the next tile click may replace shows
};
