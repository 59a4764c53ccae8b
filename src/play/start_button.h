// The Start button: deals a game and starts it.
#pragma once

struct Game;

// The release of Start: a new game is dealt and shown, its free pairs
// counted, and in Agility the clock starts to run down.
void StartGame(Game& g);
