// The one object that holds the whole game: the forms, the platform and one
// plain struct of state per subsystem. Procedures are free functions taking
// Game&; two Game objects never share anything.
#pragma once

#include "core/board_state.h"
#include "core/dic_state.h"
#include "core/forms.h"
#include "core/play_state.h"
#include "core/records_state.h"
#include "core/shell_state.h"
#include "platform/platform.h"
#include "ui/application.h"

struct Game {
  Game(platform::Platform& p, ui::Application& a);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  platform::Platform& platform;
  ui::Application& app;

  FrmMain frmMain;
  FrmSplash frmSplash;
  FrmClips frmClips;

  BoardState board;
  DicState dic;
  PlayState play;
  ShellState shell;
  RecordsState records;
};
