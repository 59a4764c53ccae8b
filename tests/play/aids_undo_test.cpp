/*
 * Tests the Undo aid: taking back removed pairs, its use count and light, the point where it stops
 * taking anything back, and how it works with Mix, the selection, a Pair hint and scoring. The
 * Undo fixture's Snapshot records every grid cell layer by layer, the tiles on the board, the tile
 * count and a fresh free-pair count. Snapshots compare by value, so a whole board state can be
 * checked against an earlier one with a single EXPECT_EQ. Each test builds its state with
 * RemovePair and button presses, then compares snapshots or reads play fields and lights.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "aids_fixture.h"
#include "play/undo.h"

namespace {

class Undo : public AidsFixture {
 protected:
  // Everything an Undo must put back as it was.
  struct Board {
    std::vector<int> grid;  // every cell of BoardGrid
    // Board tiles in BoardTiles order.
    std::vector<int> on;
    int tiles_on_board = 0;
    int free_pairs = 0;
    // Defaulted equality compares all four members in order.
    bool operator==(const Board&) const = default;
  };
  Board Snapshot() {
    Board b;
    const BoardGridArray& grid = g.board.BoardGrid;
    // Layers outermost, then rows, then columns, each from its minimum to its maximum inclusive,
    // so two snapshots line up cell for cell.
    for (int z = grid.kMinLayer; z <= grid.kMaxLayer; ++z) {
      for (int r = grid.kMinRow; r <= grid.kMaxRow; ++r) {
        for (int c = grid.kMinCol; c <= grid.kMaxCol; ++c) b.grid.push_back(grid(c, r, z));
      }
    }
    b.on = BoardTiles();
    b.tiles_on_board = g.board.TilesOnBoard;
    // CountFreePairs brings FreePairCount up to date; it also redraws the moves-left note, as the
    // free-pair tests show.
    CountFreePairs(g);
    b.free_pairs = g.play.FreePairCount;
    return b;
  }
};

TEST_F(Undo, PutsTheFirstPairBackAndASecondUndoShowsAllTilesUndone) {
  Deal(1, 13);
  const Board before = Snapshot();
  const auto pair = AFreePair();
  RemovePair(pair);
  const int score = g.play.Score;

  Press(m.imgUndo);

  // One Undo restores every grid cell and count, and MoveCount goes back to 0, while the score
  // stays.
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(Shows(pair.second, 0)) << "the selected tile comes back drawn normal";
  EXPECT_EQ(g.play.MoveCount, 0);
  EXPECT_EQ(g.play.Score, score) << "the points stay";
  EXPECT_EQ(g.play.UndoLeft, 1);
  EXPECT_TRUE(m.imgFinesseGreen[2].Visible());
  EXPECT_FALSE(m.imgFinesseGreen[3].Visible());
  EXPECT_EQ(SoundsOf(kUndoSound), 1);
  EXPECT_EQ(Note(), "6");

  // With no earlier pair left to take back, the second Undo shows note "2" as a transient note,
  // uses nothing and plays no sound.
  Press(m.imgUndo);

  EXPECT_EQ(Note(), "2");
  EXPECT_EQ(g.play.TransientNote, 1);
  EXPECT_EQ(g.play.UndoLeft, 1) << "nothing taken back, no use taken";
  EXPECT_EQ(SoundsOf(kUndoSound), 1);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Undo, TakesBackTheLastTwoPairsInTurnThenDoesNothing) {
  Deal(1, 13);
  RemovePair(AFreePair());
  const Board after_one = Snapshot();
  RemovePair(AFreePair());
  RemovePair(AFreePair());

  Press(m.imgUndo);
  Press(m.imgUndo);

  // Three pairs taken and two undone leaves the board as it was after the first.
  EXPECT_EQ(Snapshot(), after_one);
  EXPECT_EQ(g.play.MoveCount, 1);
  EXPECT_EQ(g.play.UndoLeft, 0);
  EXPECT_FALSE(m.imgFinesseGreen[2].Visible() || m.imgFinesseGreen[3].Visible());
  EXPECT_EQ(Hit(m.imgUndo), &m.imgUndoDIS) << "a spent Undo is greyed";

  // Even reached some other way, a spent Undo takes nothing back.
  RemovePair(AFreePair());
  const Board spent = Snapshot();
  // A direct UndoLastPair call with no uses left changes nothing, while the removal just made
  // still counts as a move.
  UndoLastPair(g);
  EXPECT_EQ(Snapshot(), spent);
  EXPECT_EQ(g.play.MoveCount, 2);
  // The two sounds are from the two button Undos; the direct call adds none.
  EXPECT_EQ(SoundsOf(kUndoSound), 2);
}

TEST_F(Undo, AfterAMixBringsThePairBackWithItsOwnFace) {
  Deal(1, 13);
  const auto pair = AFreePair();
  const int face = Face(pair.first);
  RemovePair(pair);
  // Face counts are taken before Mix; after the Undo the only change expected is two more tiles of
  // the pair's face.
  const auto counts = FaceCounts();

  Press(m.imgMixFinesse);
  Press(m.imgUndo);

  EXPECT_EQ(Face(pair.first), face);
  EXPECT_EQ(Face(pair.second), face);
  EXPECT_TRUE(m.imgTile[pair.first].Visible() && m.imgTile[pair.second].Visible());
  EXPECT_TRUE(Shows(pair.second, 0));
  auto expected = counts;
  expected[face] += 2;
  EXPECT_EQ(FaceCounts(), expected);
}

TEST_F(Undo, DropsTheSelection) {
  Deal(1, 13);
  RemovePair(AFreePair());
  const int selected = AFreePair().first;
  PressTile(selected);
  ASSERT_EQ(g.play.TileSelected, 1);

  Press(m.imgUndo);

  EXPECT_EQ(g.play.TileSelected, 0);
  // The selected tile is drawn in state 0 again.
  EXPECT_TRUE(Shows(selected, 0));
}

TEST_F(Undo, TakesDownAPairHint) {
  Deal(1, 13);
  RemovePair(AFreePair());
  Press(m.imgPair);
  PressTile(PressableTiles().front());
  // Undo clears PairHintFace and every lit drawing.
  ASSERT_GT(g.play.PairHintFace, 0);

  Press(m.imgUndo);

  EXPECT_EQ(g.play.PairHintFace, 0);
  for (int t : BoardTiles()) EXPECT_FALSE(Shows(t, 2)) << "tile " << t << " is still lit";
}

TEST_F(Undo, APairTakenAgainAfterAnUndoEarnsNoSameFaceBonus) {
  Deal(1, 13);
  const auto pair = AFreePair();
  RemovePair(pair);
  // One pair scores 2.
  ASSERT_EQ(g.play.Score, 2);

  Press(m.imgUndo);
  RemovePair(pair);

  // Taking the same pair again adds another 2 to make 4, with no bonus for a same face.
  EXPECT_EQ(g.play.Score, 4);
  EXPECT_EQ(Note(), "6") << "no same-face bonus note";
}

}  // namespace
