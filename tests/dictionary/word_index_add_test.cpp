#include "dictionary/word_index_add.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/dictionary_command.h"
#include "dictionary/dictionary_engine.h"
#include "dictionary_test_util.h"
#include "platform/files.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// The engine over a throw-away program folder holding one index.
class WordIndexAddTest : public ::testing::Test {
 protected:
  int Run(const std::string& word, int command) {
    int digits = 0;
    std::vector<std::string> ignore(1);
    RunDictionaryEngine(dic, folder.path(), word, command, digits, ignore, suggestions);
    return command;
  }
  int Open() { return Run(folder.path().string() + "\\tovrek10-ndx", kDicCmdOpen); }
  void UseIndex(const std::vector<std::uint8_t>& file) {
    WriteBytes(folder, "tovrek10-ndx", file);
    ASSERT_EQ(Open(), kDicYes);
  }
  // A copy of the shipped index; the shipped file itself is never written.
  bool UseShippedCopy() {
    auto bytes = platform::ReadWholeFile(fs::path(GAME_DIR) / "tovrek10-ndx", kIndexMaxFileBytes);
    if (!bytes) return false;
    UseIndex(*bytes);
    return true;
  }
  std::vector<std::uint8_t> OnDisk() {
    return platform::ReadWholeFile(folder.path() / "tovrek10-ndx", kIndexMaxFileBytes)
        .value_or(std::vector<uint8_t>{});
  }
  // Checks the word, then adds it as a caller of the engine does.
  int CheckAndAdd(const std::string& word, int command) {
    EXPECT_EQ(Run(word, kDicCmdCheck), kDicNo) << word;
    return Run(word, command);
  }
  std::vector<std::string> RecordWords(long long rec) {
    return DecodeRecordWords(ReadIndexRecord(dic.DicIndexBytes, rec));
  }

  TempDir folder;
  DicState dic;
  std::vector<std::string> suggestions{""};
};

// 21 words of five letters that share only their first letter fill record 2
// to 126 bytes; EAT starts record 3.
std::vector<std::string> FullRecordWords() {
  std::vector<std::string> words;
  for (char c = 'A'; c < 'A' + 21; ++c) words.push_back(std::string{'D', c, 'X', 'Y', 'Z'});
  words.push_back("EAT");
  return words;
}

std::vector<std::string> Slice(const std::vector<std::string>& v, std::size_t from,
                               std::size_t to) {
  return {v.begin() + static_cast<std::ptrdiff_t>(from),
          v.begin() + static_cast<std::ptrdiff_t>(to)};
}

TEST_F(WordIndexAddTest, AddIntoARecordWithRoomRewritesThatRecordOnly) {
  if (!UseShippedCopy()) GTEST_SKIP() << "no shipped word index in " << GAME_DIR;
  const auto before = dic.DicIndexBytes;
  const DicHeaderRecord h = dic.DicHeader;
  // A word one letter longer than a word of the index costs three bytes where
  // it goes; take the first such word whose record has that room.
  std::string word;
  long long rec = 0;
  std::vector<std::string> expected;
  for (long long r = h.LetterStart[13]; r < h.SoundStart && word.empty(); ++r) {
    auto words = DecodeRecordWords(ReadIndexRecord(before, r));
    for (const auto& w : words) {
      const std::string candidate = w + "Q";
      if (Run(candidate, kDicCmdCheck) != kDicNo || dic.DicFoundRecord != r) continue;
      auto with = words;
      with.insert(std::upper_bound(with.begin(), with.end(), candidate), candidate);
      if (EncodeRecordText(with).size() > 127) continue;
      word = candidate;
      rec = r;
      expected = with;
      break;
    }
  }
  ASSERT_FALSE(word.empty());

  ASSERT_EQ(Run(word, kDicCmdAddFill), kDicYes);
  const auto after = OnDisk();
  EXPECT_EQ(after, dic.DicIndexBytes);
  ASSERT_GE(after.size(), static_cast<std::size_t>(h.SoundStart - 1) * kIndexRecordSize);
  for (long long r = 1; r < h.SoundStart; ++r) {
    if (r == rec) {
      EXPECT_EQ(DecodeRecordWords(ReadIndexRecord(after, r)), expected);
    } else {
      EXPECT_EQ(ReadIndexRecord(after, r), ReadIndexRecord(before, r)) << "record " << r;
    }
  }
  EXPECT_TRUE(IndexIsWellFormed(after));
  EXPECT_EQ(Run(word, kDicCmdCheck), kDicYes);
  // Filed under its sound at once.
  EXPECT_EQ(Run(word, kDicCmdSuggestAll), kDicYes);
  EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), word), suggestions.end());
}

