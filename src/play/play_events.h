// Connects the controls of play (buttons, tiles, dialogs) to their handlers.
#pragma once

struct Game;

void WirePlayEvents(Game& g);
