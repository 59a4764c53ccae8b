// The Agility clock and pause.
#pragma once

struct Game;

// 0 stops, 1 resumes the clock (or the pause) of a running Agility game.
void SetAgilityTimers(Game& g, int mode);

// Each 100 ms of the clock: one tick less, shown on the LED; it stays at 0.
void frmMain_tmrAgility_Timer(Game& g);
// Each second of a pause: the gauge's bar sinks; the tenth ends the pause.
void frmMain_tmrPause_Timer(Game& g);
// A released press on the Pause button: uses a pause when one is left.
void UsePause(Game& g);
