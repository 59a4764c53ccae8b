// The one object that holds the whole game: the forms, the platform and one
// plain struct of state per subsystem. Procedures are free functions taking
// Game&; two Game objects never share anything.
#pragma once

#include "board/board_state.h"
#include "dictionary/dic_state.h"
#include "platform/platform.h"
#include "play/play_state.h"
#include "records/records_state.h"
#include "shell/shell_state.h"

struct Game {
  explicit Game(platform::Platform& p) : platform(p) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  platform::Platform& platform;

  BoardState board;
  DicState dic;
  PlayState play;
  ShellState shell;
  RecordsState records;
};
