#include "play/mix.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "board/random.h"
#include "board/tile_pictures.h"
#include "board/tile_tag.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/image_button.h"
#include "core/sound_effects.h"
#include "play/end_of_game.h"
#include "play/free_pairs.h"
#include "play/game_panel.h"

namespace {

// The tiles on the board, in ascending order, into list[1..]; returns their count.
int CollectBoardTiles(Game& g, std::array<int, kMaxTiles + 1>& list) {
  list.fill(0);
  auto& tiles = g.frmMain.imgTile;
  int n = 0;
  for (int t = 1; t <= kMaxTiles && t < tiles.Count(); ++t) {
    if (tiles[t].Visible()) list[std::size_t(++n)] = t;
  }
  return n;
}

// Drops the Wisdom word being built: its letters look normal again.
void DropWisdomWord(Game& g) {
  auto& word = g.play.WordTiles;
  const int count = std::min(word[0], int(word.size()) - 1);
  for (int k = 1; k <= count; ++k) ShowTileState(g, word[std::size_t(k)], kTileNormal);
  g.frmMain.lblWord.SetCaption("");
  word.fill(0);
}

// Exchanges the faces of two tiles: the first two characters of their tags and
// the pictures they show right now (normal, or hover for the tile last lit).
void SwapFaces(Game& g, int a, int b) {
  ui::Image& ta = g.frmMain.imgTile[a];
  ui::Image& tb = g.frmMain.imgTile[b];
  const int face_a = TagFace(ta.Tag);
  WriteTagFace(ta.Tag, TagFace(tb.Tag));
  WriteTagFace(tb.Tag, face_a);
  ui::Picture held = ta.GetPicture();
  ta.SetPicture(tb.GetPicture());
  tb.SetPicture(std::move(held));
}

}  // namespace

void MixTiles(Game& g) {
  auto& p = g.play;
  auto& m = g.frmMain;
  SeedRandom(g);
  if (p.MixLeft == 0) return;
  std::array<int, kMaxTiles + 1> MixTileList{};
  const int n = CollectBoardTiles(g, MixTileList);
  // A Mix needs two tiles to trade faces: a lone tile would never find a partner.
  if (n < 2) return;

  if (g.shell.GameType == kWisdom) DropWisdomWord(g);
  m.picPeek.SetVisible(false);
  if (p.PairHintFace > 0) ClearPairHint(g);
  p.MixLeft -= 1;
  UpdateAidLights(g);
  const int hinted = std::min(p.PairHintTiles[0], int(p.PairHintTiles.size()) - 1);
  if (hinted > 0) {
    for (int k = 1; k <= hinted; ++k) {
      ShowTileState(g, p.PairHintTiles[std::size_t(k)], kTileNormal);
    }
    p.PairHintTiles.fill(0);
  }
  ShowTileState(g, p.SelectedTile, kTileNormal);
  p.TileSelected = 0;
  // The swaps carry each tile's picture to another place: a lit tile would
  // hand its hover picture to whatever tile takes its face, blocked or not.
  ShowTileState(g, p.HoverTile, kTileNormal);

  // Each place trades with a random other place, in order: not a uniform
  // shuffle, but every tile has a chance to move.
  for (int pos = 1; pos <= n; ++pos) {
    int q = RandomBetween(g, 1, n);
    while (q == pos) q = RandomBetween(g, 1, n);
    SwapFaces(g, MixTileList[std::size_t(pos)], MixTileList[std::size_t(q)]);
  }

  CountFreePairs(g);
  RefreshGameButtons(g);
  if (p.FreePairCount == 0 && g.shell.GameType != kWisdom) OpenNoMovesBox(g);
  PlaySoundEffect(g, "MIX");
}

void WireMixButtons(Game& g) {
  auto& m = g.frmMain;
  for (ui::Image* button : {&m.imgMixFinesse, &m.imgMixAgility, &m.imgMixWisdom}) {
    WireImageButton(g, *button, [&g] { MixTiles(g); });
  }
}
