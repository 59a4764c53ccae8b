// Helpers for tests that play on the board: a started game on the generated
// program folder, tiles placed by hand, and clicks on tiles through the real
// hit-testing.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/deal.h"
#include "board/layout_positions.h"
#include "board/picture_files.h"
#include "board/random.h"
#include "board/tile_pictures.h"
#include "board/tile_tag.h"
#include "play/game_panel.h"
#include "play/start_button.h"
#include "support/game_fixture.h"

class TileBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(GAME_DIR) / "TOVREK10.DAT")) {
      GTEST_SKIP() << "the program folder has not been generated";
    }
    f.StartUp();
    ASSERT_TRUE(m.Visible());
    FixRandomSeed(g, 20260305);
    g.shell.SoundFX = 1;
  }

  // Switches the game type as the options screen would, with its panel and tiles.
  void SetGameType(int type) {
    g.shell.GameType = type;
    ShowGamePanel(g);
    LoadTileSetStrip(g, type == 3 ? 89 : 36 + (g.shell.TileSet >= 1 ? g.shell.TileSet : 1));
  }

  // Presses Start for `layout` (chosen, not random).
  void StartLayout(int layout, int type = 1) {
    SetGameType(type);
    g.shell.RandomLayoutOpt = 0;
    g.shell.CurLayout = layout;
    f.ClickOn(m.imgbutStart);
  }

  // A started game whose board is emptied, for tiles placed by hand.
  void StartEmptyBoard(int type = 1) {
    SetGameType(type);
    g.shell.RandomLayoutOpt = 0;
    g.shell.CurLayout = 1;
    StartGame(g);
    HideAllTiles(g);
    g.board.BoardGrid.Clear();
    g.board.TilesOnBoard = 0;
    InitTileFaces(g);  // every tag back to unplaced
  }

  // Puts tile image `tile` on the board with `face` at anchor (x, y, z).
  void Place(int tile, int face, int x, int y, int z) {
    ui::Image& t = m.imgTile[tile];
    t.Tag = UnplacedTileTag(face);
    WriteTagPosition(t.Tag, x, y, z);
    t.Move(TileLeft({40, 60}, x, z), TileTop({40, 60}, y, z));
    t.ZOrder();
    t.SetVisible(true);
    ShowTileState(g, tile, kTileNormal);
    g.board.BoardGrid(x, y, z) = 1;
    ++g.board.TilesOnBoard;
  }

  // A window point where a press reaches `tile` itself, the middle first.
  std::optional<std::pair<int, int>> PointOn(int tile) const {
    const ui::Image& t = m.imgTile[tile];
    const int x0 = t.ScreenLeft(), y0 = t.ScreenTop();
    const int cx = x0 + t.Width() / 2, cy = y0 + t.Height() / 2;
    if (f.app.HitTest(cx, cy) == &t) return std::pair{cx, cy};
    for (int y = y0 + 2; y < y0 + t.Height() - 1; y += 3) {
      for (int x = x0 + 2; x < x0 + t.Width() - 1; x += 3) {
        if (f.app.HitTest(x, y) == &t) return std::pair{x, y};
      }
    }
    return std::nullopt;
  }

  // Clicks `tile` where it shows; fails the test when no part of it does.
  void ClickTile(int tile, int button = ui::kLeftButton) {
    const auto at = PointOn(tile);
    ASSERT_TRUE(at) << "no part of tile " << tile << " can be clicked";
    f.app.InjectClick(at->first, at->second, button);
  }
  void MoveOverTile(int tile) {
    const auto at = PointOn(tile);
    ASSERT_TRUE(at) << "no part of tile " << tile << " can be reached";
    f.app.InjectMouseMove(at->first, at->second);
  }

  bool Shows(int tile, int state) const {
    const ui::Image& t = m.imgTile[tile];
    return t.GetPicture().SameAs(g.frmClips.clpTileSet.Cell(TagFace(t.Tag) - 1 + 36 * state));
  }
  std::string Note() const { return m.picNote.Tag; }

  // The sound files played so far, by name.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> names;
    for (const auto& s : f.platform.sounds) names.push_back(s.filename().string());
    return names;
  }

  GameFixture f;
  Game& g = *f.game;
  FrmMain& m = g.frmMain;
};
