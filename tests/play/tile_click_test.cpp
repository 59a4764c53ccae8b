/*
 * Tests what a press on a tile does through frmMain_imgTile_MouseDown. This covers the free-tile
 * rule, selecting and letting go, removing pairs with their scores, notes and undo records, and
 * how a game ends. TileBoardTest supplies an empty board and Place, which puts a tile by number,
 * face, column, row and layer. It also supplies helpers that read the note, the sounds played and
 * tile pictures. In Wisdom games a press builds a word instead of removing tiles, so those tests
 * check the word label.
 */
#include "play/tile_click.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/layout_positions.h"
#include "play/free_pairs.h"
#include "play/notes.h"
#include "records/history.h"
#include "support/tile_board.h"

namespace {

// The files that the sound tests tie to the words PAIR and RANK.
const std::string kPairSound = "kqdata02.DAT", kRankSound = "kqdata07.DAT";

class TileClick : public TileBoardTest {
 protected:
  // Calls the handler directly with the remaining arguments at zero, so no hit test takes part.
  void Press(int tile, int button = ui::kLeftButton) {
    frmMain_imgTile_MouseDown(g, tile, button, 0, 0, 0);
  }
  // Two pairs side by side: faces 5 (tiles 1, 2) and 6 (tiles 3, 4), all free.
  void TwoPairs(int type = 1) {
    // The tiles sit six columns apart on one row and layer, so none touches another and all four
    // are free.
    StartEmptyBoard(type);
    Place(1, 5, 3, 2, 1);
    Place(2, 5, 9, 2, 1);
    Place(3, 6, 15, 2, 1);
    Place(4, 6, 21, 2, 1);
    CountFreePairs(g);
  }
  // Every place of the current table taken by a high score.
  void FillHighScores() {
    // Ten scores of 10000 fill the table for the current type and layout, so a lower score finds
    // no place.
    auto& list = g.records.HighScores[g.shell.GameType][g.shell.CurLayout];
    for (int k = 1; k <= 10; ++k) {
      list.Name[k] = "best";
      list.Score[k] = 10000;
    }
  }
};

TEST_F(TileClick, TheFreeTileRuleDecidesAPress) {
  const struct {
    const char* what;
    TilePos tile;
    std::vector<TilePos> others;
    // Side neighbours two columns away block, even when offset by a row. A tile one layer up
    // overlapping by half covers; one two layers up does not. A free tile is selected with note 6,
    // and a blocked one is refused with note 1.
    bool free;
  } cases[] = {
      {"alone", {5, 5, 1}, {}, true},
      {"blocked on both sides", {5, 5, 1}, {{3, 5, 1}, {7, 5, 1}}, false},
      {"one side only", {5, 5, 1}, {{7, 5, 1}}, true},
      {"a half row up on the left, down on the right", {5, 5, 1}, {{3, 4, 1}, {7, 6, 1}}, false},
      {"a tile above overlapping by half", {5, 5, 1}, {{6, 4, 2}}, false},
      {"a tile two layers up", {5, 5, 1}, {{5, 5, 3}}, true},
      {"top-left anchor, one side", {1, 0, 1}, {{3, 0, 1}}, true},
      {"bottom-right anchor, covered", {23, 14, 1}, {{22, 13, 2}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartEmptyBoard();
    Place(1, 10, c.tile.col, c.tile.row, c.tile.layer);
    int t = 2;
    // The other tiles get face 11, so none pairs with tile 1.
    for (const TilePos& o : c.others) Place(t++, 11, o.col, o.row, o.layer);
    CountFreePairs(g);
    // The press must write nothing to stderr, including for tiles at the corners of the grid.
    testing::internal::CaptureStderr();
    Press(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(g.play.TileSelected, c.free ? 1 : 0);
    EXPECT_EQ(Note(), c.free ? "6" : "1");
    EXPECT_TRUE(Shows(1, c.free ? kTileSelected : kTileNormal));
  }
}

TEST_F(TileClick, APairLeavesTheBoardAndScores) {
  TwoPairs();
  g.play.FaceHistory = {0, 5, 0, 0, 0};  // a pair of face 5 came just before
  ClickTile(1);
  EXPECT_TRUE(Shows(1, kTileSelected));
  ClickTile(2);
  auto& p = g.play;
  EXPECT_FALSE(m.imgTile[1].Visible());
  EXPECT_FALSE(m.imgTile[2].Visible());
  EXPECT_EQ(g.board.BoardGrid(3, 2, 1), 0);
  EXPECT_EQ(g.board.BoardGrid(9, 2, 1), 0);
  EXPECT_EQ(g.board.TilesOnBoard, 2);
  EXPECT_EQ(Sounds(), std::vector<std::string>{kPairSound});
  EXPECT_EQ(p.TileSelected, 0);
  EXPECT_EQ(p.MoveCount, 1);
  // Undo slot 1 stores the second tile pressed as A and the first as B, each with its column, row
  // and layer.
  EXPECT_EQ(p.UndoTileA[1], 2);
  EXPECT_EQ(p.UndoTileB[1], 1);
  EXPECT_EQ((std::vector{p.UndoAX[1], p.UndoAY[1], p.UndoAZ[1]}), (std::vector{9, 2, 1}));
  EXPECT_EQ((std::vector{p.UndoBX[1], p.UndoBY[1], p.UndoBZ[1]}), (std::vector{3, 2, 1}));
  EXPECT_EQ(p.FreePairCount, 1);
  // The run of face 5 earned a same-face bonus of 1..3 on top of the 2 points.
  EXPECT_EQ(Note(), "7");
  const std::string label = m.lblBonus[0].Caption();
  ASSERT_EQ(label.size(), 2u);
  EXPECT_EQ(label[0], '+');
  // The label is '+' followed by one digit, so that digit is the bonus drawn.
  const int bonus = label[1] - '0';
  EXPECT_GE(bonus, 1);
  EXPECT_LE(bonus, 3);
  EXPECT_EQ(p.Score, 2 + bonus);
  EXPECT_EQ(m.lblScore[0].Caption(), std::to_string(2 + bonus));
  EXPECT_EQ(m.lblScore[1].Caption(), m.lblScore[0].Caption());
  EXPECT_EQ(m.lblBonus[1].Caption(), label);

  ClickTile(3);
  ClickTile(4, ui::kRightButton);  // the right button plays like the left
  EXPECT_EQ(g.board.TilesOnBoard, 0);
  // Clearing the board switches to note 8, and the label then holds the end bonus with no sign.
  EXPECT_EQ(Note(), "8");
  EXPECT_EQ(p.Score, 2 + bonus + 2 + std::stoi(m.lblBonus[0].Caption()))
      << "face 6 earns no same-face bonus; the board's end bonus comes on top";
}

TEST_F(TileClick, RefusalsKeepTheSelectionAndGiveWayAtTheNextPress) {
  TwoPairs();
  Place(5, 5, 9, 6, 1);  // face 5, flanked by tiles 6 and 7
  Place(6, 7, 7, 6, 1);
  Place(7, 8, 11, 6, 1);
  CountFreePairs(g);
  Press(1);
  Press(5);
  // Pressing blocked tile 5 refuses with note 1 and sets the transient mark, but tile 1 stays
  // selected.
  EXPECT_EQ(Note(), "1");
  EXPECT_EQ(g.play.TransientNote, 1);
  EXPECT_EQ(g.play.SelectedTile, 1);
  EXPECT_TRUE(Shows(1, kTileSelected));
  // A free tile of another face gives note 0 and still keeps the selection.
  Press(3);
  EXPECT_EQ(Note(), "0");
  EXPECT_EQ(g.play.TransientNote, 1);
  EXPECT_TRUE(Shows(1, kTileSelected));
  Press(1);  // the refusal gives way to the count; the selection is let go
  EXPECT_EQ(Note(), "6");
  EXPECT_EQ(g.play.TransientNote, 0);
  EXPECT_EQ(g.play.TileSelected, 0);
  EXPECT_TRUE(Shows(1, kTileNormal));
}

TEST_F(TileClick, TheSelectedTileCanBeLetGoEvenWhenBlocked) {
  TwoPairs();
  Press(1);
  Place(8, 9, 3, 2, 2);  // now something lies on it
  // Note 7 is shown by hand so the test can prove that letting go changes no note.
  ShowNote(g, 7);
  Press(1);
  EXPECT_EQ(g.play.TileSelected, 0);
  EXPECT_EQ(Note(), "7") << "no note changes";
}

TEST_F(TileClick, NoPairLeftOpensTheNoMovesBoxOrEndsTheGame) {
  for (int mix_left : {1, 0}) {
    SCOPED_TRACE(mix_left);
    StartEmptyBoard(2);
    Place(1, 5, 3, 2, 1);
    Place(2, 5, 9, 2, 1);
    Place(3, 6, 15, 2, 1);
    Place(4, 6, 15, 2, 2);  // on tile 3: after the first pair no pair is left
    CountFreePairs(g);
    g.play.MixLeft = mix_left;
    ClickTile(1);
    ClickTile(2);
    // With a Mix left, the game goes on behind the no-moves Mix box; with none, the plain box
    // shows and the game ends. Either way the Agility timer stops and End and Menu are greyed.
    EXPECT_TRUE(m.picBlack.Visible());
    EXPECT_EQ(m.picNoMovesMix.Visible(), mix_left > 0);
    EXPECT_EQ(m.picNoMoves.Visible(), mix_left == 0);
    EXPECT_EQ(g.play.GameInProgress, mix_left > 0 ? 1 : 0);
    EXPECT_FALSE(m.tmrAgility.Enabled());
    EXPECT_TRUE(m.imgEndDIS.Visible() && m.imgButMenuDIS.Visible());
    f.Screenshot(mix_left > 0 ? "dialog-no-moves-mix" : "dialog-game-over");
    // The boxes are hidden by hand so the next pass checks visibility from scratch.
    m.picBlack.SetVisible(false);
    m.picNoMovesMix.SetVisible(false);
    m.picNoMoves.SetVisible(false);
  }
}

TEST_F(TileClick, AClearedFinesseBoardEarnsTheEndBonusOfItsGroup) {
  const struct {
    // Each layout's end bonus must fall within its range and never be a multiple of 10, as
    // FinesseEndBonus ensures.
    int layout, lo, hi;
  } cases[] = {{1, 5, 78}, {13, 8, 16}, {73, 21, 39}, {109, 41, 79}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    StartEmptyBoard(1);
    g.shell.CurLayout = c.layout;
    Place(1, 5, 3, 2, 1);
    Place(2, 5, 9, 2, 1);
    Press(1);
    Press(2);
    const int bonus = g.play.Score - 2;
    EXPECT_GE(bonus, c.lo);
    EXPECT_LE(bonus, c.hi);
    EXPECT_NE(bonus % 10, 0);
    EXPECT_EQ(m.lblBonus[0].Caption(), std::to_string(bonus));
    EXPECT_EQ(Note(), "8");
    EXPECT_EQ(g.play.GameInProgress, 0);
    EXPECT_TRUE(m.picNewHigh.Visible()) << "an empty table gives every score a place";
    m.picNewHigh.SetVisible(false);
    m.picBlack.SetVisible(false);
  }
}

TEST_F(TileClick, AClearedAgilityBoardScoresTheClock) {
  StartEmptyBoard(2);
  Place(1, 5, 3, 2, 1);
  Place(2, 5, 9, 2, 1);
  // An Agility score is the clock value left, shown with note 12. The empty table gives rank 1,
  // and the rank sound follows the pair sound.
  g.play.AgilityClock = 1234;
  Press(1);
  Press(2);
  EXPECT_EQ(g.play.Score, 1234);
  EXPECT_EQ(Note(), "12");
  EXPECT_FALSE(m.tmrAgility.Enabled());
  EXPECT_EQ(g.records.NewHighRank, 1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{kPairSound, kRankSound}));
}

TEST_F(TileClick, WithoutATopTenPlaceTheGameIsRecordedAndCongratulated) {
  StartEmptyBoard(1);
  g.shell.CurLayout = 7;
  FillHighScores();
  Place(1, 5, 3, 2, 1);
  Place(2, 5, 9, 2, 1);
  Press(1);
  Press(2);
  EXPECT_TRUE(m.picCongrats.Visible());
  EXPECT_FALSE(m.picNewHigh.Visible());
  EXPECT_TRUE(m.imgEndDIS.Visible()) << "End cannot be pressed behind the box";
  // The unranked list records the score with '-' for name and rank, plus the layout played.
  const HistoryList& unranked = g.records.History[1][kHistoryUnranked];
  EXPECT_EQ(unranked.Score[1], g.play.Score);
  EXPECT_EQ(unranked.Name[1], "-");
  EXPECT_EQ(unranked.Rank[1], "-");
  EXPECT_EQ(unranked.Layout[1], 7);
  f.Screenshot("dialog-congratulations");
}

TEST_F(TileClick, WisdomPicksLettersAndLeavesThemOnTheBoard) {
  TwoPairs(3);
  Press(1);
  EXPECT_TRUE(m.imgTile[1].Visible());
  EXPECT_TRUE(Shows(1, kTileSelected));
  EXPECT_EQ(g.play.WordTiles[0], 1);
  EXPECT_EQ(g.play.WordTiles[1], 1);
  EXPECT_EQ(m.lblWord.Caption(), g.shell.LetterOfFace[5]);
  Press(1);  // a tile of the word: nothing at all
  // WordTiles[0] is unchanged after the second press on tile 1, so a tile cannot join the word
  // twice.
  EXPECT_EQ(g.play.WordTiles[0], 1);
  Press(2);
  // Tile 2 shares face 5, so the word is the same letter twice, and no tile leaves the board.
  EXPECT_EQ(m.lblWord.Caption(), g.shell.LetterOfFace[5] + g.shell.LetterOfFace[5]);
  EXPECT_EQ(g.board.TilesOnBoard, 4);
}

TEST_F(TileClick, ARefusedWordIsClearedByTheNextPress) {
  TwoPairs(3);
  // A refused word is set up by hand: the NOTACCEPTED tag, red text and note 10.
  m.lblWord.Tag = "NOTACCEPTED";
  m.lblWord.SetCaption("QXZ");
  m.lblWord.SetForeColor(ui::Rgb(255, 0, 0));
  ShowNote(g, 10);
  g.play.LastWordScore = 5;
  Press(3);
  EXPECT_EQ(m.lblWord.Tag, "");
  // The press resets the tag and colour and starts a new word with tile 3's letter. It shows note
  // 11 with the last word score as ' 5', with a leading space and no sign.
  EXPECT_EQ(m.lblWord.ForeColor, ui::Rgb(192, 192, 192));
  EXPECT_EQ(m.lblWord.Caption(), g.shell.LetterOfFace[6]);
  EXPECT_EQ(Note(), "11");
  EXPECT_EQ(m.lblBonus[0].Caption(), " 5");
}

TEST_F(TileClick, PressesAreIgnoredAfterGameOverAndDuringThePause) {
  TwoPairs(2);
  // While the pause timer runs, a press selects nothing.
  m.tmrPause.SetEnabled(true);
  Press(1);
  EXPECT_EQ(g.play.TileSelected, 0);
  m.tmrPause.SetEnabled(false);
  // Showing note 3 also blocks presses: nothing is selected and the note stays.
  ShowNote(g, 3);
  Press(1);
  EXPECT_EQ(g.play.TileSelected, 0);
  EXPECT_EQ(Note(), "3");
}

TEST_F(TileClick, ARefusalGivesWayToTheStandingNoteOfTheGameType) {
  const struct {
    int type;
    const char* note;
    int transient_after;
  } cases[] = {{1, "6", 0}, {2, "6", 0}, {3, "11", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    TwoPairs(c.type);
    Place(5, 7, 4, 2, 2);  // lies on tile 1
    Press(1);
    EXPECT_EQ(Note(), "1");
    Press(3);
    EXPECT_EQ(Note(), c.note);
    EXPECT_EQ(g.play.TransientNote, c.transient_after);
  }
}

TEST_F(TileClick, TheLastPairEarnsItsSameFaceBonusAndTheEndBonus) {
  StartEmptyBoard(1);
  g.shell.CurLayout = 13;
  // The history makes this last pair a run of face 5, so it draws a same-face bonus of 1..3 on top
  // of layout 13's end bonus of 8..16.
  g.play.FaceHistory = {0, 5, 0, 0, 0};
  Place(1, 5, 3, 2, 1);
  Place(2, 5, 9, 2, 1);
  Press(1);
  Press(2);
  EXPECT_EQ(Note(), "8");
  const int end_bonus = std::stoi(m.lblBonus[0].Caption());
  // Only the end bonus is in the label; what remains after the pair's 2 points is the same-face
  // bonus.
  const int same_face = g.play.Score - 2 - end_bonus;
  EXPECT_GE(same_face, 1);
  EXPECT_LE(same_face, 3);
  EXPECT_EQ(m.lblScore[0].Caption(), std::to_string(g.play.Score));
}

TEST_F(TileClick, AnAgilityBoardClearedAfterTheClockRanOutScoresNothing) {
  StartEmptyBoard(2);
  Place(1, 5, 3, 2, 1);
  Place(2, 5, 9, 2, 1);
  // A clock at 0 scores 0, yet the cleared board still brings the congratulations box.
  g.play.AgilityClock = 0;
  Press(1);
  Press(2);
  EXPECT_EQ(g.play.Score, 0);
  EXPECT_EQ(Note(), "12");
  EXPECT_TRUE(m.picCongrats.Visible());
  EXPECT_EQ(g.records.History[2][kHistoryAllGames].Score[1], 0) << "a score of 0 is not recorded";
}

}  // namespace
