/*
 * Turns word-list text into a sorted list without repeats and packs it into an indexed file: the
 * header record, front-coded word records from record 2 on, then the sound-code section built from
 * each word's place and sound code. PackWords fills the records and the places in one pass, so
 * places[i] belongs to words[i]. BuildWordIndex relies on that pairing to find each letter's first
 * record.
 */
#include "dictionary/word_index_builder.h"

#include <algorithm>

#include "dictionary/sound_section.h"
#include "dictionary/soundex.h"
#include "dictionary/word_index_file.h"

namespace {

bool IsIndexWord(std::string_view w) {
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

void AppendRecord(std::vector<std::uint8_t>& file, const IndexRecord& r) {
  file.insert(file.end(), r.begin(), r.end());
}

// Packs the words into records; fills `places` (with the words' sound codes)
// and returns the records' texts.
std::vector<std::string> PackWords(const std::vector<std::string>& words,
                                   std::vector<CodedPlace>& places) {
  // Record 1 is the header, so the record numbers stored in places begin at 2.
  constexpr int kFirstWordRecord = 2;
  std::vector<std::string> records;
  std::string text;
  int count = 0;
  const std::string* previous = nullptr;
  for (const auto& w : words) {
    std::string coded = count == 0 ? w : FrontCodedWord(*previous, w);
    // A record is closed when the next token and its comma would pass kMaxRecordText. A record's
    // first word always fits, because BuildWordIndex limits every word to kMaxRecordText - 1
    // letters.
    if (count > 0 && text.size() + coded.size() + 1 > kMaxRecordText) {
      records.push_back(text);
      text.clear();
      count = 0;
      coded = w;  // the first word of a record is always whole
    }
    text += coded;
    text += ',';
    ++count;
    // records.size() counts the records already closed, so the record number is 2 plus that count;
    // count is the word's position in its record, from 1.
    places.push_back({kFirstWordRecord + static_cast<std::int32_t>(records.size()),
                      static_cast<std::int16_t>(SoundexCode(w)), static_cast<std::uint8_t>(count)});
    // The pointer points into `words`, which outlives the loop.
    previous = &w;
  }
  if (count > 0) records.push_back(text);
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
    // With CR LF line ends, the CR is dropped before the length test.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The length is tested on the raw line, so a 1-character line or a 16-character line is
    // skipped before anything else.
    if (line.size() < kIndexMinWordLength || line.size() > kIndexMaxWordLength) continue;
    // Capitalised entries are names of people, places and brands: a player
    // spelling words expects the common vocabulary only.
    if (line.front() >= 'A' && line.front() <= 'Z') continue;
    // A single character outside the letters a to z and A to Z, such as an apostrophe or a hyphen,
    // drops the whole line.
    std::string w;
    bool letters = true;
    for (char c : line) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      letters = letters && c >= 'A' && c <= 'Z';
      w.push_back(c);
    }
    if (letters) words.push_back(std::move(w));
  }
  // unique only removes adjacent repeats, so the sort must come first.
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
    // Each word plus its comma must fit an empty record; this is the precondition PackWords relies
    // on.
    if (!IsIndexWord(words[i]) || words[i].size() + 1 > kMaxRecordText) {
      error =
          "word " + std::to_string(i + 1) + " is not 1 to 126 letters A to Z: \"" + words[i] + "\"";
      return false;
    }
    // The order must be strictly ascending, so a repeated word fails just as an out-of-order word
    // does.
    if (i > 0 && !(words[i - 1] < words[i])) {
      error = "words out of order or repeated at \"" + words[i] + "\"";
      return false;
    }
  }

  std::vector<CodedPlace> places;
  places.reserve(words.size());
  std::vector<std::string> word_records = PackWords(words, places);

  DicHeaderRecord header;
  header.Signature = "JQV WORD INDEX      ";
  // The word records occupy records 2 to word_records.size() + 1, so the sound-code section starts
  // right after them.
  header.SoundStart = static_cast<std::int32_t>(2 + word_records.size());
  // A letter without words points at the record where its words would be.
  std::size_t w = 0;
  // w never moves back, so the loop visits each word once. Once w has passed every word, the
  // remaining letters point at the last word record, SoundStart - 1.
  for (int l = 1; l <= 26; ++l) {
    const char letter = static_cast<char>('A' + l - 1);
    while (w < words.size() && words[w][0] < letter) ++w;
    header.LetterStart[l] = w < words.size() ? places[w].record : header.SoundStart - 1;
  }

  std::vector<std::uint8_t> out;
  out.reserve((1 + word_records.size()) * kIndexRecordSize * 3);
  AppendRecord(out, EncodeDicHeader(header));
  for (const auto& text : word_records) AppendRecord(out, RecordFromText(text));
  AppendSoundSection(out, std::move(places));
  // The size limit is checked after building into `out`, so `file` is left untouched when it
  // fails.
  const std::size_t total = out.size() / kIndexRecordSize;
  if (total > static_cast<std::size_t>(kIndexMaxRecords)) {
    error = "the index would need " + std::to_string(total) + " records, more than " +
            std::to_string(kIndexMaxRecords);
    return false;
  }
  file = std::move(out);
  return true;
}
