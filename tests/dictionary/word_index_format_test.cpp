/*
 * Tests the word index file format and the index builder. ReadIndexRecord, DecodeRecordWords and
 * the header encode, decode and check functions are applied to hand-made files. Records are
 * numbered from 1, and record 1 holds the header. Word records run from record 2 up to SoundStart,
 * and the sound-code records run after that. BuildWordIndex output is decoded back and compared
 * with its input, and the sound-code section is checked by SoundSectionIsComplete.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/soundex.h"
#include "dictionary/word_index_builder.h"
#include "dictionary/word_index_file.h"
#include "dictionary_test_util.h"

namespace {

// The file size is divided by 128 and rounded, with halves going to the even count: 64 bytes gives
// 0 records, 192 gives 2, 320 gives 2 and 448 gives 4.
TEST(WordIndexFormat, RecordCountRoundsHalvesToEven) {
  const std::pair<std::size_t, long long> cases[] = {
      {0, 0}, {1, 0}, {64, 0}, {65, 1}, {128, 1}, {191, 1}, {192, 2}, {320, 2}, {321, 3}, {448, 4}};
  for (auto [size, records] : cases) EXPECT_EQ(IndexRecordCount(size), records) << size;
}

TEST(WordIndexFormat, PartialRecordIsZeroFilled) {
  std::vector<std::uint8_t> file(192, 'X');
  // Record 2 covers bytes 128 to 255, but only 64 of them exist, so bytes 64 to 127 of the record
  // read as zero.
  IndexRecord second = ReadIndexRecord(file, 2);
  EXPECT_EQ(second[63], 'X');
  EXPECT_EQ(second[64], 0);
  EXPECT_EQ(second[127], 0);
  // Record 3 lies wholly past the end and record 0 is below the first record; both read as all
  // zeros.
  EXPECT_EQ(ReadIndexRecord(file, 3), IndexRecord{});
  EXPECT_EQ(ReadIndexRecord(file, 0), IndexRecord{});
}

TEST(WordIndexFormat, FrontCodedRecordDecodes) {
  // The leading code byte keeps part of the word before: "^" keeps three letters and "\\" keeps
  // one, so CATS followed by "\\OB" gives COB.
  EXPECT_EQ(DecodeRecordWords(RecordOf("CAT,^CH,^S,\\OB,")),
            (std::vector<std::string>{"CAT", "CATCH", "CATS", "COB"}));
  // A code longer than the word before takes all of it.
  EXPECT_EQ(DecodeRecordWords(RecordOf("AB,eC,")), (std::vector<std::string>{"AB", "ABC"}));
  // A record of zeros holds no words.
  EXPECT_TRUE(DecodeRecordWords(IndexRecord{}).empty());
}

TEST(WordIndexFormat, RecordWhoseLastCommaIsItsLastByte) {
  // 42 words of two letters fill 126 bytes; "Z," takes the last two.
  std::string text;
  for (int i = 0; i < 42; ++i) text += std::string{'A', static_cast<char>('A' + i % 26)} + ",";
  text += "Z,";
  ASSERT_EQ(text.size(), 128u);
  // The record has no zero byte, so decoding has to stop at byte 128 of the record on its own.
  auto words = DecodeRecordWords(RecordOf(text));
  ASSERT_EQ(words.size(), 43u);
  EXPECT_EQ(words.back(), "Z");
}

TEST(WordIndexFormat, WordsWithoutCommaRunToTheZeroFill) {
  EXPECT_EQ(FirstRecordWord(RecordOf("CAT")), "CAT");
  // Trailing spaces are not taken as part of DOG.
  EXPECT_EQ(DecodeRecordWords(RecordOf("CAT,DOG  ")), (std::vector<std::string>{"CAT", "DOG"}));
}

TEST(WordIndexFormat, HeaderCheck) {
  DicHeaderRecord good;
  good.Signature = "JQV";
  // Letters start at records 2 to 15, which lies inside 25 records with the sound section at 20.
  for (int l = 1; l <= 26; ++l) good.LetterStart[l] = 2 + l / 2;
  good.SoundStart = 20;
  EXPECT_EQ(CheckDicHeader(good, 25), "");
  EXPECT_EQ(DecodeDicHeader(EncodeDicHeader(good)).LetterStart, good.LetterStart);

  auto falling = good;
  falling.LetterStart[5] = falling.LetterStart[4] - 1;
  auto before_words = good;
  // Record 1 is the header, so no letter may start there.
  before_words.LetterStart[1] = 1;
  auto in_sound = good;
  // Letter 26 starting at SoundStart would leave it no word record.
  in_sound.LetterStart[26] = 20;
  auto sound_past_end = good;
  // With 25 records, 26 is the highest SoundStart allowed, so 27 is past the end.
  sound_past_end.SoundStart = 27;
  auto no_words = good;
  // A SoundStart of 2 leaves no room for word records.
  no_words.SoundStart = 2;
  for (const auto& bad : {falling, before_words, in_sound, sound_past_end, no_words}) {
    EXPECT_NE(CheckDicHeader(bad, 25), "");
  }
  // An empty sound-code section starts just past the last record.
  auto no_sound_codes = good;
  no_sound_codes.SoundStart = 26;
  EXPECT_EQ(CheckDicHeader(no_sound_codes, 25), "");
}

TEST(Soundex, Codes) {
  const std::pair<const char*, int> cases[] = {
      {"ROBERT", 6163}, {"ASHCRAFT", 2261}, {"PFISTER", 1236}, {"AEIOU", 0},  {"BB", 1000},
      {"BAB", 1100},    {"robert", 6163},   {"", 0},           {"BHB", 1100}, {"STRENGTHS", 2365}};
  // Lower case codes the same as upper case, and the empty word gives 0. BAB and BHB both give
  // 1100 while BB gives 1000, so a letter between two equal codes keeps the second code.
  for (auto [word, code] : cases) EXPECT_EQ(SoundexCode(word), code) << word;
}

TEST(WordsForIndex, KeepsPlainLowerCaseWordsOfTwoToFifteenLetters) {
  // Capitalised entries (names, places) stay out; "ab" and "Ab" give one word.
  const std::string list =
      "a\nab\nAb\ncat's\ncafé\nzebra\r\nAbc\nabcdefghijklmno\nabcdefghijklmnop\nx1\n\nBob\n";
  // A one-letter word, an apostrophe, a non-ASCII letter, a digit, a capital first letter and 16
  // letters each keep a word out. The CR of a CRLF line is dropped, and the kept words come out in
  // upper case.
  EXPECT_EQ(WordsForIndex(list), (std::vector<std::string>{"AB", "ABCDEFGHIJKLMNO", "ZEBRA"}));
}

TEST(BuildWordIndex, WritesTheFrontCodedRecord) {
  auto file = BuildIndex({"CAT", "CATCH", "CATS", "COB"});
  // Record 2 is the first word record, and the builder front-codes exactly as the decoder reads
  // it.
  EXPECT_EQ(ReadIndexRecord(file, 2), RecordOf("CAT,^CH,^S,\\OB,"));
  EXPECT_TRUE(SoundSectionIsComplete(file));
}

TEST(BuildWordIndex, RecordsStartWholeAndKeepAZeroByte) {
  std::vector<std::string> words;
  for (char a = 'A'; a <= 'Z'; ++a) {
    // 26 first letters times six second letters (A, F, K, P, U, Z) makes 156 words, which span
    // several records.
    for (char b = 'A'; b <= 'Z'; b += 5) words.push_back(std::string{a, b, 'X', 'Y', 'Z'});
  }
  auto file = BuildIndex(words);
  const DicHeaderRecord h = DecodeDicHeader(ReadIndexRecord(file, 1));
  ASSERT_EQ(CheckDicHeader(h, IndexRecordCount(file.size())), "");
  std::vector<std::string> decoded;
  for (int rec = 2; rec < h.SoundStart; ++rec) {
    IndexRecord r = ReadIndexRecord(file, rec);
    // Byte 127 of every word record stays zero, and byte 0 lies below kFrontCodeBase, so no record
    // opens with a front code.
    EXPECT_EQ(r[127], 0) << rec;
    EXPECT_LT(r[0], kFrontCodeBase) << rec;
    for (auto& w : DecodeRecordWords(r)) decoded.push_back(w);
  }
  EXPECT_EQ(decoded, words);
  for (int l = 1; l <= 26; ++l) {
    // The record a letter starts at must hold that letter's first word, which is its word with
    // second letter A.
    auto first = DecodeRecordWords(ReadIndexRecord(file, h.LetterStart[l]));
    bool holds = false;
    for (auto& w : first)
      holds = holds || w == std::string{static_cast<char>('A' + l - 1), 'A', 'X', 'Y', 'Z'};
    EXPECT_TRUE(holds) << "letter " << l;
  }
  EXPECT_TRUE(SoundSectionIsComplete(file));
}

TEST(BuildWordIndex, LongListsOfOneCodeGoOnInTheNextRecord) {
  // Over a hundred words of code 0 and 2000 span several sound records.
  std::vector<std::string> words;
  for (char a : std::string("AEIOUY")) {
    for (char b : std::string("AEIOUHWY")) {
      for (char c : std::string("AEIOU")) words.push_back(std::string{a, b, c});
      words.push_back(std::string{a, b, 'S'});
    }
  }
  // Sorted because the builder refuses words out of order.
  std::sort(words.begin(), words.end());
  EXPECT_TRUE(SoundSectionIsComplete(BuildIndex(words)));
}

TEST(BuildWordIndex, RefusesWordsItCannotIndex) {
  const std::vector<std::vector<std::string>> bad = {
      {}, {"CAT", "BAT"}, {"CAT", "CAT"}, {"cat"}, {"CAT'S"}, {std::string(127, 'A')}};
  for (const auto& words : bad) {
    std::vector<std::uint8_t> file;
    std::string error;
    EXPECT_FALSE(BuildWordIndex(words, file, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
