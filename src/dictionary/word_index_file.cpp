#include "dictionary/word_index_file.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

std::int32_t ReadInt32(const IndexRecord& r, int offset) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | r[offset + i];
  return static_cast<std::int32_t>(v);
}

void WriteInt32(IndexRecord& r, int offset, std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) r[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Bytes [from, to) of the record as text (0-based, `to` excluded).
std::string Text(const IndexRecord& r, int from, int to) {
  return std::string(reinterpret_cast<const char*>(r.data()) + from,
                     reinterpret_cast<const char*>(r.data()) + to);
}

// 0-based index of the first comma at or after `from`, or -1.
int FindComma(const IndexRecord& r, int from) {
  for (int i = from; i < kIndexRecordSize; ++i) {
    if (r[i] == ',') return i;
  }
  return -1;
}

// 0-based end of the text starting at `from` that has no comma after it: the
// zero fill is not part of any word.
int TextEnd(const IndexRecord& r, int from) {
  int i = from;
  while (i < kIndexRecordSize && r[i] != 0) ++i;
  return i;
}

}  // namespace

long long IndexRecordCount(std::size_t file_size) {
  auto whole = static_cast<long long>(file_size / kIndexRecordSize);
  auto rest = file_size % kIndexRecordSize;
  const std::size_t half = kIndexRecordSize / 2;
  if (rest > half || (rest == half && whole % 2 == 1)) ++whole;
  return whole;
}

IndexRecord ReadIndexRecord(std::span<const std::uint8_t> file, long long record_no) {
  IndexRecord r{};
  if (record_no < 1) return r;
  auto start = static_cast<unsigned long long>(record_no - 1) * kIndexRecordSize;
  if (start >= file.size()) return r;
  auto n = std::min<std::size_t>(kIndexRecordSize, file.size() - start);
  std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(start), n, r.begin());
  return r;
}

DicHeaderRecord DecodeDicHeader(const IndexRecord& record) {
  DicHeaderRecord h;
  h.Signature = Text(record, 0, kHeaderSignatureSize);
  for (int l = 1; l <= 26; ++l) {
    h.LetterStart[l] = ReadInt32(record, kHeaderLetterStartOffset + 4 * (l - 1));
  }
  h.SoundStart = ReadInt32(record, kHeaderSoundStartOffset);
  return h;
}

IndexRecord EncodeDicHeader(const DicHeaderRecord& header) {
  IndexRecord r{};
  auto n = std::min<std::size_t>(header.Signature.size(), kHeaderSignatureSize);
  std::copy_n(header.Signature.begin(), n, r.begin());
  for (int l = 1; l <= 26; ++l) {
    WriteInt32(r, kHeaderLetterStartOffset + 4 * (l - 1), header.LetterStart[l]);
  }
  WriteInt32(r, kHeaderSoundStartOffset, header.SoundStart);
  return r;
}

bool IsIndexedSignature(const DicHeaderRecord& header) {
  return std::string_view(header.Signature).substr(0, 3) == "JQV";
}

std::string CheckDicHeader(const DicHeaderRecord& header, long long record_count) {
  // The word records run from record 2 to SoundStart - 1, so an indexed file
  // needs at least one word record. The check never reads the sound-code
  // section, so it may be empty (SoundStart just past the last record).
  if (header.SoundStart < 3 || header.SoundStart > record_count + 1) {
    return "the sound-code section starts at record " + std::to_string(header.SoundStart) +
           ", outside the file's " + std::to_string(record_count) + " records";
  }
  std::int32_t previous = 2;
  for (int l = 1; l <= 26; ++l) {
    std::int32_t s = header.LetterStart[l];
    if (s < previous || s > header.SoundStart - 1) {
      return std::string("the first record of letter ") + static_cast<char>('A' + l - 1) + " (" +
             std::to_string(s) + ") is out of order or outside the word records";
    }
    previous = s;
  }
  return {};
}

std::string FirstRecordWord(const IndexRecord& record) {
  int comma = FindComma(record, 0);
  return Text(record, 0, comma >= 0 ? comma : TextEnd(record, 0));
}

RecordWordReader::RecordWordReader(const IndexRecord& record) : record_(record) {
  int comma = FindComma(record, 0);
  if (comma >= 0) {
    current_ = Text(record, 0, comma);
    comma_pos_ = comma + 1;
  } else {
    current_ = Text(record, 0, TextEnd(record, 0));
    comma_pos_ = kIndexRecordSize + 1;
  }
}

bool RecordWordReader::Next() {
  // The words end at the record's last byte or where the byte after a comma is
  // below ',' (the zero fill).
  if (comma_pos_ > kMaxRecordText) return false;
  int from = comma_pos_;  // 0-based index of the byte after the comma
  if (record_[from] < ',') return false;
  int comma = FindComma(record_, from);
  int end = comma;
  if (comma >= 0) {
    comma_pos_ = comma + 1;
  } else {
    end = TextEnd(record_, from);
    while (end > from && record_[end - 1] == ' ') --end;
    comma_pos_ = kIndexRecordSize + 1;
  }
  // Decoded in place: the word before stays in current_ up to the shared part.
  const auto* bytes = reinterpret_cast<const char*>(record_.data());
  const int lead = end > from ? record_[from] : 0;
  if (lead >= kFrontCodeBase) {
    current_.resize(std::min<std::size_t>(lead - kFrontCodeBase, current_.size()));
    current_.append(bytes + from + 1, bytes + end);
  } else {
    current_.assign(bytes + from, bytes + end);
  }
  return true;
}

std::vector<std::string> DecodeRecordWords(const IndexRecord& record) {
  std::vector<std::string> words;
  if (record[0] == 0) return words;  // a blank record
  RecordWordReader reader(record);
  words.push_back(reader.Current());
  while (reader.Next()) words.push_back(reader.Current());
  return words;
}

std::string FrontCodedWord(const std::string& previous, const std::string& word) {
  std::size_t shared = 0;
  while (shared < previous.size() && shared < word.size() && previous[shared] == word[shared]) {
    ++shared;
  }
  if (shared == 0) return word;
  return static_cast<char>(kFrontCodeBase + shared) + word.substr(shared);
}

std::string EncodeRecordText(std::span<const std::string> words) {
  std::string text;
  const std::string* previous = nullptr;
  for (const auto& w : words) {
    text += previous ? FrontCodedWord(*previous, w) : w;
    text += ',';
    previous = &w;
  }
  return text;
}

IndexRecord RecordFromText(const std::string& text) {
  IndexRecord r{};
  std::memcpy(r.data(), text.data(), std::min<std::size_t>(text.size(), r.size()));
  return r;
}
