/*
 * Builds and reads the sound-code section of an indexed word index. CollectSoundCodes walks word
 * records and gathers each word's code and place. AppendSoundSection sorts these by code and packs
 * them into records appended to the file. The lookup functions decode the entries of one record,
 * so a search can find a code's references and follow them on into the next record.
 */
#include "dictionary/sound_section.h"

#include <algorithm>

#include "dictionary/soundex.h"

namespace {

// A count is one byte.
constexpr int kMaxRefsPerEntry = 255;

SoundEntry EntryAt(const IndexRecord& r, int offset) {
  // The code is stored low byte first: bytes 0x2D then 0x0F give 0x0F2D, which is 3885.
  return {static_cast<std::int16_t>(r[offset] | (r[offset + 1] << 8)), r[offset + 2], offset};
}

bool EndsEntries(const SoundEntry& e) {
  return e.code == 0 && e.count == 0;
}

// Sorted by code, word order kept within a code. Sound codes have four digits,
// so a counting sort does it in one pass: every add sorts the whole index.
std::vector<CodedPlace> SortedByCode(std::vector<CodedPlace> coded) {
  // Any code outside 0..9999 makes the function fall back to a stable comparison sort, which also
  // keeps word order within a code.
  constexpr int kCodes = 10000;
  if (std::any_of(coded.begin(), coded.end(),
                  [](const CodedPlace& c) { return c.code < 0 || c.code >= kCodes; })) {
    std::stable_sort(coded.begin(), coded.end(),
                     [](const CodedPlace& a, const CodedPlace& b) { return a.code < b.code; });
    return coded;
  }
  // next[c + 1] counts code c, and after the prefix sums next[c] is the first slot of code c. Each
  // placement moves that slot on, which keeps word order. Codes 3, 3, 1 give start 0 for code 1
  // and start 1 for code 3, so the output is 1, 3, 3.
  std::vector<std::size_t> next(kCodes + 1, 0);
  for (const auto& c : coded) ++next[static_cast<std::size_t>(c.code) + 1];
  for (int k = 1; k <= kCodes; ++k) next[k] += next[k - 1];
  std::vector<CodedPlace> sorted(coded.size());
  for (const auto& c : coded) sorted[next[static_cast<std::size_t>(c.code)]++] = c;
  return sorted;
}

}  // namespace

void AppendSoundSection(std::vector<std::uint8_t>& file, std::vector<CodedPlace> coded) {
  coded = SortedByCode(std::move(coded));
  std::size_t record = file.size();  // where the record being filled starts
  int pos = kIndexRecordSize;        // none is open yet
  for (std::size_t i = 0; i < coded.size();) {
    std::size_t end = i;
    while (end < coded.size() && coded[end].code == coded[i].code) ++end;
    const int code = coded[i].code;
    while (i < end) {
      // A new zero-filled record opens when fewer than 8 bytes are left, one head plus one
      // reference. The zero fill leaves code 0 with count 0 after the last entry, which ends the
      // record's entries.
      if (kIndexRecordSize - pos < kSoundEntryHead + kSoundRefSize) {
        record = file.size();
        file.resize(record + kIndexRecordSize, 0);
        pos = 0;
      }
      std::uint8_t* r = file.data() + record;
      // An entry takes as many references as fit, at most 255, and the rest of the code goes on in
      // a new entry. In an empty record (128 - 3) / 5 = 25 references fit.
      int room = (kIndexRecordSize - pos - kSoundEntryHead) / kSoundRefSize;
      int n = static_cast<int>(std::min<std::size_t>(end - i, std::min(room, kMaxRefsPerEntry)));
      r[pos] = static_cast<std::uint8_t>(code & 0xFF);
      r[pos + 1] = static_cast<std::uint8_t>((code >> 8) & 0xFF);
      r[pos + 2] = static_cast<std::uint8_t>(n);
      pos += kSoundEntryHead;
      for (int k = 0; k < n; ++k, ++i) {
        const CodedPlace& p = coded[i];
        // Each record number is stored counted from 0 in four bytes, low byte first, followed by
        // the one-byte position.
        auto rec_no = static_cast<std::uint32_t>(p.record - 1);  // counted from 0
        for (int b = 0; b < 4; ++b) r[pos + b] = static_cast<std::uint8_t>(rec_no >> (8 * b));
        r[pos + 4] = p.position;
        pos += kSoundRefSize;
      }
    }
  }
}

void CollectSoundCodes(std::span<const std::uint8_t> file, long long first, long long last,
                       std::vector<CodedPlace>& coded) {
  for (long long rec = first; rec <= last; ++rec) {
    const IndexRecord r = ReadIndexRecord(file, rec);
    if (r[0] == 0) continue;  // a blank record holds no word
    RecordWordReader reader(r);
    int position = 1;
    // The do-while takes a non-blank record to hold at least the word the reader starts on.
    do {
      coded.push_back({static_cast<std::int32_t>(rec),
                       static_cast<std::int16_t>(SoundexCode(reader.Current())),
                       static_cast<std::uint8_t>(position++)});
    } while (reader.Next());
  }
}

int FirstSoundCode(const IndexRecord& record) {
  return EntryAt(record, 0).code;
}

std::optional<SoundEntry> FindSoundEntry(const IndexRecord& record, int code) {
  int pos = 0;
  // Each step skips the entry's head and its count of references; a count too large for the record
  // carries the position past the end and stops the loop.
  while (kIndexRecordSize - pos >= kSoundEntryHead) {
    SoundEntry e = EntryAt(record, pos);
    if (EndsEntries(e)) return std::nullopt;
    if (e.code == code) return e;
    pos += kSoundEntryHead + kSoundRefSize * e.count;
  }
  return std::nullopt;
}

std::optional<SoundEntry> FirstSoundEntry(const IndexRecord& record) {
  SoundEntry e = EntryAt(record, 0);
  if (EndsEntries(e)) return std::nullopt;
  return e;
}

std::optional<std::pair<std::int32_t, int>> SoundReference(const IndexRecord& record,
                                                           const SoundEntry& entry, int k) {
  const int at = entry.offset + kSoundEntryHead + kSoundRefSize * k;
  // The bounds are checked before anything is read, so a count larger than the record can hold
  // gives nullopt instead of a read past the record.
  if (k < 0 || k >= entry.count || at + kSoundRefSize > kIndexRecordSize) return std::nullopt;
  std::uint32_t rec_no = 0;
  // Bytes are read from the highest down, undoing the low-byte-first write in AppendSoundSection.
  for (int b = 3; b >= 0; --b) rec_no = (rec_no << 8) | record[at + b];
  return std::make_pair(static_cast<std::int32_t>(rec_no), static_cast<int>(record[at + 4]));
}
