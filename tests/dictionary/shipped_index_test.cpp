/*
 * Checks the word index shipped in the game folder against a system word list and against the
 * structure the test helpers expect of every index. Each test is skipped when the shipped file
 * cannot be read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dictionary/dictionary_engine.h"
#include "dictionary/word_check.h"
#include "dictionary/word_index_builder.h"
#include "dictionary_test_util.h"
#include "platform/files.h"

namespace {

constexpr const char* kWordList = "/usr/share/dict/american-english";

class ShippedIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto bytes = platform::ReadWholeFile(std::filesystem::path(GAME_DIR) / "tovrek10-ndx",
                                         kIndexMaxFileBytes);
    // GTEST_SKIP inside SetUp stops the test body from running.
    if (!bytes) GTEST_SKIP() << "no shipped word index in " << GAME_DIR;
    file = std::move(*bytes);
    std::string name = (std::filesystem::path(GAME_DIR) / "tovrek10-ndx").string();
    int command = kDicCmdOpen, digits = 0;
    // Element 0 of each list is an empty entry, not a word.
    std::vector<std::string> ignore(1), suggestions(1);
    RunDictionaryEngine(dic, GAME_DIR, name, command, digits, ignore, suggestions);
    ASSERT_EQ(command, kDicYes);
  }

  std::vector<std::uint8_t> file;
  DicState dic;
};

TEST_F(ShippedIndexTest, EveryWordOfTheListIsFound) {
  std::ifstream in(kWordList, std::ios::binary);
  if (!in) GTEST_SKIP() << "no " << kWordList;
  const auto words = WordsForIndex(
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  // A near-empty word list would pass without really testing the index.
  ASSERT_GT(words.size(), 50000u);
  int missing = 0;
  for (const auto& w : words) {
    // Every missing word is counted, but only the first ten are reported one by one.
    if (DicCheckWord(dic, w, 0, {""}) != kDicYes && ++missing <= 10) ADD_FAILURE() << w;
  }
  EXPECT_EQ(missing, 0);
}

TEST_F(ShippedIndexTest, NonWordsAreNotFound) {
  for (const char* w : {"XQJ", "BLORFT", "CATSS", "ZZZZZ", "QWERTYU", "AAAAB", "MAHJONGZ",
                        "FROBNICATE", "ZXCV", "NTHT", "A1B", "APPLESAUCED"}) {
    EXPECT_EQ(DicCheckWord(dic, w, 0, {""}), kDicNo) << w;
  }
}

// Checks only the sound-code section; the next test adds the header and word-record checks.
TEST_F(ShippedIndexTest, SoundCodesListEveryWord) {
  EXPECT_TRUE(SoundSectionIsComplete(file));
}

TEST_F(ShippedIndexTest, HeaderRecordsAndSoundCodesAreWellFormed) {
  EXPECT_TRUE(IndexIsWellFormed(file));
}

}  // namespace
