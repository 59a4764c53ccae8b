// Stand-ins for the game panel and the Agility clock while they are being written.
#include "play/agility_clock.h"
#include "play/game_panel.h"
#include "play/play_events.h"
#include "shell/game.h"

void ShowGamePanel(Game&) {}
void DisableGameButtons(Game&, int) {}
void SetAgilityTimers(Game&, int) {}
void WirePanelEvents(Game&) {}
