/*
 * Tests the hover highlight on tiles. A free tile under the mouse takes the hover picture and the
 * previously lit tile is put back, while blocked tiles, the selected tile and Wisdom word tiles
 * keep their pictures. Mouse moves and clicks are injected through the fixture's app, so they go
 * through hit testing. The last test checks that a press on the board between tiles brings back
 * the moves-left note.
 */
#include "play/tile_hover.h"

#include <gtest/gtest.h>

#include "play/free_pairs.h"
#include "play/notes.h"
#include "support/tile_board.h"

namespace {

class TileHover : public TileBoardTest {
 protected:
  // Tiles 1 and 2 free (faces 5 and 6), tile 3 flanked by 1 and 4.
  void SetUpBoard(int type = 1) {
    StartEmptyBoard(type);
    // Tiles 1, 3 and 4 are two columns apart, so tile 3 has a neighbour on each side, while tile 2
    // stands alone.
    Place(1, 5, 3, 4, 1);
    Place(3, 7, 5, 4, 1);
    Place(4, 8, 7, 4, 1);
    Place(2, 6, 13, 4, 1);
    CountFreePairs(g);
  }
  // Moves to a board point that these tests use as lying between tiles.
  void MoveBetweenTiles() { f.app.InjectMouseMove(m.picBoard.ScreenLeft() + 740, 300); }
};

TEST_F(TileHover, FreeTilesLightUpAndBlockedOnesNever) {
  SetUpBoard();
  MoveOverTile(1);
  EXPECT_TRUE(Shows(1, kTileHover));
  EXPECT_EQ(g.play.HoverTile, 1);
  MoveOverTile(2);
  EXPECT_TRUE(Shows(2, kTileHover));
  EXPECT_TRUE(Shows(1, kTileNormal));
  MoveOverTile(3);
  EXPECT_TRUE(Shows(3, kTileNormal));
  EXPECT_TRUE(Shows(2, kTileNormal));
  // Hovering blocked tile 3 puts tile 2 back to normal, yet HoverTile still names tile 2.
  EXPECT_EQ(g.play.HoverTile, 2);
}

TEST_F(TileHover, TheSelectedTileStaysSelected) {
  SetUpBoard();
  ClickTile(1);
  MoveOverTile(2);
  EXPECT_TRUE(Shows(2, kTileHover));
  MoveOverTile(1);
  // The selected tile keeps its selected picture both while hovered and after the mouse leaves.
  EXPECT_TRUE(Shows(1, kTileSelected));
  EXPECT_TRUE(Shows(2, kTileNormal));
  MoveOverTile(3);
  EXPECT_TRUE(Shows(1, kTileSelected));
  MoveBetweenTiles();
  EXPECT_TRUE(Shows(1, kTileSelected));
}

TEST_F(TileHover, LeavingTheTilesPutsTheLitOneBack) {
  SetUpBoard();
  MoveOverTile(2);
  MoveBetweenTiles();
  EXPECT_TRUE(Shows(2, kTileNormal));
}

TEST_F(TileHover, NothingLightsWhileTheGameSaysNo) {
  const struct {
    const char* what;
    void (*arrange)(Game&);
  } cases[] = {
      {"Pair armed", [](Game& g) { g.play.PairHintFace = 32000; }},
      {"a pair hint", [](Game& g) { g.play.PairHintFace = 7; }},
      {"Peek armed", [](Game& g) { g.play.PeekPending = 1; }},
      {"Push armed", [](Game& g) { g.play.PushPending = 1; }},
      {"game over", [](Game& g) { ShowNote(g, 3); }},
      {"the Agility pause",
       [](Game& g) {
         g.shell.GameType = 2;
         g.frmMain.tmrPause.SetEnabled(true);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpBoard();
    MoveOverTile(2);
    // The condition is set only after tile 2 lights up, so the checks prove the lit tile is
    // neither put back nor replaced.
    c.arrange(g);
    MoveOverTile(1);
    EXPECT_TRUE(Shows(1, kTileNormal));
    EXPECT_TRUE(Shows(2, kTileHover));
    // These fields and the pause timer are reset by hand because the same fixture serves every
    // pass of the loop.
    g.play.PairHintFace = g.play.PeekPending = g.play.PushPending = 0;
    m.tmrPause.SetEnabled(false);
  }
}

TEST_F(TileHover, WisdomWordTilesKeepTheirPicture) {
  SetUpBoard(3);
  ClickTile(1);
  MoveOverTile(1);
  EXPECT_TRUE(Shows(1, kTileSelected));
  MoveOverTile(2);
  MoveOverTile(3);
  EXPECT_TRUE(Shows(1, kTileSelected));
  EXPECT_TRUE(Shows(2, kTileNormal));
}

TEST_F(TileHover, APressBetweenTilesBringsTheCountBack) {
  SetUpBoard();
  ClickTile(3);
  EXPECT_EQ(Note(), "1");
  // A press on the board itself, not on a tile, replaces the refusal note with the moves-left
  // note.
  f.app.InjectClick(m.picBoard.ScreenLeft() + 740, 300);
  EXPECT_EQ(Note(), "6");
  ClickTile(3);
  g.play.PairHintFace = 5;
  f.app.InjectClick(m.picBoard.ScreenLeft() + 740, 300);
  EXPECT_EQ(Note(), "1") << "with a pair hint shown the press does nothing";
}

}  // namespace
