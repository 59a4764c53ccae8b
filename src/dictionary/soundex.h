// The sound code of a word: up to four digits 1..6 for its consonant groups
// (B F P V = 1, C G J K Q S X Z = 2, D T = 3, L = 4, M N = 5, R = 6), unwritten
// places 0. The first letter is coded like the others; a repeat of the same
// digit is skipped unless a vowel, H, W, Y or any other character came between.
// ROBERT gives 6163, BB 1000, BAB 1100, AEIOU 0. The index builder files every
// word under its code so that sound-alike words can be found.
#pragma once

#include <string_view>

int SoundexCode(std::string_view word);
