/*
 * Tests how a new score finds its place in a ten-place ScoreList and how inserting it pushes lower
 * rows down, using lists built by ListOf. Place 0 means the score does not enter the table.
 */
#include "core/score_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/score_file.h"

namespace {

// Fills places 1, 2, … in order with names "p1", "p2", … and one fixed date, so the given scores
// must already be in descending order.
ScoreList ListOf(const std::vector<int>& scores) {
  ScoreList list;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    list.SetEntry(p, {"p" + std::to_string(p), scores[i], "01012026"});
  }
  return list;
}

TEST(FindScorePlace, TheFirstPlaceWhoseScoreItStrictlyExceeds) {
  const std::vector<int> full = {95, 90, 85, 80, 75, 70, 65, 60, 55, 50};
  // Worked case: in {100, 90, 90, 80} a 90 exceeds neither 90, so it lands at place 4. A score of
  // 0 or less never places, even in an empty table.
  struct Case {
    std::vector<int> table;
    int score;
    int place;
  } cases[] = {
      {{}, 1, 1},      {{100, 90, 90, 80}, 90, 4},
      {full, 50, 0},   {full, 51, 10},
      {{}, 0, 0},      {{}, -3, 0},
      {{100}, 101, 1}, {{100}, 100, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindScorePlace(ListOf(c.table), c.score), c.place) << c.score;
  }
}

TEST(InsertScoreEntry, EqualScoresKeepTheOlderOneHigher) {
  ScoreList list = ListOf({100, 90, 90, 80});
  // The tie goes below both older 90s, the old place 4 (80) moves to place 5, and place 6 stays
  // empty.
  EXPECT_EQ(InsertScoreEntry(list, {"new", 90, "05032026"}), 4);
  EXPECT_EQ(list.Name[3], "p3");
  EXPECT_EQ(list.Name[4], "new");
  EXPECT_EQ(list.Score[5], 80);
  EXPECT_EQ(list.Score[6], 0);
}

TEST(InsertScoreEntry, PushesPlaceTenIntoTheOverflowWhichIsNeverSaved) {
  HighScoreTable scores = EmptyHighScores();
  ScoreList& list = scores[1][7];
  list = ListOf({95, 90, 85, 80, 75, 70, 65, 60, 55, 50});
  EXPECT_EQ(InsertScoreEntry(list, {"late", 50, "05032026"}), 0);
  EXPECT_EQ(list.Score[10], 50);
  EXPECT_EQ(InsertScoreEntry(list, {"new", 51, "05032026"}), 10);
  EXPECT_EQ(list.Name[10], "new");
  EXPECT_EQ(list.Score[11], 50);  // the old place 10, gone from the table

  // The file keeps only places 1 to 10, so the pushed-out 50 reads back as 0 at index 11.
  const HighScoreTable reread = DecodeScoresFile(EncodeScoresFile(scores));
  EXPECT_EQ(reread[1][7].Score[10], 51);
  EXPECT_EQ(reread[1][7].Score[11], 0);
}

}  // namespace
