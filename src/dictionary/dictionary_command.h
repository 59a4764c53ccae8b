// The dictionary as the game calls it: start-up opens the shipped word index,
// the Wisdom game checks the words the player spells.
#pragma once

#include <string>
#include <vector>

#include "dictionary/dictionary_engine.h"

struct Game;

// Runs `command` on `word` with no further arguments; the result comes back
// in `command`: -1 yes, 0 no, 53 no word index.
void DictionaryCommand(Game& g, std::string& word, int& command);

// The engine with all its arguments (see dictionary/dictionary_engine.h).
void DictionaryEngine(Game& g, std::string& word, int& command, int& digits_ok,
                      std::vector<std::string>& ignore_list, std::vector<std::string>& suggestions);

// Start-up: opens the word index of the program folder. When it cannot be
// opened the game goes on, and the Wisdom game accepts every word.
void OpenWordIndex(Game& g);

// The first Wisdom deal of a run: tells the player, once, that start-up found
// no word index it could use and that every word is accepted.
void TellWordIndexTrouble(Game& g);
