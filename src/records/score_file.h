// The high-score file tovrek10-sco: no header, 3 game types x 120 layouts x
// 10 places, place innermost, each a 22-byte record: the name in 12 bytes,
// the score as a 16-bit Integer, the date in 8 bytes.
#pragma once

#include <cstddef>
#include <span>

#include "core/score_table.h"
#include "records/field_codec.h"

inline constexpr std::size_t kScoreRecordBytes = 22;
inline constexpr std::size_t kScoresFileBytes =
    kScoreRecordBytes * kGameTypes * kLayoutCount * kScorePlaces;  // 79,200

std::size_t ScoreRecordOffset(int game_type, int layout, int place);

Bytes EncodeScoresFile(const HighScoreTable& scores);
// Places the bytes do not wholly cover read as empty; names are read lower
// case, dates exactly as stored. `repairs`, when given, counts the damaged
// fields that were mended (names holding control bytes).
HighScoreTable DecodeScoresFile(std::span<const std::uint8_t> file, int* repairs = nullptr);
