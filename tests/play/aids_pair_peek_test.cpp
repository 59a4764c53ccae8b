/*
 * Tests the Pair and Peek aids on a dealt board by pressing buttons and tiles, then checking game
 * state, lit tiles, aid lights, notes and sounds. The PairPeek fixture adds helpers on top of the
 * AidsFixture queries. One finds a tile that is not free but can still be pressed. Others list the
 * tiles of one face, the current hint list and the tiles drawn lit. Each aid is armed by its
 * button, which greys the panel, and is spent by the next tile press, which opens the panel again.
 * The tests check that arming alone takes no use, that re-arming or an ordinary press clears a
 * Pair hint, and that arming with no uses left does nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aids_fixture.h"
#include "play/pair_peek.h"

namespace {

class PairPeek : public AidsFixture {
 protected:
  // A tile on the board that the free-tile rule refuses and whose middle a
  // press reaches (flanked on both sides, nothing on it).
  int AFlankedTile() const {
    // Takes the first tile, in BoardTiles order, that IsTileFreeNow refuses and whose centre hit
    // test lands on its own image, so the press reaches that tile and not a tile covering it.
    for (int t : BoardTiles()) {
      if (!IsTileFreeNow(g, t) && Hit(m.imgTile[t]) == &m.imgTile[t]) return t;
    }
    // ADD_FAILURE lets the test run on, and the 0 returned names no tile the search found.
    ADD_FAILURE() << "no blocked tile can be pressed";
    return 0;
  }
  std::vector<int> TilesOfFace(int face) const {
    std::vector<int> tiles;
    for (int t : BoardTiles()) {
      if (Face(t) == face) tiles.push_back(t);
    }
    return tiles;
  }
  std::vector<int> HintList() const {
    // Element 0 holds the count and the tiles follow from element 1, so a count of 3 copies
    // elements 1 to 3.
    const auto& h = g.play.PairHintTiles;
    return std::vector<int>(h.begin() + 1, h.begin() + 1 + h[0]);
  }
  std::vector<int> LitTiles() const {
    std::vector<int> lit;
    for (int t : BoardTiles()) {
      // State 2 is drawn both for a hinted tile and for a selected one, so this list can hold
      // either.
      if (Shows(t, 2)) lit.push_back(t);
    }
    return lit;
  }
  // Every aid and main button is greyed and every light dark.
  void ExpectPanelClosed() const {
    // A hit test that reaches some other control, such as a greyed image, means the button cannot
    // be pressed.
    for (const ui::Image* b : {&m.imgMixFinesse, &m.imgUndo, &m.imgPair, &m.imgPeek}) {
      EXPECT_NE(Hit(*b), b) << b->Name << " can be pressed";
    }
    EXPECT_EQ(Hit(m.imgbutEnd), &m.imgEndDIS);
    EXPECT_EQ(Hit(m.imgButMenu), &m.imgButMenuDIS);
    // All eight aid lights must be dark; the tests below read lights 2–3 for Undo, 4–5 for Pair
    // and 6–7 for Peek.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Lit(m.imgFinesseGreen[i]));
  }
  void ExpectPanelOpen() const {
    EXPECT_EQ(Hit(m.imgMixFinesse), &m.imgMixFinesse);
    EXPECT_EQ(Hit(m.imgbutEnd), &m.imgbutEnd);
    EXPECT_TRUE(Lit(m.imgFinesseGreen[0]));
  }
};

TEST_F(PairPeek, PairOnABlockedTileHintsItsFaceAndTakesTheUse) {
  Deal(1, 13);
  const int tiles_on_board = g.board.TilesOnBoard;

  // Arming sets PairHintFace to kPairArmed and greys the panel but leaves PairLeft at 2; only the
  // tile press takes it down to 1.
  Press(m.imgPair);

  EXPECT_EQ(Note(), "5");
  EXPECT_EQ(g.play.PairHintFace, kPairArmed);
  EXPECT_EQ(g.play.PairLeft, 2) << "the use is taken by the tile press";
  ExpectPanelClosed();

  const int blocked = AFlankedTile();
  // A blocked tile still takes the hint press, and the board keeps its tile count.
  PressTile(blocked);

  const int face = Face(blocked);
  EXPECT_EQ(g.play.PairHintFace, face);
  // The hint list and the lit tiles must both be every board tile of that face, in BoardTiles
  // order.
  EXPECT_EQ(HintList(), TilesOfFace(face));
  EXPECT_EQ(LitTiles(), TilesOfFace(face));
  EXPECT_EQ(g.board.TilesOnBoard, tiles_on_board);
  EXPECT_EQ(Note(), "6") << "no \"TILE IS BLOCKED\"";
  EXPECT_EQ(g.play.PairLeft, 1);
  // With one use left, light 4 stays on and light 5 goes out.
  EXPECT_TRUE(m.imgFinesseGreen[4].Visible());
  EXPECT_FALSE(m.imgFinesseGreen[5].Visible());
  EXPECT_EQ(SoundsOf(kPeekSound), 1);
  ExpectPanelOpen();
}

// Runs once on the full board and once with one pair of the face taken first.
class PairOnAFullBoard : public PairPeek, public ::testing::WithParamInterface<bool> {};

TEST_P(PairOnAFullBoard, LightsEveryTileOfTheFaceStillOnTheBoard) {
  const bool remove_a_pair_first = GetParam();
  Deal(1, 109);
  ASSERT_EQ(g.board.TilesOnBoard, 288);
  const auto pair = AFreePair();
  const int face = Face(pair.first);
  // The face of the chosen free pair must have eight tiles on this board, so the expected counts
  // below hold.
  ASSERT_EQ(TilesOfFace(face).size(), 8u);
  if (remove_a_pair_first) RemovePair(pair);

  Press(m.imgPair);
  // The loop breaks after the first pressable tile of the face, since any further press would be
  // an ordinary play.
  for (int t : PressableTiles()) {
    if (Face(t) == face) {
      PressTile(t);
      break;
    }
  }

  // Eight tiles of the face, less the two removed, leaves six to light.
  const std::size_t lit = remove_a_pair_first ? 6 : 8;
  EXPECT_EQ(HintList().size(), lit);
  EXPECT_EQ(HintList(), TilesOfFace(face));
  EXPECT_EQ(LitTiles(), TilesOfFace(face));
  if (!remove_a_pair_first) f.Screenshot("aids_pair_hint");
}

INSTANTIATE_TEST_SUITE_P(AllEightOrWhatIsLeft, PairOnAFullBoard, ::testing::Bool());

TEST_F(PairPeek, RearmingPairClearsTheHintWithoutUsingATurn) {
  Deal(1, 13);
  Press(m.imgPair);
  PressTile(PressableTiles().front());
  ASSERT_FALSE(LitTiles().empty());

  // Pressing Pair again re-arms it: the hint goes dark, PairLeft stays at 1 and no second sound
  // plays, so the re-arm costs nothing.
  Press(m.imgPair);

  EXPECT_EQ(g.play.PairHintFace, kPairArmed);
  EXPECT_TRUE(LitTiles().empty());
  EXPECT_EQ(g.play.PairLeft, 1);
  EXPECT_TRUE(m.imgFinesseGreen[4].Visible());
  EXPECT_EQ(SoundsOf(kPeekSound), 1);
}

TEST_F(PairPeek, PairDropsTheSelectionAndTheNextPressTakesTheHintDown) {
  Deal(1, 13);
  const auto pair = AFreePair();
  PressTile(pair.first);
  Press(m.imgPair);
  PressTile(PressableTiles().back());
  // The hint press drops the selection made before arming.
  EXPECT_EQ(g.play.TileSelected, 0);

  PressTile(pair.first);  // an ordinary press again: the hint goes, the tile is selected

  // After an ordinary press PairHintFace is 0, not kPairArmed, so the aid is fully disarmed.
  EXPECT_EQ(g.play.PairHintFace, 0);
  EXPECT_EQ(LitTiles(), std::vector<int>{pair.first});
  EXPECT_EQ(g.play.TileSelected, 1);
}

TEST_F(PairPeek, PeekShowsTheFaceOfAnyTileAndKeepsTheSelection) {
  Deal(1, 13);
  const int selected = AFreePair().first;
  PressTile(selected);

  // Arming Peek sets PeekPending and leaves PeekLeft at 2 until a tile is pressed.
  Press(m.imgPeek);

  EXPECT_EQ(Note(), "5");
  EXPECT_EQ(g.play.PeekPending, 1);
  EXPECT_EQ(g.play.PeekLeft, 2);
  ExpectPanelClosed();

  const int blocked = AFlankedTile();
  PressTile(blocked);

  EXPECT_TRUE(m.picPeek.Visible());
  // The window shows the tile-set cell at index face − 1, and the Tag records which tile was
  // peeked.
  EXPECT_TRUE(m.imgPeekTile.GetPicture().SameAs(g.frmClips.clpTileSet.Cell(Face(blocked) - 1)));
  EXPECT_EQ(m.imgPeekTile.Tag, std::to_string(blocked));
  EXPECT_EQ(g.play.PeekPending, 0);
  EXPECT_EQ(g.play.PeekLeft, 1);
  EXPECT_TRUE(m.imgFinesseGreen[6].Visible());
  EXPECT_FALSE(m.imgFinesseGreen[7].Visible());
  // Unlike Pair, Peek keeps the selection made before it was armed.
  EXPECT_EQ(g.play.TileSelected, 1);
  EXPECT_TRUE(Shows(selected, 2));
  EXPECT_EQ(Note(), "6");
  EXPECT_EQ(SoundsOf(kPeekSound), 1);
  ExpectPanelOpen();
  f.Screenshot("aids_peek_window");
}

TEST_F(PairPeek, RemovingThePeekedTileClosesThePeekWindowButAnotherPairDoesNot) {
  Deal(1, 13);
  CountFreePairs(g);
  ASSERT_GE(g.play.FreePairCount, 2);
  // The free-pair lists are read from index 1, so the first two pairs are entries 1 and 2.
  const std::pair<int, int> peeked{g.play.FreePairA[1], g.play.FreePairB[1]};
  const std::pair<int, int> other{g.play.FreePairA[2], g.play.FreePairB[2]};
  Press(m.imgPeek);
  PressTile(peeked.second);

  // Taking another pair leaves the window open; only removing the tile in its Tag closes it.
  RemovePair(other);
  EXPECT_TRUE(m.picPeek.Visible());

  RemovePair(peeked);
  EXPECT_FALSE(m.picPeek.Visible());
}

TEST_F(PairPeek, AClickOnThePeekWindowOrItsTileClosesIt) {
  for (bool on_tile : {false, true}) {
    SCOPED_TRACE(on_tile ? "on the tile" : "on the frame");
    // Each pass opens the window by hand, so no deal is needed.
    m.picPeek.SetVisible(true);
    if (on_tile) {
      Press(m.imgPeekTile);
    } else {
      // One pixel in from the window's top-left corner.
      f.Click(m.picPeek.ScreenLeft() + 1, m.picPeek.ScreenTop() + 1);
    }
    EXPECT_FALSE(m.picPeek.Visible());
  }
}

TEST_F(PairPeek, WithNoUseLeftArmingDoesNothing) {
  Deal(1, 13);
  // Both aids are set to zero uses.
  g.play.PairLeft = g.play.PeekLeft = 0;
  UpdateAidLights(g);  // a spent Finesse button stays pressable until the next refresh

  Press(m.imgPair);
  Press(m.imgPeek);

  EXPECT_EQ(g.play.PairHintFace, 0);
  EXPECT_EQ(g.play.PeekPending, 0);
  // Neither press changes the note or greys the panel.
  EXPECT_EQ(Note(), "6");
  ExpectPanelOpen();
}

}  // namespace
