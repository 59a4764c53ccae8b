/*
 * Takes back the last removed pair using entry MoveCount of the parallel undo arrays, which hold a
 * tile number and its x, y, z for each of the two tiles. Both grid cells are marked and both tiles
 * shown again. MoveCount and TilesOnBoard step back together, so the counts match the restored
 * board. UndoLeft limits the uses; the selection is dropped and the free pairs are recounted so
 * the hints reflect the restored tiles.
 */
#include "play/undo.h"

#include <iostream>

#include "board/tile_pictures.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/image_button.h"
#include "core/sound_effects.h"
#include "play/free_pairs.h"
#include "play/game_panel.h"
#include "play/notes.h"

namespace {

// Shows a removed tile again and marks its cell; it still has the picture it
// showed when it was taken.
void PutBack(Game& g, int tile, int x, int y, int z) {
  // The cell is marked before the tile number is checked, so a record naming a missing tile still
  // restores its grid cell.
  g.board.BoardGrid(x, y, z) = 1;
  if (tile < 1 || tile > kMaxTiles || tile >= g.frmMain.imgTile.Count()) {
    std::cerr << "Undo: the record names tile " << tile << ", which does not exist\n";
    return;
  }
  g.frmMain.imgTile[tile].SetVisible(true);
}

}  // namespace

void UndoLastPair(Game& g) {
  auto& p = g.play;
  if (p.UndoLeft == 0) return;
  if (p.MoveCount == 0) {
    ShowNote(g, kNoteAllUndone);
    p.TransientNote = 1;
    return;
  }
  const int m = p.MoveCount;
  // Entry 0 is never used. m must index inside the arrays, otherwise nothing changes and no use is
  // spent.
  if (m < 1 || m >= int(p.UndoTileA.size())) {
    std::cerr << "Undo: the record has no entry " << m << "; nothing taken back\n";
    return;
  }
  if (p.PairHintFace > 0) ClearPairHint(g);
  // A use is spent only after every check has passed.
  p.UndoLeft -= 1;
  UpdateAidLights(g);
  PlaySoundEffect(g, "undo");
  // A same-face run never reaches across an Undo.
  for (int k = 1; k <= 4; ++k) p.FaceHistory[std::size_t(k)] = 0;
  const auto e = std::size_t(m);
  PutBack(g, p.UndoTileA[e], p.UndoAX[e], p.UndoAY[e], p.UndoAZ[e]);
  PutBack(g, p.UndoTileB[e], p.UndoBX[e], p.UndoBY[e], p.UndoBZ[e]);
  p.MoveCount -= 1;
  g.board.TilesOnBoard += 2;
  // Any selected tile is returned to normal and the selection is dropped before the recount.
  ShowTileState(g, p.SelectedTile, kTileNormal);
  p.TileSelected = 0;
  CountFreePairs(g);
  RefreshGameButtons(g);
}

void WireUndoButton(Game& g) {
  WireImageButton(g, g.frmMain.imgUndo, [&g] { UndoLastPair(g); });
}
