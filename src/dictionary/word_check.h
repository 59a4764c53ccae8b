// The word check over an open word index: common short words first, then a
// binary search on the first words of the records of the word's letter and a
// scan of the one record where the word would be.
#pragma once

#include <string>
#include <vector>

#include "core/dic_state.h"

// Engine results.
inline constexpr int kDicYes = -1;
inline constexpr int kDicNo = 0;
inline constexpr int kDicNoIndex = 53;

// The word with its letters a to z in upper case; other bytes stay.
std::string DicUpperWord(const std::string& word);

// A word (in upper case) that counts as a word without a look-up: one with a
// digit when `digits_ok` is set, or one of `ignore_list` from element 1 on.
bool DicWordIsExempt(const std::string& upper_word, int digits_ok,
                     const std::vector<std::string>& ignore_list);

// Checks `word` against the open index in `dic` (the open step has run).
// Words of 0 or 1 character are always words; with `digits_ok` set a word with
// a digit is a word; so is any word of `ignore_list` from element 1 on.
// Returns kDicYes or kDicNo; sets DicWord and, once it searches, DicFoundRecord.
int DicCheckWord(DicState& dic, const std::string& word, int digits_ok,
                 const std::vector<std::string>& ignore_list);

// Runs the search for DicWord: reads the header, picks the records of the
// word's letter (all records of a plain file) and finds the last record whose
// first word is not greater than DicWord, into DicFoundRecord. False when the
// word cannot be in an indexed file (its first character is not A to Z).
bool DicFindRecord(DicState& dic);
