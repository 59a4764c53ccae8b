// A started game on a chosen layout with the aids at hand: the tiles, their
// faces and pictures as the player sees them, and presses that go through the
// real hit-testing.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/random.h"
#include "board/tile_tag.h"
#include "play/free_pairs.h"
#include "play/game_panel.h"
#include "support/game_fixture.h"

class AidsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    f.StartUp();
    ASSERT_TRUE(m.Visible()) << "the main window did not open";
    FixRandomSeed(g, 20261214);
    g.shell.SoundFX = 1;
  }

  // Deals `layout` in `game_type` with the Start button.
  void Deal(int game_type, int layout) {
    g.shell.GameType = game_type;
    g.shell.CurLayout = layout;
    g.shell.RandomLayoutOpt = 0;
    ShowGamePanel(g);
    Press(m.imgbutStart);
    ASSERT_EQ(g.play.GameInProgress, 1) << "Start dealt no game";
    ASSERT_GT(g.board.TilesOnBoard, 0);
  }

  // A left press and release in the middle of a control, which must take it.
  void Press(const ui::Control& c) {
    ASSERT_EQ(Hit(c), &c) << c.Name << " is covered";
    f.ClickOn(c);
  }
  void PressTile(int t) { Press(m.imgTile[t]); }
  const ui::Control* Hit(const ui::Control& c) const {
    return f.app.HitTest(c.ScreenLeft() + c.Width() / 2, c.ScreenTop() + c.Height() / 2);
  }

  int Face(int t) const { return TagFace(m.imgTile[t].Tag); }
  std::vector<int> BoardTiles() const {
    std::vector<int> on;
    for (int t = 1; t <= 288; ++t) {
      if (m.imgTile[t].Visible()) on.push_back(t);
    }
    return on;
  }
  std::map<int, int> FaceCounts() const {
    std::map<int, int> n;
    for (int t : BoardTiles()) ++n[Face(t)];
    return n;
  }
  // The picture of tile t's own face in `state` (0 normal, 1 hover, 2 selected).
  bool Shows(int t, int state) const {
    return m.imgTile[t].GetPicture().SameAs(g.frmClips.clpTileSet.Cell(Face(t) - 1 + 36 * state));
  }
  // The tiles on the board whose middle a press reaches (not covered by another).
  std::vector<int> PressableTiles() const {
    std::vector<int> tiles;
    for (int t : BoardTiles()) {
      if (Hit(m.imgTile[t]) == &m.imgTile[t]) tiles.push_back(t);
    }
    return tiles;
  }
  // The first free pair of the board as the last count found it.
  std::pair<int, int> AFreePair() {
    CountFreePairs(g);
    EXPECT_GT(g.play.FreePairCount, 0) << "no free pair on the board";
    return {g.play.FreePairA[1], g.play.FreePairB[1]};
  }
  void RemovePair(std::pair<int, int> pair) {
    PressTile(pair.first);
    PressTile(pair.second);
    ASSERT_FALSE(m.imgTile[pair.first].Visible()) << "the pair was not removed";
  }
  int SoundsOf(int file) const {
    const std::string name =
        std::string("kqdata") + (file < 10 ? "0" : "") + std::to_string(file) + ".DAT";
    int n = 0;
    for (const auto& s : f.platform.sounds) n += s.filename() == name;
    return n;
  }
  static constexpr int kMixSound = 1, kPeekSound = 4, kUndoSound = 9;

  bool Lit(const ui::Image& light) const {
    return light.GetPicture().SameAs(g.frmClips.imgGreenLight[1]);
  }
  std::string Note() const { return m.picNote.Tag; }

  GameFixture f;
  Game& g = *f.game;
  FrmMain& m = g.frmMain;
};
