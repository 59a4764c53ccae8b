#include "dictionary/suggest_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "dictionary/dictionary_engine.h"
#include "dictionary/sound_section.h"
#include "dictionary_test_util.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

class SuggestWordsTest : public ::testing::Test {
 protected:
  int Run(const std::string& word, int command, int digits = 0,
          std::vector<std::string> ignore = {""}) {
    RunDictionaryEngine(dic, folder.path(), word, command, digits, ignore, suggestions);
    return command;
  }
  void UseIndex(const std::vector<std::uint8_t>& file) {
    WriteBytes(folder, "tovrek10-ndx", file);
    ASSERT_EQ(Run(folder.path().string() + "\\tovrek10-ndx", kDicCmdOpen), kDicYes);
  }
  // The proposed words, without the empty element 0.
  std::vector<std::string> Proposed() const {
    EXPECT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions.empty() ? "" : suggestions[0], "");
    return suggestions.empty()
               ? std::vector<std::string>{}
               : std::vector<std::string>(suggestions.begin() + 1, suggestions.end());
  }

  TempDir folder;
  DicState dic;
  std::vector<std::string> suggestions{""};
};

// Words of code 1000 (B and vowels) and 1100 (B, a vowel, B), of several lengths.
std::vector<std::string> SoundWords() {
  std::vector<std::string> words = {"BA",   "BAB",   "BABE", "BABOO",  "BEBE",   "BIB", "BOA",
                                    "BOB",  "BOBBY", "BOO",  "BUB",    "BUBBA",  "CAT", "CATS",
                                    "COAT", "DOG",   "DOGE", "ROBERT", "RUPERT", "ZOO"};
  std::sort(words.begin(), words.end());
  return words;
}

TEST(Likeness, CountsTheCandidatesLettersFoundInTheWord) {
  // At least 66 % of the candidate's other letters and half of its vowels must
  // be found in the word, each letter of the word used once.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"CAT", "CAT", true},          {"DRAB", "BARD", true},  // order does not count
      {"TAST", "TASTE", true},                                // one letter shorter
      {"BOBBY", "BAB", false},                                // lengths differ by two
      {"BOB", "BAB", false},                                  // vowels: O is not in BAB, 0 of 1
      {"ROBERT", "RUPERT", true},     // vowels 1 of 2; others R B R T 3 of 4
      {"BRAT", "BRAG", true},         // others 2 of 3 (0.667)
      {"BLAT", "BRAG", false},        // others 1 of 3
      {"SPELLING", "SPELING", true},  // the second L finds no L left: 5 of 6
      {"AEIOU", "AEIO", true},        // no others counts as all; vowels 4 of 5
      {"AEIOU", "AXXO", false},       // vowels 2 of 5
  };
  for (auto [candidate, word, like] : cases) {
    EXPECT_EQ(IsLikeWord(candidate, word), like) << candidate << " / " << word;
  }
}

TEST_F(SuggestWordsTest, CommandFiveTakesEveryWordOfTheCode) {
  UseIndex(BuildIndex(SoundWords()));
  // BAB is 1100: BABE, BABOO, BEBE, BIB, BOB, BOBBY, BUB, BUBBA and itself.
  ASSERT_EQ(Run("bab", kDicCmdSuggestAll), kDicYes);
  EXPECT_EQ(Proposed(), (std::vector<std::string>{"BAB", "BABE", "BABOO", "BEBE", "BIB", "BOB",
                                                  "BOBBY", "BUB", "BUBBA"}));
  // Any other suggest command keeps those that look like it.
  for (int command : {3, 0, 6, 97, 100, -1}) {
    ASSERT_EQ(Run("BAB", command), kDicYes) << command;
    EXPECT_EQ(Proposed(), (std::vector<std::string>{"BAB", "BABE"})) << command;
  }
  ASSERT_EQ(Run("RUPERT", 3), kDicYes);
  EXPECT_EQ(Proposed(), (std::vector<std::string>{"ROBERT", "RUPERT"}));
}

TEST_F(SuggestWordsTest, NothingToPropose) {
  UseIndex(BuildIndex(SoundWords()));
  struct Case {
    const char* word;
    int command;
  };
  const Case cases[] = {
      {"MINT", kDicCmdSuggestAll},     // 5530: no word has it
      {"LAMP", 3},                     // 4510
      {"RURURUR", kDicCmdSuggestAll},  // 6666, above every code of the index
      {"BYB", 3},                      // 1100, but no word of it looks alike
      {"X", kDicCmdSuggestAll},        // too short
      {"", kDicCmdSuggestAll},
      {"1AB", kDicCmdSuggestAll},  // not a letter A to Z
  };
  for (const auto& c : cases) {
    suggestions = {"", "LEFT", "OVER"};
    EXPECT_EQ(Run(c.word, c.command), kDicNo) << c.word;
    EXPECT_EQ(suggestions, std::vector<std::string>{""}) << c.word;
  }
  // Digits allowed or an ignored word: a word without a look-up, as in a check.
  EXPECT_EQ(Run("R2D2", 3, 1), kDicYes);
  EXPECT_EQ(Run("QUUX", 3, 0, {"", "QUUX"}), kDicYes);
  EXPECT_EQ(suggestions, std::vector<std::string>{""});
}

TEST_F(SuggestWordsTest, PlainFileHasNoSoundCodes) {
  std::vector<std::uint8_t> file;
  Append(file, RecordOf("BAB,^E,BOB,"));
  UseIndex(file);
  EXPECT_EQ(Run("BOB", kDicCmdSuggestAll), kDicNo);
  EXPECT_EQ(suggestions, std::vector<std::string>{""});
}