TEST_F(WordIndexAddTest, OverflowSplitsTheRecord) {
  const auto words = FullRecordWords();
  struct Case {
    std::string word;
    int command;
    std::size_t kept;  // words that stay in record 2, the rest go to record 3
  };
  const std::string long_word = "DAXYZ" + std::string(95, 'Q');
  const Case cases[] = {
      // 22 words: command 1 keeps 22 \ 2 - 1 of them, command 4 as many as fit.
      {"DCAAA", kDicCmdAddSplitInMiddle, 10},
      {"DCAAA", kDicCmdAddFill, 21},
      {"DZZZZ", kDicCmdAddFill, 21},
      // A long word early in the record: the middle split would leave record 2
      // too long, so it splits as near the middle as both records allow.
      {long_word, kDicCmdAddSplitInMiddle, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word + " with command " + std::to_string(c.command));
    UseIndex(BuildIndex(words));
    ASSERT_EQ(RecordWords(2).size(), 21u);
    ASSERT_EQ(CheckAndAdd(c.word, c.command), kDicYes);
    auto all = words;
    all.insert(std::upper_bound(all.begin(), all.end() - 1, c.word), c.word);
    EXPECT_EQ(RecordWords(2), Slice(all, 0, c.kept));
    EXPECT_EQ(RecordWords(3), Slice(all, c.kept, all.size() - 1));
    EXPECT_EQ(RecordWords(4), std::vector<std::string>{"EAT"});
    // The header counts the new record: E starts one record later.
    EXPECT_EQ(dic.DicHeader.LetterStart[4], 2);
    EXPECT_EQ(dic.DicHeader.LetterStart[5], 4);
    EXPECT_EQ(dic.DicHeader.SoundStart, 5);
    const auto file = OnDisk();
    EXPECT_EQ(file, dic.DicIndexBytes);
    EXPECT_TRUE(IndexIsWellFormed(file));
    for (const auto& w : all) EXPECT_EQ(Run(w, kDicCmdCheck), kDicYes) << w;
  }
}

TEST_F(WordIndexAddTest, MiddleSplitOfTwoLongWordsKeepsTheOldRecordFull) {
  // Record 2 holds two words of 62 letters; a third overflows it. The middle
  // of three words is the first, which would leave record 2 empty.
  const std::string a = "FA" + std::string(60, 'A');
  const std::string b = "FB" + std::string(60, 'B');
  const std::string c = "FC" + std::string(60, 'C');
  UseIndex(BuildIndex({a, b}));
  ASSERT_EQ(CheckAndAdd(c, kDicCmdAddSplitInMiddle), kDicYes);
  EXPECT_EQ(RecordWords(2), (std::vector<std::string>{a, b}));
  EXPECT_EQ(RecordWords(3), std::vector<std::string>{c});
  EXPECT_TRUE(IndexIsWellFormed(OnDisk()));
}

