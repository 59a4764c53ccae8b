// Helpers for the dictionary tests: small index files built in memory, files
// written to a test folder, and an independent reader of the sound-code section.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "dictionary/soundex.h"
#include "dictionary/word_index_builder.h"
#include "dictionary/word_index_file.h"
#include "support/temp_dir.h"

inline void WriteBytes(const TempDir& dir, const std::string& name,
                       const std::vector<std::uint8_t>& bytes) {
  dir.Write(name, std::string(bytes.begin(), bytes.end()));
}

// Every file of a folder with its size, to see that nothing was created,
// changed or deleted.
inline std::map<std::string, std::uintmax_t> FolderListing(const std::filesystem::path& folder) {
  std::map<std::string, std::uintmax_t> files;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    files[e.path().filename().string()] = e.file_size();
  }
  return files;
}

inline std::vector<std::uint8_t> BuildIndex(const std::vector<std::string>& words) {
  std::vector<std::uint8_t> file;
  std::string error;
  EXPECT_TRUE(BuildWordIndex(words, file, error)) << error;
  return file;
}

// A record holding `text` and then zeros.
inline IndexRecord RecordOf(const std::string& text) {
  IndexRecord r{};
  for (std::size_t i = 0; i < text.size() && i < r.size(); ++i) {
    r[i] = static_cast<std::uint8_t>(text[i]);
  }
  return r;
}

inline void Append(std::vector<std::uint8_t>& file, const IndexRecord& r) {
  file.insert(file.end(), r.begin(), r.end());
}

