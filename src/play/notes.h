// The note panel and the Agility LED.
#pragma once

struct Game;

// Shows note n (0..12) of the note strip; notes 0..2 set TransientNote.
void ShowNote(Game& g, int n);
// Whether note n is the one the note panel shows.
bool IsNoteShown(const Game& g, int n);
// Note 6 with the two blue digits of the moves-left count beside it.
void ShowMovesLeft(Game& g, int count);
// A negative value is shown and stored back as 0.
void ShowLedDigits(Game& g, int& value);
