/*
 * Fills a fresh StartupTables with FillStartupTables and then FillBlockedWords, and checks what
 * they wrote: letter faces and their successors, word scores by length, rank points, month names,
 * player colours and the blocked words. The fixture builds the tables on the heap and fills them
 * once for each test, before any check.
 */
#include "core/startup_tables.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class StartupTablesTest : public ::testing::Test {
 protected:
  StartupTablesTest() {
    FillStartupTables(*t);
    FillBlockedWords(*t);
  }
  std::unique_ptr<StartupTables> t = std::make_unique<StartupTables>();
};

TEST_F(StartupTablesTest, PushingATileAlwaysGivesTheNextLetterOfTheAlphabet) {
  EXPECT_EQ(t->LetterOfFace[0], "");
  EXPECT_EQ(t->NextLetterFace[0], 0);
  for (int f = 1; f <= 36; ++f) {
    SCOPED_TRACE(f);
    ASSERT_EQ(t->LetterOfFace[f].size(), 1u);
    const char letter = t->LetterOfFace[f][0];
    const int next = t->NextLetterFace[f];
    ASSERT_GE(next, 1);
    ASSERT_LE(next, 26);
    // Z wraps to A. Every successor lies in 1 to 26, so the extra faces 27 to 36 lead back into
    // the plain alphabet, as face 30 does to 16.
    EXPECT_EQ(t->LetterOfFace[next][0], letter == 'Z' ? 'A' : letter + 1);
  }
  const std::string extra = "AEIOUAEIST";
  for (int f = 27; f <= 36; ++f) EXPECT_EQ(t->LetterOfFace[f][0], extra[f - 27]);
  EXPECT_EQ(t->NextLetterFace[26], 1);
  EXPECT_EQ(t->NextLetterFace[30], 16);
  EXPECT_EQ(t->NextLetterFace[35], 20);
  EXPECT_EQ(t->NextLetterFace[36], 21);
}

TEST_F(StartupTablesTest, WordsScoreByLengthAndLongWordsScoreAsNine) {
  // Indexed by word length; words under three letters score nothing.
  const int points[] = {0, 0, 0, 2, 3, 5, 7, 9, 12, 15};
  for (int n = 0; n <= 9; ++n) EXPECT_EQ(t->WordScore[n], points[n]) << n;
}

TEST_F(StartupTablesTest, RankPointsGrowWithTheLayoutClass) {
  const struct {
    int layout, place, points;
  } cases[] = {{73, 10, 7},  {72, 10, 5},  {120, 1, 135}, {12, 1, 45}, {13, 2, 45},
               {108, 3, 56}, {109, 10, 9}, {0, 1, 0},     {50, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(t->RankPoints[c.layout][c.place], c.points) << c.layout << " " << c.place;
  }
  EXPECT_EQ(t->RankPointBase[4][2], 81);
  EXPECT_EQ(t->RankPointBase[0][1], 0);
}

TEST_F(StartupTablesTest, MonthsColoursAndRefusedWords) {
  EXPECT_EQ(t->MonthName[0], "");
  EXPECT_EQ(t->MonthName[1], "Jan");
  EXPECT_EQ(t->MonthName[12], "Dec");
  EXPECT_EQ(t->PlayerColour[0], ui::Rgb(77, 77, 77));
  EXPECT_EQ(t->PlayerColour[7], ui::Rgb(66, 114, 235));
  EXPECT_EQ(t->PlayerColour[10], ui::Rgb(160, 160, 160));
  for (int k = 0; k <= 100; ++k) {
    const std::string& w = t->BlockedWord[k];
    // Only entries 1 and 2 hold words, four capital letters each; the other 99 of the entries 0 to
    // 100 stay empty.
    if (k == 1 || k == 2) {
      ASSERT_EQ(w.size(), 4u) << k;
      for (char c : w) EXPECT_TRUE(c >= 'A' && c <= 'Z') << w;
    } else {
      EXPECT_TRUE(w.empty()) << k;
    }
  }
  EXPECT_NE(t->BlockedWord[1], t->BlockedWord[2]);
}

}  // namespace
