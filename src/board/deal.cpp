/*
 * Prepares the tile images for a deal: each image gets a face, its picture and an unplaced tag,
 * TileOrder is reset to the identity and then shuffled over the current layout's tile count, and
 * images are hidden or shown. Every count is capped at the images that exist.
 */
#include "board/deal.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "board/random.h"
#include "board/tile_tag.h"
#include "core/game.h"
#include "core/game_numbers.h"

namespace {

// The same number of exchanges for every layout size.
constexpr int kExchanges = 576;

// The highest tile image that exists, at most `wanted`.
int LastTile(const Game& g, int wanted) {
  // Images are numbered from 0, so Count() - 1 is the highest index that exists.
  return std::min(wanted, g.frmMain.imgTile.Count() - 1);
}

}  // namespace

void InitTileFaces(Game& g) {
  const int last = LastTile(g, kMaxTiles);
  if (last < kMaxTiles) {
    std::cerr << "InitTileFaces: only " << last << " tile images exist\n";
  }
  int face = 0;
  for (int i = 1; i <= kMaxTiles; ++i) {
    // Faces cycle through 1..kFaces: i = 1 gives face 1, and i = kFaces + 1 gives face 1 again.
    face = face % kFaces + 1;
    g.board.TileOrder[i] = i;
    // TileOrder is filled up to kMaxTiles even past the last image, so a shuffle never reads an
    // unset entry.
    if (i > last) continue;
    ui::Image& tile = g.frmMain.imgTile[i];
    tile.SetPicture(g.frmClips.clpTileSet.Cell(face - 1));
    tile.Tag = UnplacedTileTag(face);
  }
}

void ShuffleTiles(Game& g) {
  SeedRandom(g);
  const int n = LayoutTileCount(g.shell.CurLayout);
  if (n == 0) {
    std::cerr << "ShuffleTiles: there is no layout " << g.shell.CurLayout << "; nothing shuffled\n";
    return;
  }
  auto& order = g.board.TileOrder;
  // Both indices stay within 1..n, so entries above n keep their identity order.
  for (int k = 0; k < kExchanges; ++k) {
    const int a = RandomBetween(g, 1, n);
    const int b = RandomBetween(g, 1, n);
    std::swap(order[a], order[b]);
  }
}

void ShowDealtTiles(Game& g) {
  const int last = LastTile(g, LayoutTileCount(g.shell.CurLayout));
  for (int i = 1; i <= last; ++i) g.frmMain.imgTile[i].SetVisible(true);
}

void HideAllTiles(Game& g) {
  const int last = LastTile(g, kMaxTiles);
  for (int i = 0; i <= last; ++i) g.frmMain.imgTile[i].SetVisible(false);
}
