/*
 * Finds index words that sound like a given word and, unless all are wanted, also look like it.
 * SuggestWords binary-searches the sound-code section by the first code of each record, steps back
 * to where the target code's entries begin, then follows each reference to its word through
 * ReadIndexWord. IsLikeWord filters candidates by shared letters. DicSuggest upper-cases the word,
 * answers exempt words at once, and searches only an open index with the indexed signature.
 */
#include "dictionary/suggest_words.h"

#include "dictionary/sound_section.h"
#include "dictionary/soundex.h"
#include "dictionary/word_check.h"
#include "dictionary/word_index_file.h"

namespace {

bool IsVowel(char c) {
  return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// Single precision, as the ratios always were: the thresholds fall the same way.
float Ratio(int matched, int total) {
  // An empty class counts as a full match, so a candidate with no vowels passes the vowel test.
  return total == 0 ? 1.0f : static_cast<float>(matched) / static_cast<float>(total);
}

}  // namespace

std::optional<std::string> ReadIndexWord(const DicState& dic, long long rec_no, int word_no) {
  // rec_no counts from 0 as the references store it, so 1 is added for ReadIndexRecord. A blank
  // record, or a position past the record's last word, gives nullopt.
  if (rec_no < 0 || rec_no >= dic.DicRecordCount || word_no < 1) return std::nullopt;
  const IndexRecord record = ReadIndexRecord(dic.DicIndexBytes, rec_no + 1);
  if (record[0] == 0) return std::nullopt;
  RecordWordReader reader(record);
  for (int k = 1; k < word_no; ++k) {
    if (!reader.Next()) return std::nullopt;
  }
  return reader.Current();
}

bool IsLikeWord(const std::string& candidate, const std::string& word) {
  const auto a = static_cast<long long>(candidate.size());
  const auto b = static_cast<long long>(word.size());
  if (a - b > 1 || b - a > 1) return false;
  int vowels = 0, others = 0, matched_vowels = 0, matched_others = 0;
  std::string rest = word;
  for (char c : candidate) {
    const bool vowel = IsVowel(c);
    (vowel ? vowels : others) += 1;
    // Each letter of the word can match only once, because a matched letter is erased. Candidate
    // EE against word E matches one vowel of two, ratio 0.5, which still passes.
    const auto at = rest.find(c);
    if (at == std::string::npos) continue;
    (vowel ? matched_vowels : matched_others) += 1;
    rest.erase(at, 1);
  }
  // Of the candidate's letters, at least 66% of the consonants and half the vowels must be found
  // in the word; 2 of 3 consonants gives about 0.667, which passes.
  return Ratio(matched_others, others) >= 0.66f && Ratio(matched_vowels, vowels) >= 0.5f;
}

void SuggestWords(const DicState& dic, const std::string& word, std::vector<std::string>& list,
                  bool take_all) {
  const int target = SoundexCode(word);
  const auto& file = dic.DicIndexBytes;
  const DicHeaderRecord header = DecodeDicHeader(ReadIndexRecord(file, 1));
  const long long first = header.SoundStart;
  const long long last = static_cast<long long>(file.size() / kIndexRecordSize);
  if (first < 3 || first > last) return;  // no sound codes to search
  auto code_of = [&](long long rec) { return FirstSoundCode(ReadIndexRecord(file, rec)); };

  // Binary search on the first code of each record.
  long long low = first, high = last, hit = 0;
  // The search matches only a record whose first code equals the target; a code that begins
  // partway into a record is handled by the branch below.
  while (high >= low) {
    const long long mid = (low + high) / 2;
    const int code = code_of(mid);
    if (target < code) {
      high = mid - 1;
    } else if (target > code) {
      low = mid + 1;
    } else {
      hit = mid;
      break;
    }
  }

  // Where the entries of the target code begin.
  long long rec = 0;
  std::optional<SoundEntry> entry;
  if (hit > 0) {
    // The code may already begin inside an earlier record.
    long long back = hit - 1;
    while (back >= first && code_of(back) >= target) --back;
    // The nearest earlier record whose first code is below the target may hold the target's first
    // entry after its start. If it does not, the entries begin at the next record, whose first
    // entry is then the target code.
    if (back >= first) {
      entry = FindSoundEntry(ReadIndexRecord(file, back), target);
      rec = entry ? back : back + 1;
    } else {
      rec = first;
    }
    if (!entry) entry = FirstSoundEntry(ReadIndexRecord(file, rec));
  } else {
    // No record starts with the target. When the search ran off an end, the last or first record
    // is tried. Otherwise the neighbour with the smaller first code, the one just before the
    // target, is tried; when both codes are equal, low is tried.
    if (low > last) {
      rec = high;
    } else if (high < first) {
      rec = low;
    } else {
      rec = code_of(high) < code_of(low) ? high : low;
    }
    entry = FindSoundEntry(ReadIndexRecord(file, rec), target);
  }

  // Collect; a code goes on only at the start of the next record.
  while (entry && entry->code == target) {
    const IndexRecord record = ReadIndexRecord(file, rec);
    for (int k = 0; k < entry->count; ++k) {
      const auto ref = SoundReference(record, *entry, k);
      if (!ref) break;
      const long long rec_no = ref->first;
      // References to record 1, the header, or into the sound section itself are skipped.
      if (rec_no + 1 < 2 || rec_no + 1 >= header.SoundStart) continue;
      const auto w = ReadIndexWord(dic, rec_no, ref->second);
      if (w && (take_all || IsLikeWord(*w, word))) list.push_back(*w);
    }
    if (++rec > last) break;
    entry = FirstSoundEntry(ReadIndexRecord(file, rec));
  }
}

int DicSuggest(DicState& dic, const std::string& word, int command, int digits_ok,
               const std::vector<std::string>& ignore_list, std::vector<std::string>& suggestions) {
  // The list restarts on every call with its one empty element 0, so the number of suggestions is
  // size - 1 and the answer is yes only above 1.
  suggestions.assign(1, std::string());
  if (word.size() < 2) return kDicNo;
  dic.DicWord = DicUpperWord(word);
  if (DicWordIsExempt(dic.DicWord, digits_ok, ignore_list)) return kDicYes;
  // A file without the indexed signature has no sound section to search, so it answers no.
  if (!DicFindRecord(dic) || !IsIndexedSignature(dic.DicHeader)) return kDicNo;
  // take_all skips IsLikeWord, so kDicCmdSuggestAll keeps every word of the same sound code.
  SuggestWords(dic, dic.DicWord, suggestions, command == kDicCmdSuggestAll);
  return suggestions.size() > 1 ? kDicYes : kDicNo;
}
