// Whole games through clicks at window coordinates: Start, the free pairs the
// game counted, to the cleared board, a name typed into the new-high-score
// box, and the player files read back by a second game as after a restart.
#include <gtest/gtest.h>

#include <string>

#include "records/high_scores.h"
#include "records/history.h"
#include "support/tile_board.h"

namespace {

constexpr int kLayout = 5;  // 72 tiles

class WholeGame : public TileBoardTest {
 protected:
  // Plays the first free pair of each count until the board is cleared or no
  // pair is left; true when cleared. Takes a screenshot halfway.
  bool PlayOut(const std::string& name, int ms_between_pairs = 0) {
    for (int guard = 0; guard < 200 && g.board.TilesOnBoard > 0; ++guard) {
      if (m.picNoMovesMix.Visible() || m.picNoMoves.Visible()) return false;
      if (g.play.FreePairCount < 1) {
        ADD_FAILURE() << "no pair counted and no box open";
        return false;
      }
      const int a = g.play.FreePairA[1], b = g.play.FreePairB[1];
      ClickTile(a);
      EXPECT_TRUE(Shows(a, kTileSelected));
      ClickTile(b);
      EXPECT_FALSE(m.imgTile[a].Visible() || m.imgTile[b].Visible());
      if (g.board.TilesOnBoard == 36) {
        f.app.InjectMouseMove(1, 1);
        f.Screenshot(name + "-mid-game");
      }
      if (ms_between_pairs > 0) f.app.AdvanceTime(ms_between_pairs);
    }
    return g.board.TilesOnBoard == 0;
  }

  // Deals with one seed after another until a deal plays out; a deal with no
  // pair left is given up through the no-moves box and End.
  void PlayUntilCleared(const std::string& name, int ms_between_pairs = 0) {
    for (int seed = 1; seed <= 30; ++seed) {
      FixRandomSeed(g, std::uint64_t(seed));
      ASSERT_TRUE(m.imgbutStart.Visible());
      f.ClickOn(m.imgbutStart);
      ASSERT_EQ(g.board.TilesOnBoard, 72);
      ASSERT_EQ(g.play.GameInProgress, 1);
      if (PlayOut(name, ms_between_pairs)) return;
      ASSERT_TRUE(m.picNoMovesMix.Visible()) << "seed " << seed;
      f.Screenshot(name + "-dialog-no-moves-mix");
      f.ClickOn(m.imgNoMovesMixOK);
      f.ClickOn(m.imgbutEnd);
      ASSERT_TRUE(m.picEnd.Visible());
      f.ClickOn(m.imgEndYES);
    }
    FAIL() << "no deal of 30 played out";
  }

  // Types the name into the box and presses Enter.
  void EnterName(const std::string& name, const std::string& shot) {
    ASSERT_TRUE(m.picNewHigh.Visible());
    ASSERT_TRUE(m.txtName.HasFocus());
    EXPECT_TRUE(m.imgNewHighOKDIS.Visible()) << "OK is greyed while the box is empty";
    f.Screenshot(shot + "-dialog-new-high-score");
    f.app.InjectText(name);
    EXPECT_FALSE(m.imgNewHighOKDIS.Visible());
    f.Screenshot(shot + "-dialog-new-high-score-named");
    f.app.InjectKey(13);
    EXPECT_FALSE(m.picNewHigh.Visible());
    EXPECT_FALSE(m.picBlack.Visible());
    EXPECT_TRUE(m.imgbutStart.Visible());
    EXPECT_FALSE(m.imgbutEnd.Visible());
    EXPECT_EQ(Note(), "4");
  }

  // A second game on the same program folder reads the files the first wrote.
  void ExpectRecordsAfterRestart(int type, const std::string& name, int score) {
    platform::FakePlatform platform2{f.dir.path()};
    ui::Application app2{std::make_unique<ui::VirtualClock>(), /*headless=*/true};
    Game g2{platform2, app2};
    LoadScoresFile(g2);
    LoadHistoryFile(g2);
    const ScoreList& top = g2.records.HighScores[type][kLayout];
    EXPECT_EQ(top.Name[1], name);
    EXPECT_EQ(top.Score[1], score);
    const HistoryList& ranked = g2.records.History[type][kHistoryTopTen];
    EXPECT_EQ(ranked.Name[1], name);
    EXPECT_EQ(ranked.Rank[1], "1");
    EXPECT_EQ(ranked.Layout[1], kLayout);
    EXPECT_EQ(ranked.Score[1], score);
    EXPECT_EQ(g2.records.History[type][kHistoryAllGames].Score[1], score);
  }
};

TEST_F(WholeGame, FinesseIsPlayedToItsEndAndTheNameIsKept) {
  StartLayout(kLayout, 1);  // the first deal; later deals come from PlayUntilCleared
  f.ClickOn(m.imgbutEnd);
  f.ClickOn(m.imgEndYES);
  ASSERT_NO_FATAL_FAILURE(PlayUntilCleared("finesse"));

  EXPECT_EQ(g.play.GameInProgress, 0);
  EXPECT_EQ(Note(), "8");
  const int bonus = std::stoi(m.lblBonus[0].Caption());
  EXPECT_GE(bonus, 5);
  EXPECT_LE(bonus, 79);
  EXPECT_NE(bonus % 10, 0);
  const int score = g.play.Score;
  EXPECT_EQ(score, 72 + bonus);
  EXPECT_EQ(m.lblScore[0].Caption(), std::to_string(score));
  ASSERT_NO_FATAL_FAILURE(EnterName("  Ann Lee ", "finesse"));
  EXPECT_EQ(g.play.PlayerName, "ann lee");
  ExpectRecordsAfterRestart(1, "ann lee", score);
  f.Screenshot("finesse-after-the-game");
}

TEST_F(WholeGame, AgilityScoresTheClockLeft) {
  SetGameType(2);
  g.shell.CurLayout = kLayout;
  g.shell.RandomLayoutOpt = 0;
  ASSERT_NO_FATAL_FAILURE(PlayUntilCleared("agility", 300));
  EXPECT_TRUE(m.tmrAgility.Enabled() == false);
  EXPECT_EQ(Note(), "12");
  const int score = g.play.Score;
  EXPECT_EQ(score, g.play.AgilityClock);
  EXPECT_GT(score, 0);
  EXPECT_LT(score, 7500 - 30 * 3);  // 35 gaps of 300 ms ran the clock down
  EXPECT_EQ(m.lblScore[0].Caption(), "");
  ASSERT_NO_FATAL_FAILURE(EnterName("Bo", "agility"));
  ExpectRecordsAfterRestart(2, "bo", score);
}

}  // namespace
