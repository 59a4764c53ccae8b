/*
 * Draws tiles as normal, hover or selected by giving each image a cell of the tile-set strip, and
 * takes hover and Pair-hint highlights back off. The face always comes from the tile's tag, not
 * from its image index. ClearTileHover and ClearPairHint read PlayState to decide which tiles go
 * back to normal.
 */
#include "board/tile_pictures.h"

#include <algorithm>
#include <iostream>

#include "board/tile_tag.h"
#include "core/game.h"
#include "core/game_numbers.h"

namespace {

// WordTiles[0] holds how many word tiles follow at 1..count. That count is clamped to the array
// size, so a count that is too large cannot read past the end.
bool InWord(const PlayState& p, int tile) {
  const int count = std::min(p.WordTiles[0], static_cast<int>(p.WordTiles.size()) - 1);
  for (int k = 1; k <= count; ++k) {
    if (p.WordTiles[k] == tile) return true;
  }
  return false;
}

}  // namespace

void ShowTileState(Game& g, int tile, int state) {
  if (tile == 0) return;
  if (state < kTileNormal || state > kTileSelected) return;
  if (tile < 0 || tile >= g.frmMain.imgTile.Count()) {
    std::cerr << "ShowTileState: there is no tile " << tile << "\n";
    return;
  }
  ui::Image& image = g.frmMain.imgTile[tile];
  const int face = TagFace(image.Tag);
  if (face < 1 || face > kFaces) {
    std::cerr << "ShowTileState: tile " << tile << " has the tag \"" << image.Tag
              << "\", whose face is not 1..36; not drawn\n";
    return;
  }
  // The strip holds kFaces cells per state, one row after another. For example, face 5 in hover
  // state (1) gives cell 4 + 36 = 40.
  image.SetPicture(g.frmClips.clpTileSet.Cell(face - 1 + kFaces * state));
}

void ClearTileHover(Game& g) {
  const PlayState& p = g.play;
  if (p.TileSelected == 1 && p.HoverTile == p.SelectedTile) return;
  if (g.shell.GameType == kWisdom && InWord(p, p.HoverTile)) return;
  // While PairHintFace is nonzero, the hovered tile keeps its picture; ClearPairHint redraws the
  // hinted tiles later.
  if (p.PairHintFace == 0) ShowTileState(g, p.HoverTile, kTileNormal);
}

void ClearPairHint(Game& g) {
  const int hinted = g.play.PairHintFace;
  auto& tiles = g.frmMain.imgTile;
  // The loop stops at both the end of imgTile and tile 288. Only visible tiles whose tag face
  // equals the hinted face are redrawn.
  for (int i = 1; i < tiles.Count() && i <= kMaxTiles; ++i) {
    if (tiles[i].Visible() && TagFace(tiles[i].Tag) == hinted) ShowTileState(g, i, kTileNormal);
  }
  g.play.PairHintFace = 0;
}
