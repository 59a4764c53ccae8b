/*
 * Tests what ends a game: the End button and its yes/no dialog, the no-moves boxes, the
 * congratulations box and the new-high-score name box, and what each writes into the score history
 * and high-score lists. The EndOfGame fixture builds tiny boards with Place and plays them with
 * ClickTile. TwoPairGame and GameOver set up a game with pairs left or with no free pair and no
 * Mix, and ClearToNewHighScore clears a one-pair board so that the name box opens. The tests press
 * dialog buttons or inject keys and text. They then check visibility, timers, notes, history
 * entries and saved files, and that each game is recorded only once.
 */
#include "play/end_of_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "play/agility_clock.h"
#include "play/free_pairs.h"
#include "play/notes.h"
#include "records/history.h"
#include "support/tile_board.h"

namespace {

// The sound the name-box test expects to have played last.
const std::string kRankSound = "kqdata07.DAT";

class EndOfGame : public TileBoardTest {
 protected:
  // A game with two pairs on the board, the first of them free to take.
  void TwoPairGame(int type, int layout = 2) {
    StartEmptyBoard(type);
    g.shell.CurLayout = layout;
    Place(1, 5, 3, 2, 1);
    Place(2, 5, 9, 2, 1);
    Place(3, 6, 15, 2, 1);
    Place(4, 6, 21, 2, 1);
    // The free-pair count is refreshed only once all four tiles are placed.
    CountFreePairs(g);
  }
  // A Finesse board of one pair, cleared: the new-high-score box opens.
  void ClearToNewHighScore() {
    // A game named before left its scores screen open over the board.
    if (m.picScores.Visible()) f.ClickOn(m.imgOKScores);
    StartEmptyBoard(1);
    g.shell.CurLayout = 2;
    Place(1, 5, 3, 2, 1);
    Place(2, 5, 9, 2, 1);
    // Taking the only pair clears the board.
    ClickTile(1);
    ClickTile(2);
    ASSERT_TRUE(m.picNewHigh.Visible());
  }
  // A game over: the pair taken leaves three tiles, no two of them a free
  // pair, and no Mix.
  void GameOver(int score) {
    TwoPairGame(1);
    Place(5, 9, 15, 2, 2);  // on tile 3
    CountFreePairs(g);
    // With no Mix left, taking the free pair leaves no way on.
    g.play.MixLeft = 0;
    ClickTile(1);
    ClickTile(2);
    ASSERT_TRUE(m.picNoMoves.Visible());
    // The score is set after the box opens, so the value recorded on OK is this one.
    g.play.Score = score;
  }
  // History is indexed [1][kind], and the entries of each list start at index 1.
  const HistoryList& History(int kind) const { return g.records.History[1][kind]; }
  const ui::Control* Hit(const ui::Control& c) const {
    // Hit tests the centre of the control and returns whatever lies on top there.
    return f.app.HitTest(c.ScreenLeft() + c.Width() / 2, c.ScreenTop() + c.Height() / 2);
  }
};

TEST_F(EndOfGame, EndAsksAndNoGoesOnWithThePause) {
  TwoPairGame(2);
  UsePause(g);
  ASSERT_TRUE(m.tmrPause.Enabled());
  f.ClickOn(m.imgbutEnd);
  EXPECT_TRUE(m.picBlack.Visible());
  EXPECT_TRUE(m.picEnd.Visible());
  // The backdrop lies over the tiles, so a press at a tile's centre reaches picBlack.
  EXPECT_EQ(Hit(m.imgTile[1]), &m.picBlack) << "the backdrop covers the board";
  EXPECT_FALSE(m.tmrPause.Enabled());
  EXPECT_FALSE(m.tmrAgility.Enabled());
  EXPECT_TRUE(m.imgButMenuDIS.Visible());
  f.Screenshot("dialog-end");
  f.ClickOn(m.imgEndNO);
  EXPECT_FALSE(m.picBlack.Visible() || m.picEnd.Visible());
  EXPECT_TRUE(m.tmrPause.Enabled()) << "the pause, not the clock, runs again";
  EXPECT_FALSE(m.tmrAgility.Enabled());
  EXPECT_EQ(g.play.GameInProgress, 1);
  EXPECT_FALSE(m.imgButMenuDIS.Visible());
  EXPECT_EQ(g.play.LayoutAfterEnd, 0);
}

TEST_F(EndOfGame, YesGivesTheGameUpAndRecordsItUnranked) {
  // A score of 0 is run as well and is still recorded; the layout and file checks are made only
  // for a positive score.
  for (int score : {12, 0}) {
    SCOPED_TRACE(score);
    TwoPairGame(1, 9);
    g.play.Score = score;
    // History is emptied on each pass so that entry 1 is this game.
    g.records.History = EmptyHistory();
    f.ClickOn(m.imgbutEnd);
    f.ClickOn(m.imgEndYES);
    EXPECT_EQ(History(kHistoryUnranked).Score[1], score);
    EXPECT_EQ(History(kHistoryAllGames).Score[1], score);
    // A game given up never enters the top ten.
    EXPECT_EQ(History(kHistoryTopTen).Score[1], 0);
    if (score > 0) {
      EXPECT_EQ(History(kHistoryUnranked).Layout[1], 9);
      EXPECT_TRUE(std::filesystem::exists(f.dir.path() / "tovrek10-his"));
    }
    EXPECT_EQ(g.play.GameInProgress, 0);
    EXPECT_FALSE(m.imgTile[1].Visible());
    EXPECT_FALSE(m.picBlack.Visible() || m.picEnd.Visible());
    EXPECT_TRUE(m.imgbutStart.Visible());
    EXPECT_FALSE(m.imgbutStartDIS.Visible());
    EXPECT_EQ(Note(), "4");
    EXPECT_EQ(g.play.Score, 0);
  }
}

TEST_F(EndOfGame, YesDuringAnAgilityPauseTakesThePauseBarAway) {
  TwoPairGame(2);
  UsePause(g);
  f.ClickOn(m.imgbutEnd);
  f.ClickOn(m.imgEndYES);
  EXPECT_FALSE(m.imgPauseBar.Visible());
  EXPECT_FALSE(m.tmrPause.Enabled() || m.tmrAgility.Enabled());
}

TEST_F(EndOfGame, NoMovesOkGoesBackToTheGame) {
  TwoPairGame(2);
  Place(5, 9, 15, 2, 2);  // on tile 3
  CountFreePairs(g);
  ClickTile(1);
  ClickTile(2);
  ASSERT_TRUE(m.picNoMovesMix.Visible());
  ASSERT_FALSE(m.tmrAgility.Enabled());
  f.ClickOn(m.imgNoMovesMixOK);
  EXPECT_FALSE(m.picBlack.Visible() || m.picNoMovesMix.Visible());
  EXPECT_TRUE(m.tmrAgility.Enabled());
  EXPECT_FALSE(m.imgMixAgilityDIS.Visible()) << "Mix is the way out";
}

TEST_F(EndOfGame, GameOverWithoutAPlaceKeepsTheBoardUntilEnd) {
  auto& list = g.records.HighScores[1][2];
  // All ten places of list [1][2] at 500 keep a score of 30 out of the list.
  for (int k = 1; k <= 10; ++k) list.Score[k] = 500;
  ASSERT_NO_FATAL_FAILURE(GameOver(30));
  f.ClickOn(m.imgNoMovesOK);
  EXPECT_EQ(Note(), "3");
  EXPECT_FALSE(m.picBlack.Visible() || m.picNoMoves.Visible() || m.picNewHigh.Visible());
  EXPECT_TRUE(m.imgTile[3].Visible()) << "the board stays to be seen";
  EXPECT_EQ(History(kHistoryUnranked).Score[1], 30);
  EXPECT_FALSE(m.imgEndDIS.Visible());
  EXPECT_TRUE(m.imgButMenuDIS.Visible() && m.imgButLayoutDIS.Visible());
  f.Screenshot("game-over-board");
  // After game over a tile click selects nothing.
  ClickTile(4);
  EXPECT_EQ(g.play.TileSelected, 0) << "no play after the game is over";
  // With the game already over, End asks nothing and clears the board.
  f.ClickOn(m.imgbutEnd);
  EXPECT_FALSE(m.picEnd.Visible()) << "nothing to ask";
  EXPECT_FALSE(m.imgTile[3].Visible());
  EXPECT_TRUE(m.imgbutStart.Visible());
  EXPECT_EQ(Note(), "4");
  EXPECT_EQ(History(kHistoryAllGames).Score[2], 0) << "recorded once";
}

TEST_F(EndOfGame, GameOverWithAPlaceAsksForTheName) {
  ASSERT_NO_FATAL_FAILURE(GameOver(30));
  // The name set before OK is offered in the box.
  g.play.PlayerName = "kim";
  f.ClickOn(m.imgNoMovesOK);
  EXPECT_TRUE(m.picNewHigh.Visible());
  EXPECT_TRUE(m.picBlack.Visible());
  EXPECT_TRUE(m.txtName.HasFocus());
  EXPECT_EQ(m.txtName.Text(), "kim");
  EXPECT_FALSE(m.imgNewHighOKDIS.Visible());
  EXPECT_EQ(Sounds().back(), kRankSound);
  // OK stores the name and score at place 1 of list [1][2] and gives the top-ten entry rank "1".
  f.ClickOn(m.imgNewHighOK);
  EXPECT_EQ(g.records.HighScores[1][2].Name[1], "kim");
  EXPECT_EQ(g.records.HighScores[1][2].Score[1], 30);
  EXPECT_EQ(History(kHistoryTopTen).Rank[1], "1");
  EXPECT_TRUE(std::filesystem::exists(f.dir.path() / "tovrek10-sco"));
  EXPECT_TRUE(m.imgbutStart.Visible());
  EXPECT_EQ(Note(), "4");
}

TEST_F(EndOfGame, CongratulationsOkBringsStartBack) {
  StartEmptyBoard(1);
  auto& list = g.records.HighScores[1][1];
  // With all ten places at 500, clearing the board opens the congratulations box, not the name
  // box.
  for (int k = 1; k <= 10; ++k) list.Score[k] = 500;
  Place(1, 5, 3, 2, 1);
  Place(2, 5, 9, 2, 1);
  ClickTile(1);
  ClickTile(2);
  ASSERT_TRUE(m.picCongrats.Visible());
  f.ClickOn(m.imgCongratsOK);
  EXPECT_FALSE(m.picCongrats.Visible() || m.picBlack.Visible());
  EXPECT_TRUE(m.imgbutStart.Visible());
  EXPECT_FALSE(m.imgbutStartDIS.Visible() || m.imgEndDIS.Visible() || m.imgButMenuDIS.Visible());
  EXPECT_EQ(Note(), "4");
  EXPECT_EQ(History(kHistoryAllGames).Score[2], 0) << "recorded once, when the box opened";
}

TEST_F(EndOfGame, TheNameBoxGreysOkWhileEmpty) {
  ASSERT_NO_FATAL_FAILURE(ClearToNewHighScore());
  EXPECT_EQ(m.txtName.Text(), "");
  EXPECT_TRUE(m.imgNewHighOKDIS.Visible());
  EXPECT_EQ(Hit(m.imgNewHighOK), &m.imgNewHighOKDIS);
  f.app.InjectText("a");
  EXPECT_FALSE(m.imgNewHighOKDIS.Visible());
  // Key 8, backspace, empties the box again and greys OK.
  f.app.InjectKey(8);
  EXPECT_TRUE(m.imgNewHighOKDIS.Visible());
  f.app.InjectText("   ");
  EXPECT_FALSE(m.imgNewHighOKDIS.Visible()) << "spaces count as text here";
  // Neither the click nor Enter takes an all-space name, and nothing is written to history.
  f.ClickOn(m.imgNewHighOK);
  f.app.InjectKey(13);
  EXPECT_TRUE(m.picNewHigh.Visible()) << "a blank name is not taken";
  EXPECT_EQ(History(kHistoryAllGames).Score[1], 0);
}

TEST_F(EndOfGame, TheNameIsTrimmedLoweredAndOfferedNextTime) {
  ASSERT_NO_FATAL_FAILURE(ClearToNewHighScore());
  const int score = g.play.Score;
  // The name is trimmed and lowered, and the expected strings are in the single-byte code page.
  f.app.InjectText("  Zoë Ray ");
  const int left = m.imgNewHighOK.Left();
  f.app.InjectKey(13);
  EXPECT_EQ(m.imgNewHighOK.Left(), left) << "Enter does not move the button";
  EXPECT_EQ(g.play.PlayerName, "zo\xEB ray");
  EXPECT_EQ(g.records.HighScores[1][2].Name[1], "zo\xEB ray");
  EXPECT_EQ(g.records.HighScores[1][2].Score[1], score);
  EXPECT_EQ(History(kHistoryTopTen).Name[1], "zo\xEB ray");
  // Both flags are back at 0 once the name is taken.
  EXPECT_EQ(g.play.NameByEnter, 0);
  EXPECT_EQ(g.records.NewHighRank, 0);

  // The next name box opens holding the last name, so OK is not greyed.
  ASSERT_NO_FATAL_FAILURE(ClearToNewHighScore());
  EXPECT_EQ(m.txtName.Text(), "zo\xEB ray");
  EXPECT_FALSE(m.imgNewHighOKDIS.Visible());
}

TEST_F(EndOfGame, TheNameTakesTwelvePrintableCharacters) {
  ASSERT_NO_FATAL_FAILURE(ClearToNewHighScore());
  // Tab, DEL, key 0x81 and key 1 are refused, so only A and B stay; the euro sign is kept as one
  // byte and ł is dropped.
  f.app.InjectText("A\tB\x7F");
  f.app.InjectKey(0x81);
  f.app.InjectKey(1);
  f.app.InjectText("€ł.");  // ł is not in the code page
  EXPECT_EQ(m.txtName.Text(), "AB\x80.");
  f.app.InjectText("0123456789");
  // Four characters plus eight of the ten digits make twelve; the last two digits are dropped.
  EXPECT_EQ(m.txtName.Text(), "AB\x80.01234567");
  const struct {
    int code;
    bool ok;
  } cases[] = {{' ', true},   {'~', true},   {0x80, true},  {0xFF, true},  {0xA0, true},
               {0x1F, false}, {0x7F, false}, {0x81, false}, {0x8D, false}, {0x8F, false},
               {0x90, false}, {0x9D, false}, {13, false},   {256, false},  {-1, false}};
  // IsNameCharacter is checked directly on codes, including 256 and −1, which lie outside one
  // byte.
  for (const auto& c : cases) EXPECT_EQ(IsNameCharacter(c.code), c.ok) << c.code;
}

TEST_F(EndOfGame, TheNamedGameIsEnteredOnce) {
  ASSERT_NO_FATAL_FAILURE(ClearToNewHighScore());
  f.app.InjectText("Pat");
  f.ClickOn(m.imgNewHighOK);
  // Two OK clicks and two Enter presses write one entry to each list, so entry 2 stays empty.
  f.ClickOn(m.imgNewHighOK);
  f.app.InjectKey(13);
  f.app.InjectKey(13);
  EXPECT_EQ(History(kHistoryAllGames).Name[1], "pat");
  EXPECT_EQ(History(kHistoryAllGames).Score[2], 0);
  EXPECT_EQ(History(kHistoryTopTen).Score[2], 0);
  EXPECT_EQ(g.records.HighScores[1][2].Score[2], 0);

  ASSERT_NO_FATAL_FAILURE(ClearToNewHighScore());
  // This round uses Enter first: the second named game fills top-ten entry 2 and nothing goes into
  // entry 3.
  f.app.InjectText("Pat");
  f.app.InjectKey(13);
  f.app.InjectKey(13);
  f.ClickOn(m.imgNewHighOK);
  EXPECT_EQ(History(kHistoryTopTen).Score[3], 0);
  EXPECT_GT(History(kHistoryTopTen).Score[2], 0);
}

TEST_F(EndOfGame, AClickBesideTheNameBoxGivesItTheFocusBack) {
  ASSERT_NO_FATAL_FAILURE(ClearToNewHighScore());
  // With the focus cleared, a click on the greyed OK or on the box frame gives the focus back to
  // the name box.
  f.app.SetFocus(nullptr);
  f.ClickOn(m.imgNewHighOKDIS);
  EXPECT_TRUE(m.txtName.HasFocus());
  f.app.SetFocus(nullptr);
  f.app.InjectClick(m.picNewHigh.ScreenLeft() + 5, m.picNewHigh.ScreenTop() + 5);
  EXPECT_TRUE(m.txtName.HasFocus());
}

}  // namespace
