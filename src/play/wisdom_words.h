// The Wisdom word line: Accept, the letter Undo, the note-panel click and the
// ends of a Wisdom game.
#pragma once

#include <array>
#include <functional>
#include <string>

struct Game;

// Points of a word of `length` letters; every word above 9 letters scores as 9,
// and a word under 3 letters scores nothing.
int WisdomWordPoints(const std::array<int, 10>& word_score, int length);
// The end bonus of a cleared Wisdom board of layout group 0..9 (any may end in 0).
int WisdomEndBonus(int group, const std::function<int(int lo, int hi)>& draw);
// A word the check found (`verdict` not 0) that is none of the blocked words.
bool WisdomWordAccepted(int verdict, const std::string& word, const std::string& blocked1,
                        const std::string& blocked2);

// The releases of the Wisdom panel's Accept and Undo.
void AcceptWord(Game& g);
void UndoWisdomLetter(Game& g);
// A click on the note panel takes a refused word off the line.
void frmMain_picNote_Click(Game& g);
