#include "dictionary/word_index_builder.h"

#include <algorithm>
#include <cstring>

#include "dictionary/soundex.h"
#include "dictionary/word_index_file.h"

namespace {

// Where a word went: its record (from 1) and its position in it (from 1).
struct WordPlace {
  int record;
  int position;
};

// Bytes of one sound-code entry before its references, and of one reference.
constexpr int kSoundEntryHead = 3;
constexpr int kSoundRef = 5;
constexpr int kMaxRefsPerEntry = 255;

bool IsIndexWord(std::string_view w) {
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The word as written after `previous` in the same record.
std::string FrontCode(const std::string& previous, const std::string& word) {
  std::size_t shared = 0;
  while (shared < previous.size() && shared < word.size() && previous[shared] == word[shared]) {
    ++shared;
  }
  if (shared == 0) return word;
  return static_cast<char>(kFrontCodeBase + shared) + word.substr(shared);
}

void AppendRecord(std::vector<std::uint8_t>& file, const IndexRecord& r) {
  file.insert(file.end(), r.begin(), r.end());
}

IndexRecord TextRecord(const std::string& text) {
  IndexRecord r{};
  std::memcpy(r.data(), text.data(), text.size());
  return r;
}

// Packs the words into records; fills `places` and returns the records' texts.
std::vector<std::string> PackWords(const std::vector<std::string>& words,
                                   std::vector<WordPlace>& places) {
  constexpr int kFirstWordRecord = 2;
  std::vector<std::string> records;
  std::string text;
  int count = 0;
  const std::string* previous = nullptr;
  for (const auto& w : words) {
    std::string coded = count == 0 ? w : FrontCode(*previous, w);
    if (count > 0 && text.size() + coded.size() + 1 > kMaxRecordText) {
      records.push_back(text);
      text.clear();
      count = 0;
      coded = w;  // the first word of a record is always whole
    }
    text += coded;
    text += ',';
    ++count;
    places.push_back({kFirstWordRecord + static_cast<int>(records.size()), count});
    previous = &w;
  }
  if (count > 0) records.push_back(text);
  return records;
}

// The sound-code section: entries in ascending code, each code's references
// in word order. A list that does not fit goes on in an entry of the same code
// at the start of the next record; the zero fill ends each record's entries.
std::vector<IndexRecord> SoundSection(const std::vector<std::string>& words,
                                      const std::vector<WordPlace>& places) {
  std::vector<std::pair<int, std::size_t>> coded;  // (code, word index)
  coded.reserve(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) coded.emplace_back(SoundexCode(words[i]), i);
  std::stable_sort(coded.begin(), coded.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<IndexRecord> records;
  IndexRecord r{};
  int pos = 0;
  for (std::size_t i = 0; i < coded.size();) {
    std::size_t end = i;
    while (end < coded.size() && coded[end].first == coded[i].first) ++end;
    const int code = coded[i].first;
    while (i < end) {
      if (kIndexRecordSize - pos < kSoundEntryHead + kSoundRef) {
        records.push_back(r);
        r = IndexRecord{};
        pos = 0;
      }
      int room = (kIndexRecordSize - pos - kSoundEntryHead) / kSoundRef;
      int n = static_cast<int>(std::min<std::size_t>(end - i, std::min(room, kMaxRefsPerEntry)));
      r[pos] = static_cast<std::uint8_t>(code & 0xFF);
      r[pos + 1] = static_cast<std::uint8_t>((code >> 8) & 0xFF);
      r[pos + 2] = static_cast<std::uint8_t>(n);
      pos += kSoundEntryHead;
      for (int k = 0; k < n; ++k, ++i) {
        const WordPlace& p = places[coded[i].second];
        auto rec_no = static_cast<std::uint32_t>(p.record - 1);  // counted from 0
        for (int b = 0; b < 4; ++b) r[pos + b] = static_cast<std::uint8_t>(rec_no >> (8 * b));
        r[pos + 4] = static_cast<std::uint8_t>(p.position);
        pos += kSoundRef;
      }
    }
  }
  if (pos > 0) records.push_back(r);
  return records;
}

}  // namespace

std::vector<std::string> WordsForIndex(std::string_view list_text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < list_text.size()) {
    std::size_t end = list_text.find('\n', start);
    if (end == std::string_view::npos) end = list_text.size();
    std::string_view line = list_text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() < kIndexMinWordLength || line.size() > kIndexMaxWordLength) continue;
    // Capitalised entries are names of people, places and brands: a player
    // spelling words expects the common vocabulary only.
    if (line.front() >= 'A' && line.front() <= 'Z') continue;
    std::string w;
    bool letters = true;
    for (char c : line) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      letters = letters && c >= 'A' && c <= 'Z';
      w.push_back(c);
    }
    if (letters) words.push_back(std::move(w));
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

bool BuildWordIndex(const std::vector<std::string>& words, std::vector<std::uint8_t>& file,
                    std::string& error) {
  if (words.empty()) {
    error = "no words to index";
    return false;
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!IsIndexWord(words[i]) || words[i].size() + 1 > kMaxRecordText) {
      error =
          "word " + std::to_string(i + 1) + " is not 1 to 126 letters A to Z: \"" + words[i] + "\"";
      return false;
    }
    if (i > 0 && !(words[i - 1] < words[i])) {
      error = "words out of order or repeated at \"" + words[i] + "\"";
      return false;
    }
  }

  std::vector<WordPlace> places;
  places.reserve(words.size());
  std::vector<std::string> word_records = PackWords(words, places);
  std::vector<IndexRecord> sound_records = SoundSection(words, places);
  const std::size_t total = 1 + word_records.size() + sound_records.size();
  if (total > static_cast<std::size_t>(kIndexMaxRecords)) {
    error = "the index would need " + std::to_string(total) + " records, more than " +
            std::to_string(kIndexMaxRecords);
    return false;
  }

  DicHeaderRecord header;
  header.Signature = "JQV WORD INDEX      ";
  header.SoundStart = static_cast<std::int32_t>(2 + word_records.size());
  // A letter without words points at the record where its words would be.
  std::size_t w = 0;
  for (int l = 1; l <= 26; ++l) {
    const char letter = static_cast<char>('A' + l - 1);
    while (w < words.size() && words[w][0] < letter) ++w;
    header.LetterStart[l] = w < words.size() ? places[w].record : header.SoundStart - 1;
  }

  file.clear();
  file.reserve(total * kIndexRecordSize);
  AppendRecord(file, EncodeDicHeader(header));
  for (const auto& text : word_records) AppendRecord(file, TextRecord(text));
  for (const auto& r : sound_records) AppendRecord(file, r);
  return true;
}