TEST_F(SuggestWordsTest, ListsThatSpanRecords) {
  // Over a hundred words of code 0, then forty of code 1000 whose list starts
  // inside a record and goes on at the start of the next; the code-0 list runs
  // from the first sound record, the 1000 list to the last.
  std::vector<std::string> zero, b;
  for (char x : std::string("AEIOUY")) {
    for (char y : std::string("AEIOUHWY")) {
      for (char z : std::string("AEIOU")) zero.push_back(std::string{x, y, z});
    }
  }
  for (char x : std::string("AEIOUY")) {
    for (char y : std::string("AEIOUHW")) b.push_back(std::string{'B', x, y});
  }
  std::vector<std::string> words = zero;
  words.insert(words.end(), b.begin(), b.end());
  std::sort(words.begin(), words.end());
  std::sort(zero.begin(), zero.end());
  std::sort(b.begin(), b.end());
  const auto file = BuildIndex(words);
  UseIndex(file);
  const DicHeaderRecord h = DecodeDicHeader(ReadIndexRecord(file, 1));
  const long long last = IndexRecordCount(file.size());
  ASSERT_GE(last - h.SoundStart, 5);
  // The 1000 list is the first code of the last record, and begins inside a
  // record of the 0 list.
  ASSERT_EQ(FirstSoundCode(ReadIndexRecord(file, last)), 1000);
  bool begins_inside = false;
  for (long long r = h.SoundStart; r <= last; ++r) {
    const IndexRecord record = ReadIndexRecord(file, r);
    begins_inside = begins_inside || (FirstSoundCode(record) == 0 && FindSoundEntry(record, 1000));
  }
  ASSERT_TRUE(begins_inside);

  ASSERT_EQ(Run("AEIOU", kDicCmdSuggestAll), kDicYes);
  EXPECT_EQ(Proposed(), zero);
  ASSERT_EQ(Run("BOO", kDicCmdSuggestAll), kDicYes);
  EXPECT_EQ(Proposed(), b);
  ASSERT_EQ(Run("EAU", 3), kDicYes);
  for (const auto& w : Proposed()) EXPECT_TRUE(IsLikeWord(w, "EAU")) << w;
}

TEST_F(SuggestWordsTest, ReferencesToNoWordArePassedOver) {
  auto file = BuildIndex({"BAB", "BOB", "CAT"});
  const DicHeaderRecord h = DecodeDicHeader(ReadIndexRecord(file, 1));
  // The 1100 entry comes first: code, count 2, then BAB and BOB (record 2
  // counted from 0 as 1, words 1 and 2).
  const std::size_t at = static_cast<std::size_t>(h.SoundStart - 1) * kIndexRecordSize;
  ASSERT_EQ(file[at + 2], 2);
  struct Damage {
    std::size_t offset;
    std::uint8_t value;
  };
  const Damage damages[] = {
      {at + 3, 0},     // record 1: the header
      {at + 3, 9},     // past the word records
      {at + 6, 0x80},  // a negative record
      {at + 7, 0},     // word 0
      {at + 7, 7},     // word 7 of a record of three
  };
  for (const auto& d : damages) {
    auto damaged = file;
    damaged[d.offset] = d.value;
    UseIndex(damaged);
    ASSERT_EQ(Run("BIB", kDicCmdSuggestAll), kDicYes);
    EXPECT_EQ(Proposed(), std::vector<std::string>{"BOB"});
  }
  // A count larger than the record holds reads no further than its end.
  auto damaged = file;
  damaged[at + 2] = 255;
  UseIndex(damaged);
  ASSERT_EQ(Run("BIB", kDicCmdSuggestAll), kDicYes);
  EXPECT_EQ(Proposed(), (std::vector<std::string>{"BAB", "BOB"}));
}

TEST_F(SuggestWordsTest, ReadIndexWordCountsRecordsFromZero) {
  UseIndex(BuildIndex({"CAT", "CATCH", "CATS", "COB"}));
  const std::tuple<long long, int, std::optional<std::string>> cases[] = {
      {1, 1, "CAT"},        {1, 3, "CATS"},        {1, 4, "COB"},         {1, 5, std::nullopt},
      {1, 0, std::nullopt}, {-1, 1, std::nullopt}, {99, 1, std::nullopt},
  };
  for (auto [rec, word, expected] : cases) {
    EXPECT_EQ(ReadIndexWord(dic, rec, word), expected) << rec << "/" << word;
  }
}

TEST_F(SuggestWordsTest, ShippedIndexProposesSpellings) {
  auto bytes = platform::ReadWholeFile(fs::path(GAME_DIR) / "tovrek10-ndx", kIndexMaxFileBytes);
  if (!bytes) GTEST_SKIP() << "no shipped word index in " << GAME_DIR;
  UseIndex(*bytes);
  const std::pair<const char*, const char*> cases[] = {
      {"speling", "SPELLING"}, {"recieve", "RECEIVE"}, {"tabel", "TABLE"}, {"fone", "PHONE"}};
  for (auto [typo, word] : cases) {
    // PHONE does not look like FONE; only command 5 takes it.
    const int command = std::string(typo) == "fone" ? kDicCmdSuggestAll : 3;
    ASSERT_EQ(Run(typo, command), kDicYes) << typo;
    const auto list = Proposed();
    EXPECT_NE(std::find(list.begin(), list.end(), word), list.end()) << typo;
  }
}

}  // namespace
