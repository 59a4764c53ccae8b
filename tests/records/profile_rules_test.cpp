// The profile screen's figures on plain tables: statistics, the closest
// rival, the graph's boxes and totals, the names the lists offer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/startup_tables.h"
#include "records/player_stats.h"
#include "records/profile_lists.h"
#include "records/rank_graph.h"

namespace {

// Each test starts from FillStartupTables, so t.RankPoints holds the points a place is worth, and
// from value-initialised layout tables where no place has a name or a score.
class ProfileRules : public ::testing::Test {
 protected:
  void SetUp() override { FillStartupTables(t); }
  // Writes one entry straight into a layout's table; every entry shares the same date.
  void Put(int layout, int place, const std::string& name, int score) {
    tables[size_t(layout)].SetEntry(place, {name, score, "01012026"});
  }
  StartupTables t;
  LayoutTables tables{};
};

TEST_F(ProfileRules, StatisticsOfAPlayerWithFourPlaces) {
  Put(14, 2, "ann", 500);
  Put(14, 4, "ann", 300);
  Put(3, 1, "ann", 900);
  Put(80, 5, "ann", 100);
  Put(80, 1, "Ann", 950);  // names compare exactly
  const PlayerStats s = CountPlayerStats(tables, t.RankPoints, "ann");
  const auto rows = StatRows(s);
  // rows[1] is the average place, (2 + 4 + 1 + 5) / 4 = 3.00; "Ann" on layout 80 is another
  // player, so rows[3] counts only the first place on layout 3.
  EXPECT_EQ(rows[1], "3.00");
  EXPECT_EQ(rows[2], "4");
  EXPECT_EQ(rows[3], "1");
  // Four places over 120 layouts is 0.0333, shown as 0.03.
  EXPECT_EQ(rows[4], "0.03");
  EXPECT_EQ(rows[5], "45") << "place 1 of a class-1 layout";
  EXPECT_EQ(rows[6], "80") << "places 2 and 4 of layout 14: 45 + 35";
  // Layout 80 lies in class 3, so its place 5 alone makes the 42.
  EXPECT_EQ(rows[7], "42");
  EXPECT_EQ(rows[8], "0") << "no place of class 4";
}

// Each expected value rounds the exact decimal quotient: 1 / 200 = 0.005 and 3 / 200 = 0.015 both
// round up, 17 / 8 = 2.125 gives 2.13, and -9 / 120 = -0.075 goes away from zero to -0.08. A zero
// denominator shows 0.00, a negative result that rounds to zero shows no minus sign, and INT_MAX
// over 1 keeps every digit.
TEST(RatioTwoDecimals, RoundsTheDecimalValueWithHalvesAwayFromZero) {
  const struct {
    int numerator, denominator;
    const char* shown;
  } cases[] = {
      {9, 120, "0.08"},
      {17, 8, "2.13"},
      {1, 8, "0.13"},
      {3, 8, "0.38"},
      {1, 200, "0.01"},
      {3, 200, "0.02"},
      {1, 3, "0.33"},
      {2, 3, "0.67"},
      {199, 200, "1.00"},
      {12, 4, "3.00"},
      {120, 120, "1.00"},
      {0, 5, "0.00"},
      {5, 0, "0.00"},
      {-9, 120, "-0.08"},
      {9, -120, "-0.08"},
      {-1, 1000, "0.00"},
      {2147483647, 1, "2147483647.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RatioTwoDecimals(c.numerator, c.denominator), c.shown)
        << c.numerator << " / " << c.denominator;
  }
}

TEST_F(ProfileRules, TheTwoDecimalFiguresRoundExactHalvesUp) {
  // Places 1, 1, 1, 2, 2, 3, 3, 4 with scores (17 over 8) and one more without.
  const int places[] = {1, 1, 1, 2, 2, 3, 3, 4};
  // The eight scored places sum to 17, so the average is 17 / 8 = 2.125, which rounds to 2.13.
  for (int i = 0; i < 8; ++i) Put(20 + i, places[i], "dee", 100);
  // This zero-score entry counts as a place held (rows[2] is 9) and in the share of layouts (9 /
  // 120 = 0.075, shown 0.08), but not in the average place.
  Put(40, 5, "dee", 0);
  const auto rows = StatRows(CountPlayerStats(tables, t.RankPoints, "dee"));
  EXPECT_EQ(rows[1], "2.13");
  EXPECT_EQ(rows[2], "9");
  EXPECT_EQ(rows[4], "0.08") << "9 places over 120 layouts";
}

TEST_F(ProfileRules, ClassBoundariesCountForTheirOwnClass) {
  // Layouts 72 and 73 sit on either side of the class 2 / class 3 boundary: the same place 10
  // earns 5 points in class 2 (rows[6]) and 7 in class 3 (rows[7]).
  Put(72, 10, "bob", 10);
  Put(73, 10, "bob", 10);
  const auto rows = StatRows(CountPlayerStats(tables, t.RankPoints, "bob"));
  EXPECT_EQ(rows[6], "5");
  EXPECT_EQ(rows[7], "7");
}

TEST_F(ProfileRules, LowestScoreLayoutKeepsToTheClassAndTheFirstLowest) {
  Put(20, 1, "cy", 700);
  Put(30, 3, "cy", 250);
  Put(40, 2, "cy", 250);    // as low, but later
  Put(50, 1, "cy", 32000);  // never counts
  Put(5, 1, "cy", 10);      // class 1
  // Of the class-2 scores 700, 250, 250 and 32000, the first 250 wins, on layout 30; layout 5 is
  // the only class-1 entry, and a class with no entry, or class 0, yields 0.
  EXPECT_EQ(LowestScoreLayout(tables, "cy", 2), 30);
  EXPECT_EQ(LowestScoreLayout(tables, "cy", 1), 5);
  EXPECT_EQ(LowestScoreLayout(tables, "cy", 4), 0);
  EXPECT_EQ(LowestScoreLayout(tables, "cy", 0), 0) << "no class chosen";
}

// Rows are numbered from 1 and filled with p1..pn. For p2 at 52 in {40, 52, 46}, row 3 is 6 away
// and row 1 is 12, so row 3 wins; in {40, 52, 64} both are 12 away and row 1 wins. A name not
// shown gets the row with the smallest total; a lone or empty graph gives 0.
TEST(ClosestRival, NearestTotalLowestRowOnTiesNeverOneself) {
  struct Case {
    std::vector<int> totals;  // rows 1.. shown
    std::string name;
    int rival;
  };
  const Case cases[] = {
      {{40, 52, 46}, "p2", 3},  {{40, 52, 64}, "p2", 1},  // a tie goes to the lower row
      {{40, 52, 46}, "zed", 1},                           // not on the graph: the smallest total
      {{52}, "p1", 0},                                    // alone on the graph
      {{}, "zed", 0},
  };
  for (const Case& c : cases) {
    GraphRows rows;
    for (size_t k = 0; k < c.totals.size(); ++k) {
      rows.Name[k + 1] = "p" + std::to_string(k + 1);
      rows.Shown[k + 1] = true;
      rows.Total[k + 1] = c.totals[k];
    }
    EXPECT_EQ(ClosestRivalRow(rows, c.name), c.rival) << c.name << " of " << c.totals.size();
  }
}

TEST_F(ProfileRules, GraphTypeTwoDrawsOnlyTheBestPlaceOfALayout) {
  Put(14, 2, "dee", 500);
  Put(14, 5, "dee", 200);
  const auto every = GraphPlaces(tables, "dee", 1);
  const auto best = GraphPlaces(tables, "dee", 2);
  // Type 1 lists every (layout, place) pair held; on layout 14, place 2 is worth 45 and place 5 is
  // worth 30, so 75 in all.
  EXPECT_EQ(every, (std::vector<std::pair<int, int>>{{14, 2}, {14, 5}}));
  EXPECT_EQ(GraphPoints(every, t.RankPoints), 75);
  // Type 2 keeps only the best place of each layout, so the total drops to the 45 of place 2.
  EXPECT_EQ(best, (std::vector<std::pair<int, int>>{{14, 2}}));
  EXPECT_EQ(GraphPoints(best, t.RankPoints), 45);
  EXPECT_TRUE(GraphPlaces(tables, "nobody", 1).empty());
}

TEST(RankGraphGeometry, BoxesAndPointerCells) {
  const GraphBox b = PlaceBox(37, 3);
  // The expected numbers fit a 4-pixel-wide box in a 6-pixel column per layout and a 12-pixel-high
  // box in a 14-pixel row per place: layout 37 starts at 6 × 36 + 2 = 218 and place 3 at 14 × 2 +
  // 2 = 30.
  EXPECT_EQ((std::vector<int>{b.x1, b.y1, b.x2, b.y2}), (std::vector<int>{218, 30, 221, 41}));
  const GraphBox last = PlaceBox(120, 10);
  // Layout 120, place 10 gives the largest box, ending at 719 and 139.
  EXPECT_EQ(last.x2, 719);
  EXPECT_EQ(last.y2, 139);
  const std::pair<int, int> layouts[] = {{0, 1},     {5, 1},     {6, 2},
                                         {713, 119}, {714, 120}, {900, 120}};
  // The expected layouts match x / 6 + 1, capped at 120: 713 → 119, 714 → 120, 900 → 120.
  for (auto [x, layout] : layouts) EXPECT_EQ(GraphLayoutAt(x), layout) << x;
  // Likewise y / 14 + 1, capped at place 10: 125 → 9, 126 → 10, 500 → 10.
  const std::pair<int, int> places[] = {{0, 1}, {13, 1}, {14, 2}, {125, 9}, {126, 10}, {500, 10}};
  for (auto [y, place] : places) EXPECT_EQ(GraphPlaceAt(y), place) << y;
}

TEST_F(ProfileRules, ListsOfferEachNamedScoringPlayerOnce) {
  Put(1, 1, "ann", 900);
  Put(1, 2, "ann", 800);
  Put(2, 1, "bob", 700);
  Put(3, 1, "", 600);     // no name
  Put(3, 2, "cy", 0);     // no score
  Put(4, 1, "Bob", 500);  // another player: case counts
  // Names come in the order they are first met, layout by layout. An empty name or a zero score
  // offers nothing, and names compare with case, so "bob" and "Bob" are both offered.
  EXPECT_EQ(CollectPlayerNames(tables), (std::vector<std::string>{"ann", "bob", "Bob"}));
}

}  // namespace
