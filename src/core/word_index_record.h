// The record and header of the word index file, as the dictionary state holds
// them; the file's reading and writing are the dictionary's own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kIndexRecordSize = 128;
// The record count is a 16-bit number.
inline constexpr int kIndexMaxRecords = 32767;
// The largest file that still counts as kIndexMaxRecords records (a part
// record of half a record or more counts as one more).
inline constexpr std::uintmax_t kIndexMaxFileBytes =
    std::uintmax_t(kIndexMaxRecords) * kIndexRecordSize + kIndexRecordSize / 2 - 1;
// A character at or above this code stands for (code - 91) leading characters
// of the word before it in the same record.
inline constexpr int kFrontCodeBase = 91;
// A record written by the game keeps at least one 0 byte after its last comma.
inline constexpr int kMaxRecordText = 127;

using IndexRecord = std::array<std::uint8_t, kIndexRecordSize>;

struct DicHeaderRecord {
  std::string Signature;                       // 20 characters; only the first 3 count
  std::array<std::int32_t, 27> LetterStart{};  // 1..26 for A..Z; element 0 unused
  std::int32_t SoundStart = 0;
};

// Byte offsets of the header fields.
inline constexpr int kHeaderSignatureSize = 20;
inline constexpr int kHeaderLetterStartOffset = 20;
inline constexpr int kHeaderSoundStartOffset = 124;
