#include "records/history_file.h"

namespace {
constexpr std::size_t kNameBytes = 12;
constexpr std::size_t kRankBytes = 2;
constexpr std::size_t kDateBytes = 8;
}  // namespace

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

HistoryTable DecodeHistoryFile(std::span<const std::uint8_t> file, int* repairs) {
  HistoryTable history = EmptyHistory();
  for (int t = 1; t <= kGameTypes; ++t) {
    for (int k = 1; k <= kHistoryKinds; ++k) {
      HistoryList& list = history[t][k];
      for (int e = 1; e <= kHistoryEntries; ++e) {
        const std::size_t at = HistoryRecordOffset(t, k, e);
        if (at + kHistoryRecordBytes > file.size()) return history;  // the rest reads empty
        list.Name[e] = ReadTextField(file, at, kNameBytes, repairs);
        list.Rank[e] = ReadTextField(file, at + 12, kRankBytes, repairs);
        list.Layout[e] = ReadInt16(file, at + 14);
        if (list.Layout[e] < 0 || list.Layout[e] > kLayoutCount) {
          list.Layout[e] = 0;  // the screens index the layout names with it
          if (repairs) ++*repairs;
        }
        list.Score[e] = ReadInt16(file, at + 16);
        // Trimmed but not cleaned: a damaged date is written back as it came.
        list.Date[e] = TrimSpaces(ReadRawField(file, at + 18, kDateBytes));
      }
    }
  }
  return history;
}