// Reads the sound-code section the way a sound-alike search walks it: entries
// in ascending code; a code goes on in a later record only in that record's
// first entry; every reference decodes to a word of that code; every word of
// the word records is listed exactly once.
inline ::testing::AssertionResult SoundSectionIsComplete(const std::vector<std::uint8_t>& file) {
  const long long count = IndexRecordCount(file.size());
  const DicHeaderRecord h = DecodeDicHeader(ReadIndexRecord(file, 1));
  std::map<std::pair<long long, int>, int> listed;  // (record, position) -> times
  int last_code = -1;
  // The word records, decoded once.
  std::vector<std::vector<std::string>> word_records(
      static_cast<std::size_t>(std::max(h.SoundStart, 1)));
  for (long long rec = 2; rec < h.SoundStart && rec <= count; ++rec) {
    word_records[static_cast<std::size_t>(rec)] = DecodeRecordWords(ReadIndexRecord(file, rec));
  }
  for (long long rec = h.SoundStart; rec <= count; ++rec) {
    const IndexRecord r = ReadIndexRecord(file, rec);
    int pos = 0;
    while (kIndexRecordSize - pos >= 3) {
      const int code = static_cast<std::int16_t>(r[pos] | (r[pos + 1] << 8));
      const int n = r[pos + 2];
      if (code == 0 && n == 0) break;
      if (n == 0 || pos + 3 + 5 * n > kIndexRecordSize) {
        return ::testing::AssertionFailure() << "bad entry in record " << rec << " at " << pos;
      }
      if (code < last_code || (code == last_code && pos != 0)) {
        return ::testing::AssertionFailure()
               << "code " << code << " out of place in record " << rec << " at " << pos;
      }
      last_code = code;
      for (int k = 0; k < n; ++k) {
        const int at = pos + 3 + 5 * k;
        const long long rec_no =
            static_cast<std::int32_t>(r[at] | (r[at + 1] << 8) | (r[at + 2] << 16) |
                                      (static_cast<std::uint32_t>(r[at + 3]) << 24));
        const int word_no = r[at + 4];
        if (rec_no + 1 < 2 || rec_no + 1 >= h.SoundStart || word_no < 1 ||
            word_no > static_cast<int>(word_records[static_cast<std::size_t>(rec_no + 1)].size())) {
          return ::testing::AssertionFailure()
                 << "reference " << rec_no << "/" << word_no << " points at no word";
        }
        const std::string& w = word_records[static_cast<std::size_t>(rec_no + 1)][word_no - 1];
        if (SoundexCode(w) != code) {
          return ::testing::AssertionFailure() << w << " listed under " << code;
        }
        ++listed[{rec_no + 1, word_no}];
      }
      pos += 3 + 5 * n;
    }
  }
  for (long long rec = 2; rec < h.SoundStart; ++rec) {
    const auto words = DecodeRecordWords(ReadIndexRecord(file, rec));
    for (int k = 1; k <= static_cast<int>(words.size()); ++k) {
      auto it = listed.find({rec, k});
      if (it == listed.end() || it->second != 1) {
        return ::testing::AssertionFailure()
               << words[k - 1] << " listed " << (it == listed.end() ? 0 : it->second) << " times";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The structure every index the game writes keeps: a header whose letter
// starts point at the record of the first word of each letter (for a letter
// without words, the first word after it, else the last word record); word
// records that start whole, are front coded as the game codes them, keep a 0
// byte at the end and run in ascending order over the whole file; and a
// complete sound-code section.
inline ::testing::AssertionResult IndexIsWellFormed(const std::vector<std::uint8_t>& file) {
  const long long count = IndexRecordCount(file.size());
  if (file.size() != static_cast<std::size_t>(count) * kIndexRecordSize) {
    return ::testing::AssertionFailure() << "size " << file.size() << " is not whole records";
  }
  const DicHeaderRecord h = DecodeDicHeader(ReadIndexRecord(file, 1));
  if (!IsIndexedSignature(h)) return ::testing::AssertionFailure() << "no header";
  if (std::string why = CheckDicHeader(h, count); !why.empty()) {
    return ::testing::AssertionFailure() << why;
  }
  std::vector<std::pair<std::string, long long>> all;  // word, record
  for (long long rec = 2; rec < h.SoundStart; ++rec) {
    const IndexRecord r = ReadIndexRecord(file, rec);
    const auto words = DecodeRecordWords(r);
    if (words.empty()) return ::testing::AssertionFailure() << "record " << rec << " is blank";
    std::string expected;
    for (std::size_t k = 0; k < words.size(); ++k) {
      std::size_t shared = 0;
      if (k > 0) {
        const std::string& p = words[k - 1];
        while (shared < p.size() && shared < words[k].size() && p[shared] == words[k][shared]) {
          ++shared;
        }
      }
      if (shared > 0) expected += static_cast<char>(91 + shared);
      expected += words[k].substr(shared) + ",";
    }
    if (expected.size() > 127 || RecordOf(expected) != r) {
      return ::testing::AssertionFailure()
             << "record " << rec << " is not coded as \"" << expected << "\"";
    }
    for (const auto& w : words) {
      if (!all.empty() && !(all.back().first < w)) {
        return ::testing::AssertionFailure() << w << " after " << all.back().first;
      }
      all.emplace_back(w, rec);
    }
  }
  for (int l = 1; l <= 26; ++l) {
    const char letter = static_cast<char>('A' + l - 1);
    long long want = h.SoundStart - 1;
    for (const auto& [w, rec] : all) {
      if (w[0] >= letter) {
        want = rec;
        break;
      }
    }
    if (h.LetterStart[l] != want) {
      return ::testing::AssertionFailure()
             << "letter " << letter << " starts at record " << h.LetterStart[l] << ", not " << want;
    }
  }
  return SoundSectionIsComplete(file);
}

// Every word of the word records, in file order.
inline std::vector<std::string> IndexWords(const std::vector<std::uint8_t>& file) {
  const DicHeaderRecord h = DecodeDicHeader(ReadIndexRecord(file, 1));
  std::vector<std::string> words;
  for (long long rec = 2; rec < h.SoundStart; ++rec) {
    for (auto& w : DecodeRecordWords(ReadIndexRecord(file, rec))) words.push_back(std::move(w));
  }
  return words;
}
