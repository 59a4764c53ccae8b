// State owned by play: the game in progress, selection, aids, the Agility clock.
#pragma once

#include <array>
#include <string>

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
  // The tiles the Pair hint lit: count in 0, tiles in 1..count.
  std::array<int, 9> PairHintTiles{};

  // Tile play: the first tile's face, the pairs removed and the undo record.
  int SelectedFace = 0;
  int MoveCount = 0;  // pairs removed and not undone: the top of the undo record
  // Entry m (1..MoveCount) of the undo record: tile A was pressed second, tile B
  // was the selected one; each with the column, row and layer it left.
  std::array<int, 289> UndoTileA{}, UndoAX{}, UndoAY{}, UndoAZ{};
  std::array<int, 289> UndoTileB{}, UndoBX{}, UndoBY{}, UndoBZ{};
  // The free pairs of the last count: pair k (1..FreePairCount) is tiles
  // FreePairA[k] and FreePairB[k], the earlier tile first.
  int FreePairCount = 0;
  std::array<int, 289> FreePairA{}, FreePairB{};
  std::array<int, 5> FaceHistory{};  // faces of the last four pairs, newest in 1
  int ResetStartButtons = 0;         // 1: the next NewGame only resets
  int PeekPending = 0;               // 1 while Peek waits for its tile
  int PushPending = 0;               // 1 while Push waits for its tile
  int LastWordScore = 0;             // points of the last Wisdom word
  // The end of a game: the last name entered (lower case), 1 while the
  // new-high-score OK runs from the Enter key, 1 when Layout opened the End confirmation.
  std::string PlayerName;
  int NameByEnter = 0;
  int LayoutAfterEnd = 0;
};
