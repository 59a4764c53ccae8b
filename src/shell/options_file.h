// The options file: the settings and the screens' remembered choices.
#pragma once

struct Game;

void LoadOptionsFile(Game& g);
void SaveOptionsFile(Game& g);
