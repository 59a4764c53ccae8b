// Connects the controls of play (buttons, tiles, dialogs) to their handlers.
#pragma once

struct Game;

void WirePlayEvents(Game& g);
// The game panels' buttons, the Agility timers and the image-button press idiom.
void WirePanelEvents(Game& g);
// Start, End, the tiles, the bare board and the end-of-game dialogs.
void WireGameEvents(Game& g);
// Mix, Undo, Pair and Peek.
void WireAidEvents(Game& g);
