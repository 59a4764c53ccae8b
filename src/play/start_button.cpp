/*
 * Handles the Start release. It clears ResetStartButtons so that NewGame deals, then shows the
 * tiles, counts free pairs, refreshes the buttons and sets the clock.
 */
#include "play/start_button.h"

#include "board/deal.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "dictionary/dictionary_command.h"
#include "play/free_pairs.h"
#include "play/game_panel.h"
#include "play/new_game.h"
#include "play/notes.h"

void StartGame(Game& g) {
  auto& p = g.play;
  p.ResetStartButtons = 0;  // Start always deals
  NewGame(g);
  ShowDealtTiles(g);
  CountFreePairs(g);
  RefreshGameButtons(g);
  p.AgilityClock = kStartClock;
  ShowLedDigits(g, p.AgilityClock);
  p.GameInProgress = 1;
  // Only Agility runs the clock timer.
  if (g.shell.GameType == kAgility) g.frmMain.tmrAgility.SetEnabled(true);
  if (g.shell.GameType == kWisdom) TellWordIndexTrouble(g);
}
