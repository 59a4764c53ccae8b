// Sound-alike suggestions from the open word index: the words filed under the
// same sound code as the given word, all of them or only those that look like it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/dic_state.h"

// The command that proposes every word of the sound code, whatever it looks like.
inline constexpr int kDicCmdSuggestAll = 5;

// The suggestion command: fills `suggestions` from element 1 on (element 0
// stays empty) and answers kDicYes when it proposed a word, else kDicNo. A word
// of 0 or 1 character, a word of another first character than A to Z and a
// plain index (no header, no sound codes) get kDicNo and an empty list. A word
// that needs no look-up (digits allowed, or on the ignore list) answers kDicYes
// with an empty list, as the check does. Sets DicWord and DicFoundRecord.
int DicSuggest(DicState& dic, const std::string& word, int command, int digits_ok,
               const std::vector<std::string>& ignore_list, std::vector<std::string>& suggestions);

// Appends to `list` the words filed under the sound code of `word` (upper
// case): all of them with `take_all`, else those that pass IsLikeWord.
// References that point at no word are passed over.
void SuggestWords(const DicState& dic, const std::string& word, std::vector<std::string>& list,
                  bool take_all);

// Word `word_no` (from 1) of word record `rec_no` + 1 (`rec_no` counts records
// from 0), decoded; nullopt when the record or the word is not there.
std::optional<std::string> ReadIndexWord(const DicState& dic, long long rec_no, int word_no);

// Whether `candidate` looks like `word` (both upper case): their lengths differ
// by at most one; of the candidate's consonants (every character that is not
// A E I O U) at least 66 %, and of its vowels at least half, are found in the
// word, each character of the word counted once.
bool IsLikeWord(const std::string& candidate, const std::string& word);
