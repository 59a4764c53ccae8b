#include "play/notes.h"

#include <iostream>
#include <string>

#include "core/game.h"
#include "core/game_numbers.h"
#include "core/places.h"

namespace {

// The last `n` characters of text (all of it when shorter).
std::string LastChars(const std::string& text, std::size_t n) {
  return text.size() <= n ? text : text.substr(text.size() - n);
}

int DigitAt(const std::string& s, std::size_t k) {
  const char c = s[k];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

void ShowNote(Game& g, int n) {
  if (n < 0 || n >= kNoteCount) {
    std::cerr << "ShowNote: there is no note " << n << "\n";
    return;
  }
  auto& m = g.frmMain;
  if (n <= kNoteAllUndone) g.play.TransientNote = 1;
  m.imgBlueDigitA.SetVisible(false);
  m.imgBlueDigitB.SetVisible(false);
  // Only these notes leave room for a bonus or word score beside the text.
  const bool bonus = n == kNoteSameFaceBonus || n == kNoteWonBonus || n == kNoteLastWordScored;
  m.lblBonus[0].SetVisible(bonus);
  m.lblBonus[1].SetVisible(bonus);
  m.picNote.SetPicture(g.frmClips.clpNotes.Cell(n));
  m.picNote.Tag = std::to_string(n);
}

bool IsNoteShown(const Game& g, int n) {
  return g.frmMain.picNote.Tag == std::to_string(n);
}

void ShowMovesLeft(Game& g, int count) {
  ShowNote(g, kNoteMovesLeft);
  // Two digits: larger counts show their last two, as the box holds no more.
  const std::string s = LastChars("0" + std::to_string(count < 0 ? 0 : count), 2);
  const int tens = DigitAt(s, 0), units = DigitAt(s, 1);
  auto& m = g.frmMain;
  m.imgBlueDigitB.SetVisible(true);
  m.imgBlueDigitA.SetVisible(tens != 0);
  namespace np = places::note_panel;
  m.imgBlueDigitB.SetLeft(count >= 10 ? np::imgBlueDigitB.left : np::kSingleDigitLeft);
  m.imgBlueDigitA.SetPicture(g.frmClips.clpBlueDigitsA.Cell(tens));
  m.imgBlueDigitB.SetPicture(g.frmClips.clpBlueDigitsB.Cell(units));
}

void ShowLedDigits(Game& g, int& value) {
  if (value < 0) value = 0;
  const std::string s = LastChars("0000" + std::to_string(value), 4);
  const int v = std::stoi(s);
  int cells[4];
  for (int k = 0; k < 4; ++k) cells[k] = DigitAt(s, k) + 1;
  // Leading zeros stay dark; the units digit always shows, so 0 reads "0".
  if (v < 1000) cells[0] = 0;
  if (v < 100) cells[1] = 0;
  if (v < 10) cells[2] = 0;
  for (int k = 0; k < 4; ++k) g.frmMain.imgLED[k].SetPicture(g.frmClips.clpDigits.Cell(cells[k]));
}
