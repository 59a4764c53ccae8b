// Adding a word to the open word index. The changed index is built whole in
// memory and written through an atomic file write (temporary file, rename):
// the file and the engine's copy change together or not at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "core/dic_state.h"

// Writes a whole file atomically; false (the old file kept) on failure.
using IndexWriter =
    std::function<bool(const std::filesystem::path& file, std::span<const std::uint8_t> bytes)>;

// A record takes an added word only while it holds at most this many words.
inline constexpr int kMaxWordsToAddInto = 50;

// Adds `word` (DicWord when empty) to the open index in `dic` with the add
// command `command`: 1 splits a full record in the middle, 4 keeps the old
// record as full as it goes. The word's record is searched as by a check. After
// a split the header's letter starts and sound-code start count the new record;
// an indexed file's sound-code section is written afresh, so the word is listed
// under its sound at once. Returns kDicYes when the word was added; kDicNo,
// with the reason on standard error and nothing changed, when it is refused or
// the write fails.
int DicAddWord(DicState& dic, const std::string& word, int command, const IndexWriter& write);
