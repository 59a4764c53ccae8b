/*
 * Handles the Wisdom word line. Accept checks the caption of lblWord with DictionaryCommand and
 * against the two blocked words. A refused word turns the caption red, tags it NOTACCEPTED and
 * releases the picked tiles; an accepted word has its tiles removed and is scored. WordTiles holds
 * the count of picked tiles at index 0 and their tile numbers from index 1. After a take, the
 * number of tiles left decides what happens: one or two end the game, none clears the board with a
 * random bonus, three or more show the word's points. The letter Undo drops the last letter and
 * releases its tile.
 */
#include "play/wisdom_words.h"

#include <algorithm>
#include <string>

#include "board/layout_catalogue.h"
#include "board/random.h"
#include "board/tile_pictures.h"
#include "board/tile_tag.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/image_button.h"
#include "core/sound_effects.h"
#include "dictionary/dictionary_command.h"
#include "play/end_of_game.h"
#include "play/game_panel.h"
#include "play/notes.h"
#include "play/push.h"
#include "play/word_line.h"
#include "shell/screen_events.h"

namespace {

constexpr int kMinimumLetters = 3, kLongestScored = 9;
constexpr int kCheckWord = 2;
constexpr ui::Argb kSilver = ui::Rgb(192, 192, 192), kRed = ui::Rgb(255, 0, 0);

// The clamp keeps every loop over the picks inside the array, even when index 0 holds a damaged
// count.
int PickedCount(const PlayState& p) {
  return std::clamp(p.WordTiles[0], 0, int(p.WordTiles.size()) - 1);
}

// The red caption and its tag stay until ClearWordLine runs, called from a note click or from the
// letter Undo.
void RefuseWord(Game& g) {
  auto& m = g.frmMain;
  auto& p = g.play;
  m.lblWord.SetForeColor(kRed);
  m.lblWord.Tag = kWordNotAccepted;
  for (int k = 1; k <= PickedCount(p); ++k)
    ShowTileState(g, p.WordTiles[std::size_t(k)], kTileNormal);
  p.WordTiles.fill(0);
  ShowNote(g, kNoteNotAccepted);
  p.TransientNote = 1;
}

// Takes the word's tiles off the board one after the other and scores it.
void TakeWord(Game& g, int length) {
  auto& p = g.play;
  auto& m = g.frmMain;
  // The board count drops by the number of characters in the caption, not by the number of picked
  // tiles.
  g.board.TilesOnBoard -= length;
  // A 12-letter word scores word_score[9], the same as a 9-letter one.
  const int points = WisdomWordPoints(g.shell.WordScore, length);
  p.LastWordScore = points;
  p.Score += points;
  SetLabelPair(g.frmMain.lblScore, std::to_string(g.play.Score));
  m.lblWord.SetCaption("");
  // A copy: a press let through while the tiles vanish must not change the list.
  const auto picked = p.WordTiles;
  const int count = std::clamp(picked[0], 0, int(picked.size()) - 1);
  for (int k = 1; k <= count; ++k) {
    const int tile = picked[std::size_t(k)];
    // A tile number with no control behind it is skipped.
    if (tile < 1 || tile > kMaxTiles || tile >= m.imgTile.Count()) continue;
    m.imgTile[tile].SetVisible(false);
    const std::string& tag = m.imgTile[tile].Tag;
    const int x = TagColumn(tag), y = TagRow(tag), z = TagLayer(tag);
    // The tile's tag gives its grid position. A position outside the grid is left alone, but the
    // tile stays hidden.
    if (BoardGridArray::InRange(x, y, z)) g.board.BoardGrid(x, y, z) = 0;
    p.TileSelected = 0;
    // DoEvents lets each tile vanish in turn, which is why the loop runs over a copy of the picks.
    g.app.DoEvents();
  }
  PlaySoundEffect(g, "pair");
  p.WordTiles.fill(0);
}

// With one or two tiles left no word of three letters can be formed, so the game ends here.
void GameOver(Game& g) {
  auto& m = g.frmMain;
  DisableGameButtons(g, 0);
  m.picBlack.SetVisible(true);
  m.picBlack.ZOrder();
  g.play.GameInProgress = 0;
  ShowNote(g, kNoteGameOver);
  m.picNoMoves.SetVisible(true);
}

void ClearedBoard(Game& g) {
  auto& p = g.play;
  // Greyed while the game still counts as running, so that End is greyed
  // too and cannot be pressed behind the box that opens next.
  DisableGameButtons(g, 0);
  p.GameInProgress = 0;
  DisableGameButtons(g, 0);
  // The bonus range depends on the group of the current layout; the draw function picks the value
  // within it.
  const int bonus = WisdomEndBonus(GetLayoutGroup(g.shell.CurLayout),
                                   [&g](int lo, int hi) { return RandomBetween(g, lo, hi); });
  p.Score += bonus;
  SetLabelPair(g.frmMain.lblScore, std::to_string(g.play.Score));
  SetLabelPair(g.frmMain.lblBonus, std::to_string(bonus));
  ShowNote(g, kNoteWonBonus);
  CloseClearedBoard(g);
}

}  // namespace

