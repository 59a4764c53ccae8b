/*
 * Checks the history records, both in memory and in the file. The in-memory list puts each new
 * entry first and shifts older ones down into an overflow slot. The file codec lays out 26-byte
 * records at fixed offsets: a right-aligned 12-byte name, a 2-byte rank, two little-endian 16-bit
 * numbers and an 8-byte date. Decoding stops at a short file's end, keeps damaged bytes and counts
 * them, and encoding what was decoded gives back the same bytes.
 */
#include "records/history_file.h"

#include <gtest/gtest.h>

namespace {

// Copies n bytes starting at `at` as text; the caller keeps at + n inside the buffer.
std::string Text(const Bytes& b, std::size_t at, std::size_t n) {
  return std::string(b.begin() + at, b.begin() + at + n);
}

TEST(HistoryList, TheFortyThirdEntryPushesTheOldestIntoTheOverflow) {
  HistoryList list;
  // Each push puts the new entry at index 1, so after 43 pushes slot 43 holds the first entry.
  for (int i = 1; i <= 43; ++i) PushHistoryEntry(list, {"-", "-", i, i * 10, "01022026"});
  EXPECT_EQ(list.Layout[1], 43);
  EXPECT_EQ(list.Layout[42], 2);
  EXPECT_EQ(list.Layout[43], 1);  // the first game, never saved or shown

  // Blanking clears slots 1 to 42 but leaves the overflow slot 43 as it was.
  BlankHistoryList(list);
  EXPECT_EQ(list.Score[1], 0);
  EXPECT_EQ(list.Name[42], "");
  EXPECT_EQ(list.Layout[43], 1);
  PushHistoryEntry(list, {"ann", "3", 9, 90, "01022026"});
  EXPECT_EQ(list.Score[1], 90);
  EXPECT_EQ(list.Score[2], 0);
}

TEST(HistoryFile, RecordsLieAtTheirOffsetsWithRanksRightAligned) {
  HistoryTable history = EmptyHistory();
  history[2][3].SetEntry(1, {"ann", "3", 17, 250, "05032026"});
  history[2][3].SetEntry(2, {"bob", "10", 18, 260, "05032026"});
  history[2][2].SetEntry(42, {"-", "-", 120, 1, "05032026"});
  const Bytes file = EncodeHistoryFile(history);
  // 9828 bytes is nine blocks of 1092, and each block is 42 records of 26 bytes.
  ASSERT_EQ(file.size(), 9828u);

  const std::size_t at = HistoryRecordOffset(2, 3, 1);
  // Type 2, list 3, entry 1 lies one 3276-byte type block (three lists) plus two 1092-byte lists
  // in.
  EXPECT_EQ(at, 3276u + 2u * 1092u);
  const Bytes want = {' ', ' ', ' ', ' ',  ' ', ' ', ' ', ' ', ' ', 'a', 'n', 'n', ' ',
                      '3', 17,  0,   0xFA, 0,   '0', '5', '0', '3', '2', '0', '2', '6'};
  EXPECT_EQ(Bytes(file.begin() + at, file.begin() + at + 26), want);
  EXPECT_EQ(Text(file, HistoryRecordOffset(2, 3, 2) + 12, 2), "10");
  EXPECT_EQ(Text(file, HistoryRecordOffset(2, 2, 42) + 12, 2), " -");

  // The file starts with an empty record: blanks in both text fields, zeros in both numbers.
  const Bytes empty(file.begin(), file.begin() + 26);
  EXPECT_EQ(Text(empty, 0, 14), std::string(14, ' '));
  EXPECT_EQ(Bytes(empty.begin() + 14, empty.begin() + 18), Bytes(4, 0));
  EXPECT_EQ(Text(empty, 18, 8), std::string(8, ' '));

  const HistoryTable read = DecodeHistoryFile(file);
  EXPECT_EQ(read[2][3].Rank[1], "3");
  EXPECT_EQ(read[2][3].Name[2], "bob");
  EXPECT_EQ(read[2][3].Date[3], "");
  EXPECT_EQ(EncodeHistoryFile(read), file);
}

TEST(HistoryFile, AShortOrDamagedFileNeverReadsPastItsEnd) {
  HistoryTable history = EmptyHistory();
  history[1][1].SetEntry(1, {"ann", "1", 5, 50, "05032026"});
  history[1][1].SetEntry(2, {"bob", "2", 6, 60, "05032026"});
  Bytes file = EncodeHistoryFile(history);
  // Cut to two whole records and 20 bytes of the third, so the third record's date is missing and
  // reads as empty.
  file.resize(26 * 2 + 20);
  const HistoryTable read = DecodeHistoryFile(file);
  EXPECT_EQ(read[1][1].Name[2], "bob");
  EXPECT_EQ(read[1][1].Score[2], 60);
  EXPECT_EQ(read[1][1].Score[3], 0);
  EXPECT_EQ(read[1][1].Date[3], "");
}

// Entries are taken as read: a damaged field comes back from a save exactly
// as it was stored; only the count of damaged fields tells of it.
TEST(HistoryFile, DamagedEntriesAreWrittenBackByteForByte) {
  HistoryTable history = EmptyHistory();
  history[1][1].SetEntry(1, {"ann", "1", 5, 50, "05032026"});
  history[1][1].SetEntry(2, {"bob", "2", 6, 60, "05032026"});
  Bytes file = EncodeHistoryFile(history);
  const struct {
    std::size_t at;
    std::uint8_t byte;
    const char* what;
  } damage[] = {
      {14, 0xF4, "layout 500, low byte"},
      {15, 0x01, "layout 500, high byte"},
      {36, 0x1B, "an escape in the second name"},
      {38, 0x00, "a NUL in the second rank"},
      {44, 'x', "the second date's first character"},
      {26 * 5 + 15, 0xFF, "layout -256"},
      {26 * 5 + 25, 0x07, "a bell in an empty entry's date"},
  };
  for (const auto& d : damage) file[d.at] = d.byte;
  int damaged = 0;
  const HistoryTable read = DecodeHistoryFile(file, &damaged);
  // The count covers layouts 500 and -256 and the control bytes in the name, rank and empty date;
  // the 'x' in a date is not counted.
  EXPECT_EQ(damaged, 5) << "two bad layouts and three texts with control bytes";
  EXPECT_EQ(read[1][1].Layout[1], 500);
  EXPECT_EQ(read[1][1].Name[2], "b\033b");
  EXPECT_EQ(read[1][1].Rank[2], std::string("\0002", 2));
  EXPECT_EQ(read[1][1].Date[6], "\x07");
  EXPECT_EQ(read[1][1].Date[2], "x5032026");
  EXPECT_EQ(read[1][1].Layout[6], -256);
  // Damage is kept byte for byte, so encoding again reproduces the damaged file exactly.
  EXPECT_EQ(EncodeHistoryFile(read), file);
}

}  // namespace
