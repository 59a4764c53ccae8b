/*
 * Converts the history table to and from the flat byte layout of tovrek10-his. HistoryRecordOffset
 * maps a 1-based game type, list and entry to a byte offset. The encoder walks the same nesting in
 * the same order, so its output lines up with those offsets. Decoding starts from an empty table
 * and stops at the first record the file does not wholly hold.
 */
#include "records/history_file.h"

namespace {
constexpr std::size_t kNameBytes = 12;
constexpr std::size_t kRankBytes = 2;
constexpr std::size_t kDateBytes = 8;
}  // namespace

// Type 2, kind 1, entry 3 gives ((1*3+0)*42+2) = 128, and 128 * 26 = 3328.
std::size_t HistoryRecordOffset(int game_type, int kind, int entry) {
  const auto index = static_cast<std::size_t>(
      ((game_type - 1) * kHistoryKinds + (kind - 1)) * kHistoryEntries + (entry - 1));
  return index * kHistoryRecordBytes;
}

Bytes EncodeHistoryFile(const HistoryTable& history) {
  Bytes out;
  out.reserve(kHistoryFileBytes);
  for (int t = 1; t <= kGameTypes; ++t) {
    for (int k = 1; k <= kHistoryKinds; ++k) {
      const HistoryList& list = history[t][k];
      for (int e = 1; e <= kHistoryEntries; ++e) {
        // Each text is trimmed before padding, so it is written right-aligned.
        WriteTextField(out, TrimSpaces(list.Name[e]), kNameBytes);
        WriteTextField(out, TrimSpaces(list.Rank[e]), kRankBytes);
        WriteInt16(out, list.Layout[e]);
        WriteInt16(out, list.Score[e]);
        WriteTextField(out, TrimSpaces(list.Date[e]), kDateBytes);
      }
    }
  }
  return out;
}

HistoryTable DecodeHistoryFile(std::span<const std::uint8_t> file, int* damaged) {
  HistoryTable history = EmptyHistory();
  // Each field is kept as stored, so that a save writes it back unchanged;
  // only the screens guard what they show and index.
  const auto text = [&](std::size_t at, std::size_t width) {
    std::string field = TrimSpaces(ReadRawField(file, at, width));
    if (damaged && DropControlBytes(field).size() != field.size()) ++*damaged;
    return field;
  };
  for (int t = 1; t <= kGameTypes; ++t) {
    for (int k = 1; k <= kHistoryKinds; ++k) {
      HistoryList& list = history[t][k];
      for (int e = 1; e <= kHistoryEntries; ++e) {
        const std::size_t at = HistoryRecordOffset(t, k, e);
        // Every record after this point keeps the empty values from EmptyHistory.
        if (at + kHistoryRecordBytes > file.size()) return history;  // the rest reads empty
        list.Name[e] = text(at, kNameBytes);
        // The offsets 12, 14, 16 and 18 follow the field widths: 12 bytes of name, 2 of rank, then
        // two 2-byte Integers.
        list.Rank[e] = text(at + 12, kRankBytes);
        list.Layout[e] = ReadInt16(file, at + 14);
        // Layout 0 is not counted as damaged; negative values and values above kLayoutCount are.
        if (damaged && (list.Layout[e] < 0 || list.Layout[e] > kLayoutCount)) ++*damaged;
        list.Score[e] = ReadInt16(file, at + 16);
        list.Date[e] = text(at + 18, kDateBytes);
      }
    }
  }
  return history;
}
