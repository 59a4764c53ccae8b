// The new-high-score box and its name box.
#include <string>

#include "board/deal.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/sound_effects.h"
#include "play/end_of_game.h"
#include "play/notes.h"
#include "records/field_codec.h"
#include "records/high_scores.h"
#include "records/history.h"
#include "records/scores_screen.h"

namespace {

constexpr int kTopTen = 3;
constexpr int kEnter = 13, kBackspace = 8;

}  // namespace

bool IsNameCharacter(int code) {
  if (code < 0x20 || code > 0xFF || code == 0x7F) return false;
  // The bytes Windows-1252 leaves without a character.
  return code != 0x81 && code != 0x8D && code != 0x8F && code != 0x90 && code != 0x9D;
}

void OpenNewHighBox(Game& g) {
  auto& m = g.frmMain;
  m.picNewHigh.SetVisible(true);
  m.txtName.SetFocus();
  PlaySoundEffect(g, "RANK");
}

void frmMain_txtName_Change(Game& g) {
  // Spaces count as text here; OK itself refuses a blank name.
  g.frmMain.imgNewHighOKDIS.SetVisible(g.frmMain.txtName.Text().empty());
}

void frmMain_txtName_KeyPress(Game& g, int& KeyAscii) {
  if (KeyAscii == kEnter) {
    if (TrimSpaces(g.frmMain.txtName.Text()).empty()) return;
    KeyAscii = 0;
    g.play.NameByEnter = 1;
    NewHighOK(g);
    return;
  }
  if (KeyAscii != kBackspace && !IsNameCharacter(KeyAscii)) KeyAscii = 0;
}

void NewHighOK(Game& g) {
  auto& m = g.frmMain;
  auto& p = g.play;
  // A second release or a held Enter finds the box closed: the game is entered once.
  if (!m.picNewHigh.Visible()) {
    p.NameByEnter = 0;
    return;
  }
  const std::string name = LowerCp1252(TrimSpaces(m.txtName.Text()));
  if (name.empty()) {
    p.NameByEnter = 0;
    return;
  }
  p.PlayerName = name;
  m.picNewHigh.SetVisible(false);
  AddHistoryEntry(g, kTopTen, p.PlayerName, std::to_string(g.records.NewHighRank),
                  g.shell.CurLayout, p.Score);
  InsertHighScore(g, p.PlayerName);
  p.NameByEnter = 0;
  // The scores screen opens on the game's table with the new row marked.
  OpenScoresScreen(g);
  g.app.DoEvents();
  m.picBlack.SetVisible(false);
  g.app.DoEvents();
  SaveScoresFile(g);
  HideAllTiles(g);
  ShowNote(g, kNoteClickStart);
  ResetForNextGame(g);
}
