// The history file tovrek10-his: no header, 3 game types x 3 lists x 42
// entries, entry innermost, each a 26-byte record: name (12 bytes), rank
// (2 bytes), layout and score (16-bit Integers), date (8 bytes).
#pragma once

#include <cstddef>
#include <span>

#include "core/history_table.h"
#include "records/field_codec.h"

inline constexpr std::size_t kHistoryRecordBytes = 26;
inline constexpr std::size_t kHistoryFileBytes =
    kHistoryRecordBytes * kGameTypes * kHistoryKinds * kHistoryEntries;  // 9,828

std::size_t HistoryRecordOffset(int game_type, int kind, int entry);

Bytes EncodeHistoryFile(const HistoryTable& history);
// Every field is taken as stored (texts trimmed of spaces), damaged or not, so
// that the next save writes it back unchanged; entries the bytes do not wholly
// cover read as empty. `damaged`, when given, counts the fields the screens
// cannot show as stored: texts holding control bytes, layouts
// outside 0..120.
HistoryTable DecodeHistoryFile(std::span<const std::uint8_t> file, int* damaged = nullptr);
