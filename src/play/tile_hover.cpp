/*
 * Lights the free tile under the pointer and returns the tile lit before it to normal. HoverTile
 * in the play state remembers which tile is lit from one move to the next. The selected tile and
 * the tiles picked for a Wisdom word keep their own look, because the hover code never sets them
 * to normal. Moving over the bare board clears the hover. A press on the bare board recounts the
 * free pairs unless PeekPending is 1 or a pair hint shows.
 */
#include "play/tile_hover.h"

#include "board/tile_pictures.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "play/free_pairs.h"
#include "play/notes.h"
#include "play/word_line.h"

namespace {

// While an aid waits for its tile, a pair hint shows, the game is over or
// the Agility pause runs, the pointer lights nothing.
bool HoverOff(const Game& g) {
  const auto& p = g.play;
  const auto& m = g.frmMain;
  return (m.tmrPause.Enabled() && g.shell.GameType == kAgility) || p.PushPending == 1 ||
         p.PairHintFace > 0 || p.PeekPending > 0 || IsNoteShown(g, kNoteGameOver);
}

}  // namespace

void frmMain_imgTile_MouseMove(Game& g, int Index, int, int, int, int) {
  auto& p = g.play;
  const int i = Index;
  // Index must name an existing tile in 1..kMaxTiles. While hover is off, or when Index is out of
  // range, nothing changes, not even HoverTile.
  if (HoverOff(g) || i < 1 || i > kMaxTiles || i >= g.frmMain.imgTile.Count()) return;
  const bool wisdom = g.shell.GameType == kWisdom;
  const bool tile_in_word = wisdom && IsWordTile(p, i);
  const bool lit_in_word = wisdom && IsWordTile(p, p.HoverTile);
  const bool lit_selected = p.TileSelected == 1 && p.HoverTile == p.SelectedTile;
  // A blocked tile never lights. The tile lit before goes back to normal unless it is the selected
  // tile or a word tile.
  if (!IsTileFreeNow(g, i)) {
    if (!lit_selected && !lit_in_word) ShowTileState(g, p.HoverTile, kTileNormal);
    return;
  }
  // On the selected tile the selected look stays. Only an older hover elsewhere is cleared, and
  // HoverTile is left unchanged.
  if (p.TileSelected == 1 && p.SelectedTile == i) {
    if (p.HoverTile != i && !lit_in_word) ShowTileState(g, p.HoverTile, kTileNormal);
    return;
  }
  // A word tile keeps its picked look and is not lit, yet it still becomes HoverTile below.
  if (!tile_in_word) ShowTileState(g, i, kTileHover);
  if (p.HoverTile != i && !lit_selected && !lit_in_word) {
    ShowTileState(g, p.HoverTile, kTileNormal);
  }
  p.HoverTile = i;
}

void frmMain_picBoard_MouseMove(Game& g, int, int, int, int) {
  ClearTileHover(g);
}

void frmMain_picBoard_MouseDown(Game& g, int, int, int, int) {
  if (g.play.PeekPending != 1 && g.play.PairHintFace <= 0) CountFreePairs(g);
}