TEST_F(WordIndexAddTest, ManyAddsAfterTheLastWordsSurviveAReopen) {
  if (!UseShippedCopy()) GTEST_SKIP() << "no shipped word index in " << GAME_DIR;
  const auto old_words = IndexWords(dic.DicIndexBytes);
  const int old_sound_start = dic.DicHeader.SoundStart;
  std::vector<std::string> added;  // after every word of the index
  for (char a = 'A'; a <= 'Z'; a += 2) {
    for (char b = 'A'; b <= 'Z'; b += 8) added.push_back(std::string("ZZZZ") + a + b + "QRSTV");
  }
  for (std::size_t i = 0; i < added.size(); ++i) {
    ASSERT_EQ(CheckAndAdd(added[i], i % 2 ? kDicCmdAddFill : kDicCmdAddSplitInMiddle), kDicYes)
        << added[i];
  }
  // Several splits.
  EXPECT_GE(dic.DicHeader.SoundStart, old_sound_start + 3);

  ASSERT_EQ(Run("", kDicCmdClose), kDicNo);
  EXPECT_FALSE(dic.DicReady);
  ASSERT_EQ(Open(), kDicYes);
  const auto file = OnDisk();
  EXPECT_TRUE(IndexIsWellFormed(file));
  for (const auto& list : {added, old_words}) {
    int missing = 0;
    for (const auto& w : list) {
      if (Run(w, kDicCmdCheck) != kDicYes && ++missing <= 10) ADD_FAILURE() << w;
    }
    EXPECT_EQ(missing, 0);
  }
  auto all = old_words;
  all.insert(all.end(), added.begin(), added.end());
  EXPECT_EQ(IndexWords(file), all);
}

TEST_F(WordIndexAddTest, AddWithoutCheckFindsItsRecord) {
  // The last check was of another word, in another record: the add still goes
  // where its word belongs. An empty word adds the word of the last check.
  UseIndex(BuildIndex(FullRecordWords()));
  EXPECT_EQ(Run("DBXYZ", kDicCmdCheck), kDicYes);
  ASSERT_EQ(Run("EEL", kDicCmdAddFill), kDicYes);
  EXPECT_EQ(RecordWords(3), (std::vector<std::string>{"EAT", "EEL"}));
  EXPECT_EQ(Run("ELK", kDicCmdCheck), kDicNo);
  ASSERT_EQ(Run("", kDicCmdAddFill), kDicYes);
  EXPECT_EQ(RecordWords(3), (std::vector<std::string>{"EAT", "EEL", "ELK"}));
  EXPECT_TRUE(IndexIsWellFormed(OnDisk()));
}

TEST_F(WordIndexAddTest, AddToAPlainFile) {
  std::vector<std::uint8_t> file;
  Append(file, RecordOf("CAT,^CH,DOG,"));
  Append(file, RecordOf("EEL,"));
  UseIndex(file);
  ASSERT_EQ(CheckAndAdd("cats", kDicCmdAddFill), kDicYes);
  EXPECT_EQ(ReadIndexRecord(OnDisk(), 1), RecordOf("CAT,^CH,^S,DOG,"));
  EXPECT_EQ(ReadIndexRecord(OnDisk(), 2), RecordOf("EEL,"));
  EXPECT_EQ(OnDisk().size(), 256u);
}

