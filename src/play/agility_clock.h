// The Agility clock and pause.
#pragma once

struct Game;

// 0 stops, 1 resumes the clock (or the pause) of a running Agility game.
void SetAgilityTimers(Game& g, int mode);
