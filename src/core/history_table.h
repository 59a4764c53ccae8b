// The game history: per game type, three lists of the newest 42 games.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/score_table.h"

inline constexpr int kHistoryEntries = 42;

// The three lists of a game type (HistoryListKind).
enum HistoryListKind { kHistoryAllGames = 1, kHistoryUnranked = 2, kHistoryTopTen = 3 };
inline constexpr int kHistoryKinds = 3;

// One recorded game.
struct HistoryEntry {
  std::string Name;  // lower case for a top-10 game, "-" for any other
  std::string Rank;  // "1".."10", or "-"
  int Layout = 0;
  int Score = 0;
  std::string Date;  // eight digits, DDMMYYYY; empty in an empty entry
};

// Entries 1..42, newest first; 43 takes what an insertion pushes out of 42 and
// is never saved or shown; 0 is unused.
struct HistoryList {
  std::array<std::string, kHistoryEntries + 2> Name;
  std::array<std::string, kHistoryEntries + 2> Rank;
  std::array<int, kHistoryEntries + 2> Layout{};
  std::array<int, kHistoryEntries + 2> Score{};
  std::array<std::string, kHistoryEntries + 2> Date;

  HistoryEntry Entry(int e) const { return {Name[e], Rank[e], Layout[e], Score[e], Date[e]}; }
  void SetEntry(int e, const HistoryEntry& h) {
    Name[e] = h.Name;
    Rank[e] = h.Rank;
    Layout[e] = h.Layout;
    Score[e] = h.Score;
    Date[e] = h.Date;
  }
};

// [game type 0..3][list kind 0..3]; index 0 of either is unused.
using HistoryTable = std::vector<std::array<HistoryList, kHistoryKinds + 1>>;
HistoryTable EmptyHistory();

// Moves every entry one down (entry 42 to the overflow 43) and puts `entry` first.
void PushHistoryEntry(HistoryList& list, const HistoryEntry& entry);
// Empties entries 1..42; the overflow entry is left alone.
void BlankHistoryList(HistoryList& list);
