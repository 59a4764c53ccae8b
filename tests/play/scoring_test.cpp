/*
 * Tests the two random bonuses, SameFaceBonus and FinesseEndBonus. Each gets a Scripted draw
 * function that returns preset values and records every range it is asked for, so both the result
 * and the ranges used can be compared.
 */
#include "play/scoring.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

namespace {

// A generator that answers with the values it is given and remembers what
// it was asked for.
struct Scripted {
  explicit Scripted(std::initializer_list<int> values) : answers(values) {}
  std::deque<int> answers;
  std::vector<std::pair<int, int>> asked;
  DrawBetween Draw() {
    return [this](int lo, int hi) {
      asked.emplace_back(lo, hi);
      // Once the preset answers run out, the draw returns the low end of the asked range.
      const int v = answers.empty() ? lo : answers.front();
      if (!answers.empty()) answers.pop_front();
      return v;
    };
  }
};

TEST(SameFaceBonus, GrowsWithTheRunOfOneFace) {
  Scripted r{2, 7, 17};
  FaceRun history{};
  // The first pair of face 5 only starts the run and draws nothing. Runs of two, three and four
  // pairs draw from 1..3, 5..9 and 14..22.
  EXPECT_EQ(SameFaceBonus(history, 5, r.Draw()), 0);
  EXPECT_EQ(SameFaceBonus(history, 5, r.Draw()), 2);
  EXPECT_EQ(SameFaceBonus(history, 5, r.Draw()), 7);
  EXPECT_EQ(SameFaceBonus(history, 5, r.Draw()), 17);
  EXPECT_EQ(r.asked, (std::vector<std::pair<int, int>>{{1, 3}, {5, 9}, {14, 22}}));
  // Four pairs of face 5 fill four of the history's five places.
  EXPECT_EQ(history, (FaceRun{0, 5, 5, 5, 5}));
}

TEST(SameFaceBonus, TwentyBecomesTwentyOne) {
  Scripted r{1, 5, 20};
  FaceRun history{};
  for (int k = 0; k < 3; ++k) SameFaceBonus(history, 9, r.Draw());
  // The fourth pair draws 20 and the bonus comes back as 21.
  EXPECT_EQ(SameFaceBonus(history, 9, r.Draw()), 21);
}

TEST(SameFaceBonus, AnotherFaceOrAnUndoBreaksTheRun) {
  Scripted r{3};
  FaceRun history{};
  SameFaceBonus(history, 5, r.Draw());
  // Face 6 breaks the run, so the next 5 starts over and draws nothing; clearing the history has
  // the same effect.
  SameFaceBonus(history, 6, r.Draw());
  EXPECT_EQ(SameFaceBonus(history, 5, r.Draw()), 0);
  history.fill(0);  // what Undo does
  EXPECT_EQ(SameFaceBonus(history, 5, r.Draw()), 0);
  // No draw was ever asked for, so the single preset answer goes unused.
  EXPECT_TRUE(r.asked.empty());
}

TEST(FinesseEndBonus, DrawsByGroupAndNeverEndsInZero) {
  const struct {
    int group, drawn, bonus;
    // The group picks the range: 0 gives 5..78, 1 to 5 give 8..16, 6 to 8 give 21..39, and 9 gives
    // 41..79. A draw ending in 0 is raised by one, so 70 gives 71, while 78 and 79 are kept.
    std::pair<int, int> range;
  } cases[] = {
      {0, 5, 5, {5, 78}},    {0, 70, 71, {5, 78}},  {0, 78, 78, {5, 78}},  {1, 10, 11, {8, 16}},
      {5, 16, 16, {8, 16}},  {6, 30, 31, {21, 39}}, {8, 21, 21, {21, 39}}, {9, 50, 51, {41, 79}},
      {9, 70, 71, {41, 79}}, {9, 79, 79, {41, 79}},
  };
  for (const auto& c : cases) {
    Scripted r{c.drawn};
    EXPECT_EQ(FinesseEndBonus(c.group, r.Draw()), c.bonus) << "group " << c.group;
    EXPECT_EQ(r.asked, (std::vector<std::pair<int, int>>{c.range})) << "group " << c.group;
  }
}

}  // namespace
