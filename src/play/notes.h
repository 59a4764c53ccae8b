// The note panel and the Agility LED.
#pragma once

struct Game;

void ShowNote(Game& g, int n);
// A negative value is shown and stored back as 0.
void ShowLedDigits(Game& g, int& value);
