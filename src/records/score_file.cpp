/*
 * Converts the high-score table to and from the file's bytes, one 22-byte record per (type,
 * layout, place) in the order ScoreRecordOffset gives. Encoding writes every record; decoding
 * starts from EmptyHighScores and fills places until a record would run past the end.
 */
#include "records/score_file.h"

namespace {
constexpr std::size_t kNameBytes = 12;
constexpr std::size_t kDateBytes = 8;
}  // namespace

std::size_t ScoreRecordOffset(int game_type, int layout, int place) {
  // Example: type 2, layout 1, place 1 gives index 1200 and byte offset 26,400.
  const auto index = static_cast<std::size_t>((game_type - 1) * kLayoutCount * kScorePlaces +
                                              (layout - 1) * kScorePlaces + (place - 1));
  return index * kScoreRecordBytes;
}

Bytes EncodeScoresFile(const HighScoreTable& scores) {
  Bytes out;
  out.reserve(kScoresFileBytes);
  for (int t = 1; t <= kGameTypes; ++t) {
    for (int l = 1; l <= kLayoutCount; ++l) {
      const ScoreList& list = scores[t][l];
      for (int p = 1; p <= kScorePlaces; ++p) {
        WriteTextField(out, list.Name[p], kNameBytes);
        WriteInt16(out, list.Score[p]);
        WriteTextField(out, list.Date[p], kDateBytes);
      }
    }
  }
  return out;
}

HighScoreTable DecodeScoresFile(std::span<const std::uint8_t> file, int* repairs) {
  HighScoreTable scores = EmptyHighScores();
  for (int t = 1; t <= kGameTypes; ++t) {
    for (int l = 1; l <= kLayoutCount; ++l) {
      ScoreList& list = scores[t][l];
      for (int p = 1; p <= kScorePlaces; ++p) {
        const std::size_t at = ScoreRecordOffset(t, l, p);
        // Returns early, leaving this place and every later place as EmptyHighScores made them.
        if (at + kScoreRecordBytes > file.size()) return scores;  // the rest reads empty
        list.Name[p] = LowerCp1252(ReadTextField(file, at, kNameBytes, repairs));
        // The score follows the 12-byte name at offset 12, and the date starts at offset 14.
        list.Score[p] = ReadInt16(file, at + kNameBytes);
        list.Date[p] = ReadRawField(file, at + kNameBytes + 2, kDateBytes);
      }
    }
  }
  return scores;
}