TEST_F(WordIndexAddTest, RefusalsChangeNothing) {
  // The 26 letters and ZA to ZY: 51 words in one record of 127 bytes.
  std::vector<std::string> crowded;
  for (char c = 'A'; c <= 'Z'; ++c) crowded.push_back(std::string{c});
  for (char c = 'A'; c <= 'Y'; ++c) crowded.push_back(std::string{'Z', c});
  // A plain file of 32,767 records whose last record has room for four bytes.
  std::vector<std::uint8_t> largest;
  for (int r = 1; r < kIndexMaxRecords; ++r) {
    Append(largest, RecordOf("W" + std::to_string(100000 + r) + ","));
  }
  std::string full = "XA,";
  for (char c = 'B'; c < 'B' + 20; ++c) full += std::string("\\") + c + "AAA,";
  Append(largest, RecordOf(full));
  std::vector<std::uint8_t> plain;
  Append(plain, RecordOf("CAT,DOG,"));

  const auto small = BuildIndex(FullRecordWords());
  const auto crowded_file = BuildIndex(crowded);
  struct Case {
    const std::vector<std::uint8_t>* file;
    std::string word;
  };
  const Case cases[] = {
      {&small, ""},  // no word given and none checked before
      {&small, "DOG,S"},
      {&small, "HOT DOG"},
      {&small, std::string("DO\x01G")},
      {&small, std::string("A\x7F"
                           "BC")},
      {&small, std::string(127, 'E')},
      {&small, "DCXYZ"},
      {&small, "dcxyz"},
      {&small, "1DOG"},
      {&plain, "[DOG"},
      {&plain, "\xC4PFEL"},
      {&plain, "DOG"},
      {&crowded_file, "ZZ"},
      {&largest, "XZZZZZ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.word + "\"");
    UseIndex(*c.file);
    const auto before = dic.DicIndexBytes;
    const auto listing = FolderListing(folder.path());
    for (int command : {kDicCmdAddSplitInMiddle, kDicCmdAddFill}) {
      testing::internal::CaptureStderr();
      EXPECT_EQ(Run(c.word, command), kDicNo);
      EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    }
    EXPECT_EQ(dic.DicIndexBytes, before);
    EXPECT_EQ(FolderListing(folder.path()), listing);
    EXPECT_EQ(OnDisk(), before);
  }
}

TEST(WordIndexAddGame, FailedWriteKeepsFileAndEngine) {
  GameFixture f(/*link_data=*/false);
  const auto file = BuildIndex(FullRecordWords());
  WriteBytes(f.dir, "tovrek10-ndx", file);
  OpenWordIndex(*f.game);
  auto command = [&](std::string word, int cmd) {
    DictionaryCommand(*f.game, word, cmd);
    return cmd;
  };
  ASSERT_EQ(command("DCAAA", kDicCmdCheck), kDicNo);
  f.platform.fail_writes = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(command("DCAAA", kDicCmdAddFill), kDicNo);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("DCAAA"), std::string::npos);
  EXPECT_EQ(platform::ReadWholeFile(f.dir.path() / "tovrek10-ndx", kIndexMaxFileBytes), file);
  EXPECT_EQ(f.game->dic.DicIndexBytes, file);
  EXPECT_EQ(f.game->dic.DicRecordCount, static_cast<int>(file.size() / kIndexRecordSize));
  EXPECT_EQ(command("DCAAA", kDicCmdCheck), kDicNo);
  // The next write goes through.
  EXPECT_EQ(command("DCAAA", kDicCmdAddFill), kDicYes);
  EXPECT_EQ(command("DCAAA", kDicCmdCheck), kDicYes);
  EXPECT_EQ(platform::ReadWholeFile(f.dir.path() / "tovrek10-ndx", kIndexMaxFileBytes),
            f.game->dic.DicIndexBytes);
  EXPECT_EQ(f.platform.writes, 2);
}

TEST_F(WordIndexAddTest, CloseLeavesTheEngineNotReady) {
  UseIndex(BuildIndex({"CAT", "DOG"}));
  EXPECT_EQ(Run("", kDicCmdClose), kDicNo);
  EXPECT_FALSE(dic.DicReady);
  EXPECT_TRUE(dic.DicIndexPath.empty());
  EXPECT_TRUE(dic.DicWord.empty());
  // The next command opens the built-in name, which is not there.
  EXPECT_EQ(Run("DOG", kDicCmdCheck), kDicNoIndex);
  EXPECT_TRUE(fs::exists(folder.path() / "tovrek10-ndx"));
  ASSERT_EQ(Open(), kDicYes);
  EXPECT_EQ(Run("DOG", kDicCmdCheck), kDicYes);
}

}  // namespace
