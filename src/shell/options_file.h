// The options file: the settings and the screens' remembered choices.
#pragma once

struct Game;

// Reads tovrek10-cnf (created empty when missing) into the settings and
// choices; values outside their ranges read as 0, for the start-up defaults.
void LoadOptionsFile(Game& g);
// Writes the 492 bytes. False, with a message, when the file could not be written.
bool SaveOptionsFile(Game& g);
