// Small constant tables built once at start-up and only read afterwards: the
// Wisdom letters and word points, the refused words, the month names, the
// profile graph's colours and the rank points. Element 0 carries nothing
// unless a comment says otherwise.
#pragma once

#include <array>
#include <string>

#include "ui/picture.h"

struct StartupTables {
  std::array<std::string, 37> LetterOfFace{};  // faces 1..36
  std::array<int, 37> NextLetterFace{};        // the face (1..26) of the next letter, Z to A
  std::array<int, 10> WordScore{};             // points by word length 3..9 (9: 9 or more)
  std::array<std::string, 101> BlockedWord{};  // 1 and 2: words the Wisdom check refuses
  std::array<std::string, 13> MonthName{};     // 1 "Jan" .. 12 "Dec"
  std::array<ui::Argb, 11> PlayerColour{};     // graph rows 1..10; 0 the erase colour
  std::array<std::array<int, 11>, 5> RankPointBase{};  // [class 1..4][place 1..10]
  std::array<std::array<int, 11>, 121> RankPoints{};   // [layout 1..120][place 1..10]
};

// Fills every table but BlockedWord.
void FillStartupTables(StartupTables& t);
// The two refused words, put together so that neither stands whole in the program.
void FillBlockedWords(StartupTables& t);
