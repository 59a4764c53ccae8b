/*
 * Tests the Mix aid through AidsFixture's dealt boards and real presses. Mix swaps faces among the
 * tiles on the board while every tile keeps its place and every face keeps its count. It drops any
 * selection, the peek window, a pair hint, hover lighting and a Wisdom word, uses one of MixLeft
 * and updates the aid lights. When a Mix leaves no free pair, the box shown and whether the game
 * ends depend on the game type and the uses left; with no use left, or with fewer than two tiles,
 * Mix does nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "aids_fixture.h"
#include "board/placement.h"
#include "board/tile_pictures.h"

namespace {

class Mix : public AidsFixture {
 protected:
  // What the player can see of each tile on the board: place and tag position.
  std::map<int, std::string> Places() const {
    // Each entry is the tag from its third character on plus the tile's left and top. Mix must
    // leave these equal while the whole tags compared through Tags change.
    std::map<int, std::string> at;
    for (int t : BoardTiles()) {
      const auto& tile = m.imgTile[t];
      at[t] =
          tile.Tag.substr(2) + "@" + std::to_string(tile.Left()) + "," + std::to_string(tile.Top());
    }
    return at;
  }
  std::map<int, std::string> Tags() const {
    std::map<int, std::string> tags;
    // All 288 slots are included, hidden ones too, so a tag changed anywhere shows up.
    for (int t = 1; t <= 288; ++t) tags[t] = m.imgTile[t].Tag;
    return tags;
  }

  // Replaces the dealt board by `n` tiles in one row, tiles 1..n, whose faces
  // all differ: no Mix can make a pair of them.
  void BoardOfDifferentFaces(int n) {
    // Hides every tile and empties the grid and counters, so the run placed next starts at slot 1
    // on an empty board.
    for (int t = 1; t <= 288; ++t) m.imgTile[t].SetVisible(false);
    g.board.BoardGrid.Clear();
    g.board.TilesOnBoard = 0;
    g.board.NextTileSlot = 1;
    // Slot s holds tile s, so the run puts down tiles 1..n.
    for (int s = 1; s <= n; ++s) g.board.TileOrder[s] = s;
    PlaceTileRun(g, 5, 6, 1, n);
    for (int t = 1; t <= n; ++t) m.imgTile[t].SetVisible(true);
    ASSERT_EQ(g.board.TilesOnBoard, n);
    CountFreePairs(g);
    // Guards the precondition that none of the n tiles forms a free pair.
    ASSERT_EQ(g.play.FreePairCount, 0);
  }

  // The pointer onto the middle of tile t, which must show there.
  void MoveOver(int t) {
    const ui::Image& tile = m.imgTile[t];
    ASSERT_EQ(Hit(tile), &tile) << "tile " << t << " is covered";
    f.app.InjectMouseMove(tile.ScreenLeft() + tile.Width() / 2, tile.ScreenTop() + tile.Height() / 2);
  }

  // Each game type has its own Mix button: type 1 Finesse, type 2 Agility, anything else Wisdom.
  ui::Image& MixButton() {
    return g.shell.GameType == 1   ? m.imgMixFinesse
           : g.shell.GameType == 2 ? m.imgMixAgility
                                   : m.imgMixWisdom;
  }
};

TEST_F(Mix, KeepsEveryTileInPlaceAndEveryFaceCountAndRedrawsFromTheTags) {
  Deal(1, 13);
  const auto places = Places();
  const auto counts = FaceCounts();
  const auto tags = Tags();

  Press(m.imgMixFinesse);

  EXPECT_EQ(Places(), places);
  EXPECT_EQ(FaceCounts(), counts);
  int moved = 0;
  for (int t : BoardTiles()) {
    EXPECT_TRUE(Shows(t, 0)) << "tile " << t << " does not show its tag's face";
    // The comparison adds 1 for each tile whose whole tag changed.
    moved += m.imgTile[t].Tag != tags.at(t);
  }
  // More than half must move: of 100 tiles, for example, at least 51.
  EXPECT_GT(moved, int(places.size()) / 2) << "the faces hardly moved";
  EXPECT_EQ(g.play.MixLeft, 1);
  EXPECT_TRUE(m.imgFinesseGreen[0].Visible() && Lit(m.imgFinesseGreen[0]));
  EXPECT_FALSE(m.imgFinesseGreen[1].Visible());
  EXPECT_EQ(SoundsOf(kMixSound), 1);
  EXPECT_EQ(Hit(m.imgMixFinesse), &m.imgMixFinesse) << "a second Mix is left";
  EXPECT_EQ(Note(), "6");
}

// Pressing a tile after Peek opens the peek window, and pressing a free tile selects it; Mix must
// undo both and show that tile in its normal picture.
TEST_F(Mix, DropsTheSelectionAndClosesThePeekWindow) {
  Deal(1, 13);
  Press(m.imgPeek);
  PressTile(PressableTiles().front());
  ASSERT_TRUE(m.picPeek.Visible());
  const int selected = AFreePair().first;
  PressTile(selected);
  ASSERT_EQ(g.play.TileSelected, 1);

  Press(m.imgMixFinesse);

  EXPECT_EQ(g.play.TileSelected, 0);
  EXPECT_TRUE(Shows(selected, 0));
  EXPECT_FALSE(m.picPeek.Visible());
}

TEST_F(Mix, TakesDownAPairHint) {
  Deal(1, 13);
  Press(m.imgPair);
  // Arms a pair hint from the last pressable tile so there is a hint for Mix to take down.
  PressTile(PressableTiles().back());
  ASSERT_GT(g.play.PairHintTiles[0], 0);

  Press(m.imgMixFinesse);

  EXPECT_EQ(g.play.PairHintFace, 0);
  EXPECT_EQ(g.play.PairHintTiles[0], 0);
  for (int t : BoardTiles()) EXPECT_TRUE(Shows(t, 0)) << "tile " << t << " is still lit";
}

// The expected outcome of one Mix that leaves no pair, for a game type and the uses left before
// the press.
struct NoPairCase {
  int game_type, mix_left;
  bool no_moves_mix, no_moves;
  int in_progress;
};

class MixLeavingNoPair : public Mix, public ::testing::WithParamInterface<NoPairCase> {};

// Finesse and Agility with two uses left show the no-moves-with-Mix box and go on. With their last
// use they show the no-moves box and end the game. Wisdom shows neither and goes on. Either box
// brings the black cover and the greyed menu, and the Agility timer is off in every case.
TEST_P(MixLeavingNoPair, OpensTheBoxOfTheUsesLeft) {
  const NoPairCase& c = GetParam();
  Deal(c.game_type, 1);
  BoardOfDifferentFaces(4);
  g.play.MixLeft = c.mix_left;
  // Redraws the buttons so the Mix button matches the MixLeft just set before it is pressed.
  RefreshGameButtons(g);

  Press(MixButton());

  EXPECT_EQ(g.play.MixLeft, c.mix_left - 1);
  EXPECT_EQ(m.picNoMovesMix.Visible(), c.no_moves_mix);
  EXPECT_EQ(m.picNoMoves.Visible(), c.no_moves);
  EXPECT_EQ(m.picBlack.Visible(), c.no_moves_mix || c.no_moves);
  EXPECT_EQ(m.imgButMenuDIS.Visible(), c.no_moves_mix || c.no_moves);
  EXPECT_EQ(g.play.GameInProgress, c.in_progress);
  EXPECT_FALSE(m.tmrAgility.Enabled());
  EXPECT_EQ(SoundsOf(kMixSound), 1);
}

INSTANTIATE_TEST_SUITE_P(ByGameTypeAndUses, MixLeavingNoPair,
                         ::testing::Values(NoPairCase{1, 2, true, false, 1},
                                           NoPairCase{1, 1, false, true, 0},
                                           NoPairCase{2, 2, true, false, 1},
                                           NoPairCase{2, 1, false, true, 0},
                                           // a Wisdom game goes on
                                           NoPairCase{3, 1, false, false, 1}));

TEST_F(Mix, WithNoUseLeftDoesNothingAndPlaysNothing) {
  Deal(1, 13);
  g.play.MixLeft = 0;
  UpdateAidLights(g);  // a used-up Finesse button stays pressable until the next refresh
  const auto tags = Tags();

  Press(m.imgMixFinesse);

  EXPECT_EQ(Tags(), tags);
  EXPECT_EQ(g.play.MixLeft, 0);
  EXPECT_EQ(SoundsOf(kMixSound), 0);
  for (int t : BoardTiles()) EXPECT_TRUE(Shows(t, 0));
}

// The hover picture does not travel with a face to another tile: after a Mix
// only the pointer lights a tile again, and only a free one.
TEST_F(Mix, LeavesNoTileLit) {
  // Each game type in turn: a hovered free tile must lose its light after Mix, and then hovering a
  // new free tile lights only that one.
  for (const int type : {1, 2, 3}) {
    SCOPED_TRACE("game type " + std::to_string(type));
    Deal(type, 13);
    const int lit = AFreePair().first;
    MoveOver(lit);
    ASSERT_TRUE(Shows(lit, 1));

    Press(MixButton());

    for (int t : BoardTiles()) EXPECT_TRUE(Shows(t, 0)) << "tile " << t << " is not normal";
    const int free = AFreePair().first;
    MoveOver(free);
    for (int t : BoardTiles()) EXPECT_EQ(Shows(t, 1), t == free) << "tile " << t;
    // Ends the game with End and Yes so the next type's Deal starts from no game in progress.
    Press(m.imgbutEnd);
    Press(m.imgEndYES);
  }
}

class MixOnABareBoard : public Mix, public ::testing::WithParamInterface<int> {};

// Zero or one tile: the tags stay, MixLeft stays at the 2 the dealt game starts with, no sound
// plays and no box opens.
TEST_P(MixOnABareBoard, ChangesNothing) {
  Deal(1, 1);
  BoardOfDifferentFaces(GetParam());
  const auto tags = Tags();

  Press(m.imgMixFinesse);  // returns: a lone tile has nobody to trade with

  EXPECT_EQ(Tags(), tags);
  EXPECT_EQ(g.play.MixLeft, 2);
  EXPECT_EQ(SoundsOf(kMixSound), 0);
  EXPECT_FALSE(m.picBlack.Visible());
}

INSTANTIATE_TEST_SUITE_P(NoneOrOneTile, MixOnABareBoard, ::testing::Values(0, 1));

TEST_F(Mix, InWisdomDropsTheWordBeingBuilt) {
  Deal(3, 13);
  auto& word = g.play.WordTiles;
  const auto tiles = BoardTiles();
  // word[0] holds the number of tiles in the word and word[1..] holds the tile numbers.
  word[0] = 2;
  word[1] = tiles[0];
  word[2] = tiles[1];
  ShowTileState(g, word[1], kTileSelected);
  ShowTileState(g, word[2], kTileSelected);
  m.lblWord.SetCaption("QX");
  m.lblWord.Tag = "NOTACCEPTED";

  Press(m.imgMixWisdom);

  EXPECT_EQ(word[0], 0);
  EXPECT_EQ(m.lblWord.Caption(), "");
  // The Mix clears the word's count, caption and selected pictures, but not the tag.
  EXPECT_EQ(m.lblWord.Tag, "NOTACCEPTED") << "the word line keeps its tag";
  EXPECT_TRUE(Shows(tiles[0], 0));
  EXPECT_TRUE(Shows(tiles[1], 0));
}

}  // namespace
