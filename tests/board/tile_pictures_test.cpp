#include "board/tile_pictures.h"

#include <gtest/gtest.h>

#include <string>

#include "board/board_fixture.h"

namespace {

class TilePictures : public BoardTest {
 protected:
  const ui::Image& Tile(int i) const { return g.frmMain.imgTile[i]; }
  bool Shows(int tile, int cell) const {
    return Tile(tile).GetPicture().SameAs(g.frmClips.clpTileSet.Cell(cell));
  }
  void SetFace(int tile, const char* tag) { g.frmMain.imgTile[tile].Tag = tag; }
};

TEST_F(TilePictures, TheCellFollowsTheFaceInTheTagAndTheState) {
  SetFace(10, "0503042");
  ShowTileState(g, 10, 2);
  EXPECT_TRUE(Shows(10, 76));
  SetFace(11, "3605052");
  ShowTileState(g, 11, 1);
  EXPECT_TRUE(Shows(11, 71));
  // A Mix turned image 7 (face 7) into face 12.
  SetFace(7, "1209061");
  ShowTileState(g, 7, 0);
  EXPECT_TRUE(Shows(7, 11));
}

TEST_F(TilePictures, NoTileAnUnknownStateOrAForeignFaceDrawNothing) {
  SetFace(10, "0503042");
  ShowTileState(g, 10, 1);
  ShowTileState(g, 10, 3);
  ShowTileState(g, 10, -1);
  EXPECT_TRUE(Shows(10, 40));
  ShowTileState(g, 0, 1);
  EXPECT_TRUE(Tile(0).GetPicture().empty());

  for (const char* tag : {"0003042", "3703042", "xx03042", ""}) {
    SetFace(10, tag);
    testing::internal::CaptureStderr();
    ShowTileState(g, 10, 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not drawn"), std::string::npos) << tag;
    EXPECT_TRUE(Shows(10, 40)) << tag;
  }
}

TEST_F(TilePictures, LeavingTheTilesRedrawsTheLastHoveredTileOnlyWhenNothingHoldsIt) {
  auto hover = [&](int tile) {
    ShowTileState(g, tile, 1);
    g.play.HoverTile = tile;
  };
  hover(5);
  ClearTileHover(g);
  EXPECT_TRUE(Shows(5, 4));

  // The selected tile keeps its picture.
  ShowTileState(g, 6, 2);
  g.play.TileSelected = 1;
  g.play.SelectedTile = 6;
  g.play.HoverTile = 6;
  ClearTileHover(g);
  EXPECT_TRUE(Shows(6, 77));
  g.play.TileSelected = 0;

  // In Wisdom a letter of the word keeps it too, but only in Wisdom.
  hover(8);
  g.play.WordTiles[0] = 2;
  g.play.WordTiles[1] = 3;
  g.play.WordTiles[2] = 8;
  g.shell.GameType = 3;
  ClearTileHover(g);
  EXPECT_TRUE(Shows(8, 43));
  g.shell.GameType = 1;
  ClearTileHover(g);
  EXPECT_TRUE(Shows(8, 7));

  // While the Pair aid is armed or its hint is up, nothing is redrawn.
  for (int hint : {32000, 9}) {
    hover(9);
    g.play.PairHintFace = hint;
    ClearTileHover(g);
    EXPECT_TRUE(Shows(9, 44)) << hint;
  }
}

TEST_F(TilePictures, TakingDownThePairHintRedrawsOnlyTheVisibleTilesOfItsFace) {
  for (int i : {4, 40, 76, 112}) {  // face 4
    g.frmMain.imgTile[i].SetVisible(true);
    ShowTileState(g, i, 2);
  }
  g.frmMain.imgTile[112].SetVisible(false);  // removed earlier in the game
  g.frmMain.imgTile[5].SetVisible(true);
  ShowTileState(g, 5, 1);
  g.play.PairHintFace = 4;
  ClearPairHint(g);
  EXPECT_TRUE(Shows(4, 3));
  EXPECT_TRUE(Shows(40, 3));
  EXPECT_TRUE(Shows(76, 3));
  EXPECT_TRUE(Shows(112, 75));
  EXPECT_TRUE(Shows(5, 40));
  EXPECT_EQ(g.play.PairHintFace, 0);

  // Armed but not yet used: it only disarms.
  g.play.PairHintFace = 32000;
  ClearPairHint(g);
  EXPECT_TRUE(Shows(5, 40));
  EXPECT_EQ(g.play.PairHintFace, 0);
}

}  // namespace
