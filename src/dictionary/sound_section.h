// The sound-code section of an indexed word index: for every sound code, the
// places of its words. Records hold entries packed from their first byte: the
// code (Int16), a count n, then n references of 5 bytes (the word record
// counted from 0 as Int32, the word's position in it from 1). Entries rise by
// code; a code whose list does not fit goes on in an entry of the same code at
// the start of the next record. A code 0 with count 0, or fewer than 3 bytes
// left, ends a record's entries.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dictionary/word_index_file.h"

inline constexpr int kSoundEntryHead = 3;
inline constexpr int kSoundRefSize = 5;

// A word's sound code and where the word is (packed: an add codes every word
// of the index).
struct CodedPlace {
  std::int32_t record;  // from 1
  std::int16_t code;
  std::uint8_t position;  // in the record, from 1
};

// Appends to `file` the section for words given in word order: entries in
// ascending code, each code's references in word order.
void AppendSoundSection(std::vector<std::uint8_t>& file, std::vector<CodedPlace> coded);

// Appends the sound code and place of every word of the word records
// `first`..`last` of `file`, in word order.
void CollectSoundCodes(std::span<const std::uint8_t> file, long long first, long long last,
                       std::vector<CodedPlace>& coded);

// One entry of a sound-code record.
struct SoundEntry {
  int code = 0;
  int count = 0;   // as stored
  int offset = 0;  // of the entry in its record
};

// The code of a record's first entry (what the section is searched by).
int FirstSoundCode(const IndexRecord& record);

// The entry of `code` in the record, walking its entries from the first byte;
// nullopt when the walk ends without one.
std::optional<SoundEntry> FindSoundEntry(const IndexRecord& record, int code);

// The entry at the start of the record, when at least one is there.
std::optional<SoundEntry> FirstSoundEntry(const IndexRecord& record);

// Reference k (from 0) of an entry, as stored: the word record counted from 0
// and the position from 1. Nullopt when it would lie past the record's end.
std::optional<std::pair<std::int32_t, int>> SoundReference(const IndexRecord& record,
                                                           const SoundEntry& entry, int k);
