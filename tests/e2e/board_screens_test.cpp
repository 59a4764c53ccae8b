// Deals a layout of each size on the started game, as Start will, and writes
// screenshots of the boards, the note panel and the LED.
#include <gtest/gtest.h>

#include <string>

#include "board/deal.h"
#include "board/picture_files.h"
#include "board/placement.h"
#include "board/tile_tag.h"
#include "play/game_panel.h"
#include "play/notes.h"
#include "support/game_fixture.h"

namespace {

class BoardScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(GAME_DIR) / "TOVREK10.DAT")) {
      GTEST_SKIP() << "the program folder has not been generated";
    }
    f.StartUp();
    ASSERT_TRUE(g.frmMain.Visible());
  }

  // The steps of a new game that deal the board, then Start's showing of the tiles.
  void Deal(int layout) {
    g.shell.CurLayout = layout;
    InitTileFaces(g);
    ShuffleTiles(g);
    g.board.BoardGrid.Clear();
    g.board.NextTileSlot = 1;
    BuildLayout(g);
    ShowDealtTiles(g);
  }

  void ExpectDealtOnTheBoard(int n) {
    EXPECT_EQ(g.board.TilesOnBoard, n);
    const auto& board = g.frmMain.picBoard;
    for (int i = 1; i <= 288; ++i) {
      const ui::Image& t = g.frmMain.imgTile[i];
      ASSERT_EQ(t.Visible(), i <= n) << i;
      if (i > n) continue;
      ASSERT_GE(t.Left(), 0) << i;
      ASSERT_GE(t.Top(), 0) << i;
      ASSERT_LE(t.Left() + t.Width(), board.Width()) << i;
      ASSERT_LE(t.Top() + t.Height(), board.Height()) << i;
      ASSERT_EQ(t.Width(), 62);
      const int face = TagFace(t.Tag);
      ASSERT_TRUE(t.GetPicture().SameAs(g.frmClips.clpTileSet.Cell(face - 1))) << i;
    }
  }

  GameFixture f;
  Game& g = *f.game;
};

TEST_F(BoardScreens, ALayoutOfEachSizeIsDealtOntoTheBoard) {
  const struct {
    int layout, tiles, tile_set, background;
  } cases[] = {
      {1, 72, 1, 1}, {14, 144, 2, 5}, {13, 144, 7, 12}, {73, 216, 13, 20}, {120, 288, 24, 36}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    g.frmMain.imgTile[0].SetVisible(false);
    HideAllTiles(g);
    LoadTileSetStrip(g, 36 + c.tile_set);
    LoadBoardBackground(g, c.background);
    Deal(c.layout);
    ExpectDealtOnTheBoard(c.tiles);
    f.Screenshot("board-layout-" + std::to_string(c.layout));
  }
}

TEST_F(BoardScreens, TheNotePanelAndTheLedShowWhatTheGameSays) {
  // Start-up leaves "CLICK START TO BEGIN" and the clock at 7500.
  EXPECT_EQ(g.frmMain.picNote.Tag, "4");
  EXPECT_TRUE(g.frmMain.imgLED[0].GetPicture().SameAs(g.frmClips.clpDigits.Cell(8)));
  Deal(5);
  ShowMovesLeft(g, 12);
  g.shell.GameType = 2;  // the LED stands on the Agility panel
  ShowGamePanel(g);
  int clock = 42;
  ShowLedDigits(g, clock);
  f.Screenshot("board-moves-left-led");
  ShowNote(g, 7);
  g.frmMain.lblBonus[0].SetCaption("+8");
  g.frmMain.lblBonus[1].SetCaption("+8");
  f.Screenshot("board-note-bonus");
}

}  // namespace
