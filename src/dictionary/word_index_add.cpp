#include "dictionary/word_index_add.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <vector>

#include "dictionary/sound_section.h"
#include "dictionary/word_check.h"
#include "dictionary/word_index_file.h"

namespace {

constexpr int kCmdAddSplitInMiddle = 1;

int Refuse(const std::string& word, const std::string& why) {
  std::cerr << "Word index: \"" << word << "\" is not added: " << why << "\n";
  return kDicNo;
}

// Why `word` cannot stand in a record, or empty when it can.
std::string WordFault(const std::string& word) {
  if (word.empty()) return "there is no word";
  if (std::any_of(word.begin(), word.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ',' || byte == 0x7F;  // DEL is a control byte too
      })) {
    return "it holds a comma, a space, a control character or another character below the comma";
  }
  if (static_cast<unsigned char>(word[0]) >= kFrontCodeBase) {
    return "its first character would read as a front code";
  }
  if (word.size() + 1 > static_cast<std::size_t>(kMaxRecordText)) {
    return "it is longer than a record can hold";
  }
  return {};
}

bool Fits(const std::string& text) {
  return text.size() <= static_cast<std::size_t>(kMaxRecordText);
}

std::string Encode(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  return EncodeRecordText(std::span<const std::string>(words).subspan(from, to - from));
}

// The two halves of a record that overflowed: words 1..split-1 stay, the rest
// go to the new record after it. Nullopt when no split fits two records.
std::optional<std::pair<std::string, std::string>> SplitRecord(
    const std::vector<std::string>& words, int command, int first_not_fitting) {
  const int n = static_cast<int>(words.size());
  // Command 1 splits at the middle word, unless that leaves the old record
  // empty (a record of one or two long words): then where command 4 would.
  int split = command == kCmdAddSplitInMiddle && n / 2 >= 2 ? n / 2 : first_not_fitting;
  auto halves = [&](int s) {
    return std::make_pair(Encode(words, 0, static_cast<std::size_t>(s - 1)),
                          Encode(words, static_cast<std::size_t>(s - 1), words.size()));
  };
  // A long word placed early can leave a half too long for a record; the
  // nearest split where both halves fit keeps every record whole.
  for (int d = 0; d < n; ++d) {
    for (int s : {split - d, split + d}) {
      if (s < 2 || s > n) continue;
      auto h = halves(s);
      if (Fits(h.first) && Fits(h.second)) return h;
    }
  }
  return std::nullopt;
}

void AppendRecord(std::vector<std::uint8_t>& file, const IndexRecord& r) {
  file.insert(file.end(), r.begin(), r.end());
}

}  // namespace

int DicAddWord(DicState& dic, const std::string& word, int command, const IndexWriter& write) {
  const std::string upper = word.empty() ? dic.DicWord : DicUpperWord(word);
  if (std::string why = WordFault(upper); !why.empty()) return Refuse(upper, why);

  // The word goes into the record its search ends on, whatever the last check
  // was about: a record found for another word would break the order.
  dic.DicWord = upper;
  if (!DicFindRecord(dic)) return Refuse(upper, "it does not begin with a letter A to Z");
  const bool indexed = IsIndexedSignature(dic.DicHeader);
  const long long first_word_record = indexed ? 2 : 1;
  const long long last_word_record = indexed ? dic.DicHeader.SoundStart - 1 : dic.DicRecordCount;
  const long long found = dic.DicFoundRecord;
  if (found < first_word_record || found > last_word_record) {
    return Refuse(upper, "its record " + std::to_string(found) + " is not a word record");
  }

  std::vector<std::string> words = DecodeRecordWords(ReadIndexRecord(dic.DicIndexBytes, found));
  if (static_cast<int>(words.size()) > kMaxWordsToAddInto) {
    return Refuse(upper, "its record already holds more than " +
                             std::to_string(kMaxWordsToAddInto) + " words");
  }
  std::size_t place = 0;
  while (place < words.size() && upper > words[place]) ++place;
  if (std::find(words.begin(), words.end(), upper) != words.end()) {
    return Refuse(upper, "it is already in the index");
  }
  words.insert(words.begin() + static_cast<std::ptrdiff_t>(place), upper);

  // The first word (from 1) whose encoding passes the record's room.
  int first_not_fitting = 0;
  std::string text;
  for (std::size_t k = 0; k < words.size() && first_not_fitting == 0; ++k) {
    text += (k == 0 ? words[k] : FrontCodedWord(words[k - 1], words[k])) + ",";
    if (!Fits(text)) first_not_fitting = static_cast<int>(k) + 1;
  }

  std::vector<IndexRecord> changed;  // what replaces record `found`
  long long word_record = found;     // where the word is afterwards
  if (first_not_fitting == 0) {
    changed.push_back(RecordFromText(text));
  } else {
    auto halves = SplitRecord(words, command, first_not_fitting);
    if (!halves) return Refuse(upper, "its record cannot be split into two records that hold it");
    changed.push_back(RecordFromText(halves->first));
    changed.push_back(RecordFromText(halves->second));
    const auto kept = DecodeRecordWords(changed.front());
    if (std::find(kept.begin(), kept.end(), upper) == kept.end()) word_record = found + 1;
  }

  DicHeaderRecord header = dic.DicHeader;
  if (indexed && changed.size() == 2) {
    // A letter whose words now start in the new record moves with them; so
    // does every record number after the split.
    const auto last_kept = static_cast<unsigned char>(DecodeRecordWords(changed.front()).back()[0]);
    for (int l = 1; l <= 26; ++l) {
      std::int32_t& start = header.LetterStart[l];
      if (start > found || (start == found && last_kept < 'A' + l - 1)) ++start;
    }
    ++header.SoundStart;
  }

  std::vector<std::uint8_t> file;
  file.reserve(dic.DicIndexBytes.size() + 4 * kIndexRecordSize);
  if (indexed) AppendRecord(file, EncodeDicHeader(header));
  for (long long rec = first_word_record; rec <= last_word_record; ++rec) {
    if (rec == found) {
      for (const auto& r : changed) AppendRecord(file, r);
    } else {
      AppendRecord(file, ReadIndexRecord(dic.DicIndexBytes, rec));
    }
  }
  if (indexed) {
    // Every word ends with a comma: reserving just that much keeps the
    // temporary memory of an add small.
    std::vector<CodedPlace> coded;
    coded.reserve(static_cast<std::size_t>(
        std::count(file.begin() + kIndexRecordSize, file.end(), static_cast<std::uint8_t>(','))));
    CollectSoundCodes(file, 2, header.SoundStart - 1, coded);
    AppendSoundSection(file, std::move(coded));
  }
  const auto records = static_cast<long long>(file.size() / kIndexRecordSize);
  if (records > kIndexMaxRecords) {
    return Refuse(upper, "the index would pass " + std::to_string(kIndexMaxRecords) + " records");
  }

  if (!write(dic.DicIndexPath, file)) {
    return Refuse(upper, "the index could not be written (it is kept as it was)");
  }
  dic.DicIndexBytes = std::move(file);
  dic.DicRecordCount = static_cast<int>(records);
  dic.DicHeader = header;
  if (indexed) dic.DicLetterStart = header.LetterStart;
  dic.DicFoundRecord = static_cast<std::int32_t>(word_record);
  dic.DicRecordWords.assign(1, std::string());
  dic.DicRecordWords.insert(dic.DicRecordWords.end(), words.begin(), words.end());
  return kDicYes;
}
