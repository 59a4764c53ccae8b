/*
 * Checks a word against the open index. DicCheckWord upper-cases the word and answers yes at once
 * for words under two characters, common words and exempt words. For the rest, DicFindRecord
 * binary-searches the first words of the records, only within the word's letter when the header
 * has the indexed signature, and RecordWordReader then scans the one record it found. ReadRecord
 * puts every record it reads into dic.DicRecordBuf, so after the search the buffer holds the last
 * record probed, which may not be the found one.
 */
#include "dictionary/word_check.h"

#include <algorithm>

#include "dictionary/common_words.h"
#include "dictionary/word_index_file.h"

namespace {

void ReadRecord(DicState& dic, long long record_no) {
  dic.DicRecordBuf = ReadIndexRecord(dic.DicIndexBytes, record_no);
}

}  // namespace

std::string DicUpperWord(const std::string& word) {
  std::string upper = word;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool DicWordIsExempt(const std::string& upper_word, int digits_ok,
                     const std::vector<std::string>& ignore_list) {
  if (digits_ok != 0 && std::any_of(upper_word.begin(), upper_word.end(),
                                    [](char c) { return c >= '0' && c <= '9'; })) {
    return true;
  }
  // Element 0 of the ignore list is never compared, so a list of size 0 or 1 matches nothing.
  return ignore_list.size() > 1 &&
         std::find(ignore_list.begin() + 1, ignore_list.end(), upper_word) != ignore_list.end();
}

bool DicFindRecord(DicState& dic) {
  // The header is decoded from record 1 on every search, even in a plain file, where record 1 is a
  // word record; only the signature decides whether the letter starts are used.
  dic.DicHeader = DecodeDicHeader(ReadIndexRecord(dic.DicIndexBytes, 1));
  long long low = 1;
  long long high = dic.DicRecordCount;
  if (IsIndexedSignature(dic.DicHeader)) {
    dic.DicLetterStart = dic.DicHeader.LetterStart;
    // Codes 65 to 90 ('A' to 'Z') give letters 1 to 26; any other first byte, or an empty DicWord
    // (letter 0), fails the range check.
    int letter = dic.DicWord.empty() ? 0 : static_cast<unsigned char>(dic.DicWord[0]) - 64;
    if (letter < 1 || letter > 26) return false;
    low = dic.DicLetterStart[letter];
    // The next letter's first record may still end with words of this letter.
    high = letter < 26 ? dic.DicLetterStart[letter + 1] : dic.DicHeader.SoundStart - 1;
  }
  // The last record whose first word is not greater than the word.
  do {
    // Rounding up keeps mid above low whenever high > low, so `low = mid` always shrinks the
    // range: low 4, high 5 gives mid 5.
    long long mid = (low + high + 1) / 2;
    ReadRecord(dic, mid);
    std::string first = FirstRecordWord(dic.DicRecordBuf);
    if (first < dic.DicWord) {
      low = mid;
    } else if (first > dic.DicWord) {
      high = mid - 1;
    } else {
      low = high = mid;
    }
  } while (high > low);
  // When every first word is greater than the word, low never moves and the range's first record
  // is reported.
  dic.DicFoundRecord = static_cast<std::int32_t>(low);
  return true;
}

int DicCheckWord(DicState& dic, const std::string& word, int digits_ok,
                 const std::vector<std::string>& ignore_list) {
  // This returns before DicWord is set, so DicWord keeps the previous word.
  if (word.size() < 2) return kDicYes;
  dic.DicWord = DicUpperWord(word);
  if (IsCommonWord(dic.DicWord)) return kDicYes;
  if (DicWordIsExempt(dic.DicWord, digits_ok, ignore_list)) return kDicYes;
  if (!DicFindRecord(dic)) return kDicNo;

  // The record is read again because the buffer may still hold a different record probed by the
  // search.
  ReadRecord(dic, dic.DicFoundRecord);
  RecordWordReader reader(dic.DicRecordBuf);
  if (reader.Current() == dic.DicWord) return kDicYes;
  // Words are in ascending order: stop at the first one not below the word.
  while (reader.Current() < dic.DicWord && reader.Next()) {
  }
  return reader.Current() == dic.DicWord ? kDicYes : kDicNo;
}
