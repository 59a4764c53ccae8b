/*
 * Keeps each history list newest first: a push shifts every entry down one, entry 42 spilling into
 * 43.
 */
#include "core/history_table.h"

HistoryTable EmptyHistory() {
  return HistoryTable(kGameTypes + 1);
}

void PushHistoryEntry(HistoryList& list, const HistoryEntry& entry) {
  for (int i = kHistoryEntries + 1; i >= 2; --i) list.SetEntry(i, list.Entry(i - 1));
  list.SetEntry(1, entry);
}

void BlankHistoryList(HistoryList& list) {
  for (int e = 1; e <= kHistoryEntries; ++e) list.SetEntry(e, HistoryEntry{});
}