// Only indexes 3..9 of word_score are read. For example, length 4 gives word_score[4].
int WisdomWordPoints(const std::array<int, 10>& word_score, int length) {
  if (length < kMinimumLetters) return 0;
  return word_score[std::size_t(std::min(length, kLongestScored))];
}

// Group 0 draws 10..20, groups 1..5 draw 25..35, groups 6..8 draw 40..50, and any other value,
// negative included, draws 55..65.
int WisdomEndBonus(int group, const std::function<int(int lo, int hi)>& draw) {
  if (group == 0) return draw(10, 20);
  if (group >= 1 && group <= 5) return draw(25, 35);
  if (group >= 6 && group <= 8) return draw(40, 50);
  return draw(55, 65);
}

bool WisdomWordAccepted(int verdict, const std::string& word, const std::string& blocked1,
                        const std::string& blocked2) {
  // The comparison with the blocked words is exact and case-sensitive.
  return verdict != 0 && word != blocked1 && word != blocked2;
}

void AcceptWord(Game& g) {
  std::string word = g.frmMain.lblWord.Caption();
  const int length = int(word.size());
  if (length < kMinimumLetters) {
    ShowNote(g, kNoteTooShort);
    g.play.TransientNote = 1;
    return;
  }
  const std::string checked = word;
  // The verdict goes in as kCheckWord and carries the result back. checked keeps the caption as it
  // was before the call.
  int verdict = kCheckWord;
  DictionaryCommand(g, word, verdict);
  if (!WisdomWordAccepted(verdict, checked, g.shell.BlockedWord[1], g.shell.BlockedWord[2])) {
    RefuseWord(g);
    return;
  }
  TakeWord(g, length);
  const int left = g.board.TilesOnBoard;
  // For example, 2 tiles left ends the game, 5 tiles left shows the word's points, and 0 tiles
  // left clears the board.
  if (left == 1 || left == 2) {
    GameOver(g);
  } else if (left >= 3) {
    ShowLastWordScore(g);
  } else {
    ClearedBoard(g);
  }
}

void UndoWisdomLetter(Game& g) {
  auto& word = g.frmMain.lblWord;
  auto& p = g.play;
  // A refused word has already released its tiles, so Undo clears the whole line instead of one
  // letter.
  if (word.Tag == kWordNotAccepted) {
    ClearWordLine(g);
    return;
  }
  std::string text = word.Caption();
  if (text.empty()) return;
  const int count = PickedCount(p);
  // With count 3, tile WordTiles[3] turns normal, is removed from the list, and the count becomes
  // 2. With count 0 only the letter goes.
  if (count > 0) {
    ShowTileState(g, p.WordTiles[std::size_t(count)], kTileNormal);
    p.WordTiles[std::size_t(count)] = 0;
    p.WordTiles[0] = count - 1;
  }
  text.pop_back();
  word.SetCaption(text);
}

void frmMain_picNote_Click(Game& g) {
  // The note panel's Tag holds the shown note's number as text.
  if (g.frmMain.picNote.Tag == std::to_string(kNoteNotAccepted)) ClearWordLine(g);
}

void WireWisdomEvents(Game& g) {
  auto& m = g.frmMain;
  WireImageButton(g, m.imgAcceptWord, [&g] { AcceptWord(g); });
  WireImageButton(g, m.imgUndoWisdom, [&g] { UndoWisdomLetter(g); });
  WirePushButton(g);
  m.picNote.Click = [&g] { frmMain_picNote_Click(g); };
}
