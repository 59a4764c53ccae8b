// Builds the shipped word index from a plain word list: the header, the front
// coded word records and the sound-code section that lists, for every sound
// code, where its words are (record counted from 0, word position from 1).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kIndexMinWordLength = 2;
inline constexpr std::size_t kIndexMaxWordLength = 15;

// The words of a list (one a line) that the game can spell: letters A to Z
// only, 2 to 15 of them; upper-cased, sorted by character code, no repeats.
std::vector<std::string> WordsForIndex(std::string_view list_text);

// Writes an indexed file of `words`, which must be upper-case A to Z, sorted by
// character code without repeats, each short enough for a record. Returns false
// with the reason in `error` when they are not or the file would be too large.
bool BuildWordIndex(const std::vector<std::string>& words, std::vector<std::uint8_t>& file,
                    std::string& error);
