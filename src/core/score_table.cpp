/*
 * Finds and fills a place in a ten-place score list, moving the lower entries down one.
 */
#include "core/score_table.h"

HighScoreTable EmptyHighScores() {
  return HighScoreTable(kGameTypes + 1);
}

int FindScorePlace(const ScoreList& list, int score) {
  for (int p = 1; p <= kScorePlaces; ++p) {
    if (score > list.Score[p]) return p;
  }
  return 0;
}

int InsertScoreEntry(ScoreList& list, const ScoreEntry& entry) {
  const int place = FindScorePlace(list, entry.Score);
  if (place == 0) return 0;
  // For place 3: entry 10 moves to 11, 9 to 10, and so on down to 3 into 4.
  for (int j = kScorePlaces + 1; j > place; --j) list.SetEntry(j, list.Entry(j - 1));
  list.SetEntry(place, entry);
  return place;
}
