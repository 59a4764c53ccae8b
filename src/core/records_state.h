// State owned by the player records: the high-score and history tables and
// the game type each record screen shows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/history_table.h"
#include "core/score_table.h"

// A player file that start-up could not use, and why: one that stands at its
// name but cannot be read (`unread`), or a missing one that could not be created.
struct PlayerFileTrouble {
  std::string name;  // as the game spells it
  std::string path;
  std::string why;
  bool unread = false;
};

struct RecordsState {
  HighScoreTable HighScores = EmptyHighScores();
  HistoryTable History = EmptyHistory();
  int NewHighRank = 0;  // the place 1..10 the finished game's score earns, 0 none
  int NewHighRow = 0;   // the place the last insertion filled, for the scores screen; 0 none
  int ScoresGameType = 0;
  int ProfileGameType = 0;
  int HistoryGameType = 0;
  // The scores screen's layout (1..120); the history screen's page (1..3) and
  // its lists marked for clearing, [game type 0..3][list 0..3], 1 = marked.
  int ViewLayout = 0;
  int HistoryPage = 0;
  std::array<std::array<int, 4>, 4> HistoryCleared{};
  // The profile screen: the players' copy that Cancel puts back [game type 1..3][list 1..12],
  // the name a list showed when its drop-down opened, 1 while the lists are
  // re-selected by code, and the rank-point total of the player drawn last.
  std::array<std::array<std::string, 13>, 4> ProfilePlayerBackup{};
  std::string PrevPlayerName;
  int SuppressPlayerClick = 0;
  int ProfileTotal = 0;
  // The player files start-up could not use. An unread one is never saved
  // over in this run: the tables did not come from it.
  std::vector<PlayerFileTrouble> FileTrouble;
};
