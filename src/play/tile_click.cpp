// A press on a tile: the order of tests that decide what it does, the
// selection of the first tile, the removal of a matching pair and the end of
// a game that a removal brings.
#include "play/tile_click.h"

#include <charconv>
#include <string>

#include "board/tile_pictures.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/sound_effects.h"
#include "play/agility_clock.h"
#include "play/aids.h"
#include "play/end_of_game.h"
#include "play/free_pairs.h"
#include "play/game_panel.h"
#include "play/notes.h"
#include "play/pair_peek.h"
#include "play/scoring.h"
#include "play/word_line.h"

namespace {

void Refuse(Game& g, int note) {
  ShowNote(g, note);
  g.play.TransientNote = 1;
}

// The tile the Peek window shows, 0 for none.
int PeekedTile(const Game& g) {
  const std::string& tag = g.frmMain.imgPeekTile.Tag;
  int tile = 0;
  std::from_chars(tag.data(), tag.data() + tag.size(), tile);
  return tile;
}

void ClearCell(Game& g, const TileSpot& t) {
  if (BoardGridArray::InRange(t.x, t.y, t.z)) g.board.BoardGrid(t.x, t.y, t.z) = 0;
}

// Wisdom: a free tile's letter goes onto the word line; the tile stays.
void PickLetter(Game& g, int tile, int face) {
  auto& p = g.play;
  auto& words = p.WordTiles;
  if (words[0] >= int(words.size()) - 1) return;  // the line holds no more letters
  ShowTileState(g, tile, kTileSelected);
  words[0] += 1;
  words[std::size_t(words[0])] = tile;
  const auto& letters = g.shell.LetterOfFace;
  const std::string letter =
      face >= 1 && face < int(letters.size()) ? letters[std::size_t(face)] : std::string();
  g.frmMain.lblWord.SetCaption(g.frmMain.lblWord.Caption() + letter);
}

// Takes tile `a` (pressed) and the selected tile off the board, with an undo
// entry, and scores the pair in Finesse.
void RemovePair(Game& g, int a, const TileSpot& at) {
  auto& p = g.play;
  auto& m = g.frmMain;
  const int b = p.SelectedTile;
  // A board holds at most 144 pairs; the record never runs past its end.
  if (p.MoveCount >= int(p.UndoTileA.size()) - 1) p.MoveCount = int(p.UndoTileA.size()) - 2;
  const int move = ++p.MoveCount;
  p.UndoTileA[move] = a;
  p.UndoAX[move] = at.x;
  p.UndoAY[move] = at.y;
  p.UndoAZ[move] = at.z;
  PlaySoundEffect(g, "Pair");
  if (m.picPeek.Visible()) {
    const int peeked = PeekedTile(g);
    if (peeked == a || peeked == b) m.picPeek.SetVisible(false);
  }
  m.imgTile[a].SetVisible(false);
  ShowTileState(g, b, kTileNormal);
  m.imgTile[b].SetVisible(false);
  ClearCell(g, at);
  const TileSpot bt = ReadTileSpot(m.imgTile[b].Tag);
  p.UndoTileB[move] = b;
  p.UndoBX[move] = bt.x;
  p.UndoBY[move] = bt.y;
  p.UndoBZ[move] = bt.z;
  ClearCell(g, bt);
  p.TileSelected = 0;
  g.board.TilesOnBoard -= 2;
  CountFreePairs(g);
  if (g.shell.GameType != kFinesse) return;
  const int bonus = ComboBonus(g, bt.face);
  if (bonus > 0) {
    SetLabelPair(g.frmMain.lblBonus, "+" + std::to_string(bonus));
    ShowNote(g, kNoteSameFaceBonus);
  }
  p.Score += 2 + bonus;
  SetLabelPair(g.frmMain.lblScore, std::to_string(g.play.Score));
}

void ClearedBoard(Game& g) {
  auto& p = g.play;
  const int type = g.shell.GameType;
  if (type == kAgility) {
    SetAgilityTimers(g, 0);
    p.Score = p.AgilityClock;
    ShowNote(g, kNoteWon);
  }
  // Greyed while the game still counts as running, so that End is greyed
  // too and cannot be pressed behind the box that opens next.
  DisableGameButtons(g, 0);
  p.GameInProgress = 0;
  DisableGameButtons(g, 0);
  if (type == kFinesse) {
    const int bonus = DrawFinesseEndBonus(g);
    p.Score += bonus;
    SetLabelPair(g.frmMain.lblScore, std::to_string(g.play.Score));
    SetLabelPair(g.frmMain.lblBonus, std::to_string(bonus));
    ShowNote(g, kNoteWonBonus);
  }
  CloseClearedBoard(g);
}

void CheckEndOfGame(Game& g) {
  if (g.play.FreePairCount == 0 && g.board.TilesOnBoard > 0) OpenNoMovesBox(g);
  if (g.board.TilesOnBoard <= 0) ClearedBoard(g);
}

}  // namespace

void frmMain_imgTile_MouseDown(Game& g, int Index, int, int, int, int) {
  auto& p = g.play;
  auto& m = g.frmMain;
  const int type = g.shell.GameType;
  const int i = Index;
  if (i < 1 || i > kMaxTiles || i >= m.imgTile.Count()) return;
  if (m.lblWord.Tag == kWordNotAccepted) ClearWordLine(g);
  if (type == kWisdom && IsWordTile(p, i)) return;
  if (m.tmrPause.Enabled() && type == kAgility) return;
  if (IsNoteShown(g, kNoteGameOver)) return;  // game over: the board is only there to be seen
  // An armed aid takes this press, whatever the tile.
  if (p.PeekPending == 1) return PeekAction(g, i);
  if (p.PairHintFace == kPairArmed) return PairAction(g, i);
  if (p.PushPending == 1) return PushAction(g, i);
  if (p.PairHintFace > 0) ClearPairHint(g);
  if (p.TransientNote == 1) {
    if (type == kWisdom) {
      ShowLastWordScore(g);
    } else {
      CountFreePairs(g);
    }
  }
  // A selected tile can always be let go, even when it has become blocked.
  if (p.TileSelected == 1 && p.SelectedTile == i) {
    ShowTileState(g, i, kTileNormal);
    p.TileSelected = 0;
    return;
  }
  const TileSpot t = ReadTileSpot(m.imgTile[i].Tag);
  const bool free = IsSpotFree(g.board.BoardGrid, t);
  if (!free) return Refuse(g, kNoteBlocked);
  if (type == kWisdom) return PickLetter(g, i, t.face);
  if (p.TileSelected == 0) {
    ShowTileState(g, i, kTileSelected);
    p.TileSelected = 1;
    p.SelectedTile = i;
    p.SelectedFace = t.face;
    return;
  }
  if (t.face != p.SelectedFace) return Refuse(g, kNotePairMismatch);
  RemovePair(g, i, t);
  CheckEndOfGame(g);
}
