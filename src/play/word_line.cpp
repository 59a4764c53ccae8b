/*
 * Shared helpers for the Wisdom word line: they show the last word's points, clear a refused word,
 * and test whether a tile is among the picks in WordTiles, which keeps the count at index 0 and
 * the tiles from index 1.
 */
#include "play/word_line.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/game_numbers.h"
#include "play/notes.h"

namespace {}  // namespace

void ShowLastWordScore(Game& g) {
  auto& m = g.frmMain;
  ShowNote(g, kNoteLastWordScored);
  SetLabelPair(m.lblBonus, " " + std::to_string(g.play.LastWordScore));
}

void ClearWordLine(Game& g) {
  auto& word = g.frmMain.lblWord;
  word.Tag.clear();
  word.SetCaption("");
  word.SetForeColor(ui::Rgb(192, 192, 192));
  ShowLastWordScore(g);
}

bool IsWordTile(const PlayState& p, int tile) {
  // The clamp keeps a damaged count from reading past the array. With a count of 0, no tile
  // matches.
  const int count = std::clamp(p.WordTiles[0], 0, int(p.WordTiles.size()) - 1);
  for (int k = 1; k <= count; ++k) {
    if (p.WordTiles[std::size_t(k)] == tile) return true;
  }
  return false;
}
