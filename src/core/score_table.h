// The top-10 tables: one list of ten places per game type and layout.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_numbers.h"
#include "core/layout_tables.h"

inline constexpr int kScorePlaces = 10;

// One place of a table.
struct ScoreEntry {
  std::string Name;  // lower case, at most 12 characters; empty for an empty place
  int Score = 0;     // 0 or less marks an empty place
  std::string Date = std::string(8, ' ');  // the day it was won; 8 spaces when empty
};

// One game type on one layout. Places 1..10 are the table, best first (equal
// scores keep the older one higher); place 11 takes what an insertion pushes
// out of place 10 and is never shown or saved; place 0 is unused.
struct ScoreList {
  ScoreList() { Date.fill(std::string(8, ' ')); }

  std::array<std::string, kScorePlaces + 2> Name;
  std::array<int, kScorePlaces + 2> Score{};
  std::array<std::string, kScorePlaces + 2> Date;

  ScoreEntry Entry(int place) const { return {Name[place], Score[place], Date[place]}; }
  void SetEntry(int place, const ScoreEntry& e) {
    Name[place] = e.Name;
    Score[place] = e.Score;
    Date[place] = e.Date;
  }
};

// [game type 0..3][layout 0..120]; index 0 of either is unused. Held on the
// heap: it is large.
using HighScoreTable = std::vector<std::array<ScoreList, kLayoutCount + 1>>;
HighScoreTable EmptyHighScores();

// The place 1..10 that `score` earns: the first whose score it strictly
// exceeds. 0 when none, so a score of 0 or less never earns one.
int FindScorePlace(const ScoreList& list, int score);

// Puts the entry at the place its score earns; the places from there move one
// down and the old place 10 lands in place 11. Returns the place, 0 for none.
int InsertScoreEntry(ScoreList& list, const ScoreEntry& entry);
