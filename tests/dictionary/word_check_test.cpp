#include "dictionary/word_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/dictionary_engine.h"
#include "dictionary_test_util.h"

namespace {

// The engine over a throw-away program folder.
class WordCheckTest : public ::testing::Test {
 protected:
  int Run(const std::string& word, int command) {
    int digits = 0;
    std::vector<std::string> ignore(1), suggestions(1);
    RunDictionaryEngine(dic, folder.path(), word, command, digits, ignore, suggestions);
    return command;
  }
  // Opens a file of the folder the way start-up names it.
  int Open(const std::string& name) {
    return Run(folder.path().string() + "\\" + name, kDicCmdOpen);
  }
  int Check(const std::string& word) { return Run(word, kDicCmdCheck); }

  TempDir folder;
  DicState dic;
};

// Three letters spread over several records: the last A words share the
// first B record, and the last words are Z words.
std::vector<std::string> SmallWordList() {
  std::vector<std::string> words;
  for (const char* stem :
       {"ABLE", "ACORN", "ADAPT", "AGILE", "ALPHA", "AMBER", "ANVIL", "APRON", "ARBOR", "ASPEN",
        "ATLAS", "AUDIT", "AVOID", "AWAKE", "AXIOM", "AZURE"}) {
    words.push_back(stem);
    words.push_back(std::string(stem) + "S");
  }
  for (const char* w : {"BAT", "BATCH", "BATS", "BOB", "CAT", "CATCH", "CATS", "COB", "SI", "ZEBRA",
                        "ZERO", "ZONE", "ZOO", "ZYGOTE"}) {
    words.push_back(w);
  }
  std::sort(words.begin(), words.end());
  return words;
}

TEST_F(WordCheckTest, CommonWordsNeedNoLookUp) {
  // None of these is in the file: the built-in lists answer.
  WriteBytes(folder, "tovrek10-ndx", BuildIndex({"CAT", "DOG"}));
  ASSERT_EQ(Open("tovrek10-ndx"), kDicYes);
  const std::pair<const char*, int> cases[] = {
      {"the", kDicYes}, {"The", kDicYes},   {"THE", kDicYes},   {"IS", kDicYes},
      {"i'm", kDicYes}, {"WOULD", kDicYes}, {"x", kDicYes},     {"", kDicYes},
      {"SI", kDicNo},   {"HOWL", kDicNo},   {"OTHERS", kDicNo}, {"S A", kDicNo}};
  for (auto [word, result] : cases) EXPECT_EQ(Check(word), result) << word;
}

TEST_F(WordCheckTest, SearchesTheIndexedFile) {
  const auto words = SmallWordList();
  const auto file = BuildIndex(words);
  WriteBytes(folder, "tovrek10-ndx", file);
  ASSERT_EQ(Open("tovrek10-ndx"), kDicYes);
  const DicHeaderRecord h = DecodeDicHeader(ReadIndexRecord(file, 1));
  // The cases below mean what they say only if the last A word sits in the
  // first B record.
  const auto b_first = DecodeRecordWords(ReadIndexRecord(file, h.LetterStart[2]));
  ASSERT_NE(std::find(b_first.begin(), b_first.end(), "AZURES"), b_first.end());

  for (const auto& w : words) EXPECT_EQ(Check(w), kDicYes) << w;
  const std::pair<const char*, int> cases[] = {
      {"catch", kDicYes}, {"SI", kDicYes},     {"CATC", kDicNo}, {"COBS", kDicNo},
      {"ZZZ", kDicNo},    {"ZYGOTES", kDicNo}, {"AAA", kDicNo},  {"AZUREST", kDicNo},
      {"1CAT", kDicNo},   {"[CAT", kDicNo},    {"DOG", kDicNo},  {"BATSMAN", kDicNo}};
  for (auto [word, result] : cases) EXPECT_EQ(Check(word), result) << word;
}

TEST_F(WordCheckTest, SearchEndsWhereTheWordWouldBe) {
  const auto file = BuildIndex(SmallWordList());
  WriteBytes(folder, "tovrek10-ndx", file);
  ASSERT_EQ(Open("tovrek10-ndx"), kDicYes);
  const DicHeaderRecord h = DecodeDicHeader(ReadIndexRecord(file, 1));

  // Before every B word: the first B record, not found.
  EXPECT_EQ(Check("BAA"), kDicNo);
  EXPECT_EQ(dic.DicFoundRecord, h.LetterStart[2]);
  // The first word of a record is found without a scan, on that record.
  const std::string first = FirstRecordWord(ReadIndexRecord(file, 3));
  EXPECT_EQ(Check(first), kDicYes);
  EXPECT_EQ(dic.DicFoundRecord, 3);
  EXPECT_EQ(dic.DicWord, first);
  // The last Z word lies in the last word record.
  EXPECT_EQ(Check("ZYGOTE"), kDicYes);
  EXPECT_EQ(dic.DicFoundRecord, h.SoundStart - 1);
}

TEST_F(WordCheckTest, PlainFileIsOneSortedRun) {
  std::vector<std::uint8_t> file;
  Append(file, RecordOf("CAT,^CH,^S,\\OB,"));
  Append(file, RecordOf("DOG,^S,EEL,"));
  WriteBytes(folder, "words.txt", file);
  ASSERT_EQ(Open("words.txt"), kDicYes);
  const std::pair<const char*, int> cases[] = {
      {"CAT", kDicYes}, {"CATCH", kDicYes}, {"CATS", kDicYes}, {"COB", kDicYes}, {"DOGS", kDicYes},
      {"EEL", kDicYes}, {"CATC", kDicNo},   {"COBS", kDicNo},  {"BAT", kDicNo},  {"1CAT", kDicNo}};
  for (auto [word, result] : cases) EXPECT_EQ(Check(word), result) << word;
}

TEST_F(WordCheckTest, PartialLastRecordHoldsOnlyItsOwnBytes) {
  // Record 1 holds ZZTOP from byte 65 on; record 2 is 64 bytes, the last a
  // comma. Were record 2 not zero-filled, its scan would run on into what
  // record 1 left in the buffer and find ZZTOP there.
  std::string first = "AA,";
  for (int i = 0; i < 19; ++i) first += "AB,";
  first += "ABC,ZZTOP,";
  std::string second = "MAA,";
  for (int i = 0; i < 20; ++i) second += "\\A,";
  ASSERT_EQ(second.size(), 64u);
  std::vector<std::uint8_t> file;
  Append(file, RecordOf(first));
  Append(file, RecordOf(second));
  file.resize(192);
  WriteBytes(folder, "tovrek10-ndx", file);
  ASSERT_EQ(Open("tovrek10-ndx"), kDicYes);
  EXPECT_EQ(dic.DicRecordCount, 2);
  EXPECT_EQ(Check("MAA"), kDicYes);
  EXPECT_EQ(Check("ZZTOP"), kDicNo);
}

TEST_F(WordCheckTest, FileSizes) {
  // Record 1 holds CAT and DOG, record 2 EEL in its first 64 bytes. 64 bytes
  // or fewer hold no record; 191 bytes are one record, 192 two.
  std::vector<std::uint8_t> whole;
  Append(whole, RecordOf("CAT,DOG,"));
  Append(whole, RecordOf("EEL,"));
  whole.resize(192);
  struct Case {
    std::size_t size;
    int open, eel;
  };
  const Case cases[] = {{0, kDicNoIndex, kDicNoIndex},
                        {64, kDicNoIndex, kDicNoIndex},
                        {65, kDicYes, kDicNo},
                        {191, kDicYes, kDicNo},
                        {192, kDicYes, kDicYes}};
  for (const auto& c : cases) {
    WriteBytes(folder, "tovrek10-ndx",
               std::vector<std::uint8_t>(whole.begin(), whole.begin() + c.size));
    const auto before = FolderListing(folder.path());
    EXPECT_EQ(Open("tovrek10-ndx"), c.open) << c.size;
    EXPECT_EQ(Check("EEL"), c.eel) << c.size;
    if (c.open == kDicYes) {
      EXPECT_EQ(Check("DOG"), kDicYes) << c.size;
    }
    EXPECT_EQ(FolderListing(folder.path()), before) << c.size;
  }
}

TEST_F(WordCheckTest, OversizedIndexIsRefusedBeforeItIsRead) {
  // Sparse files: the largest that still counts as 32,767 records opens (as a
  // plain index of empty records); one byte more, or 4 GB, is refused unread.
  const auto file = folder.path() / "tovrek10-ndx";
  struct Case {
    std::uintmax_t size;
    int open;
  } cases[] = {{kIndexMaxFileBytes, kDicYes},
               {kIndexMaxFileBytes + 1, kDicNoIndex},
               {std::uintmax_t(4) << 30, kDicNoIndex}};
  for (const auto& c : cases) {
    WriteBytes(folder, "tovrek10-ndx", {});
    std::filesystem::resize_file(file, c.size);
    EXPECT_EQ(Open("tovrek10-ndx"), c.open) << c.size;
    EXPECT_EQ(dic.DicIndexBytes.size(), c.open == kDicYes ? c.size : 0u) << c.size;
  }
}

TEST_F(WordCheckTest, DamagedHeaderIsRefused) {
  auto file = BuildIndex(SmallWordList());
  auto bad_letters = file;
  bad_letters[20 + 4 * 3] = 1;  // D starts at record 1, before the word records
  auto bad_sound = file;
  bad_sound[124] = 0x7F;  // the sound-code section past the end of the file
  auto cut = file;
  cut.resize(2 * kIndexRecordSize);  // the header now points past the end
  for (const auto& damaged : {bad_letters, bad_sound, cut}) {
    WriteBytes(folder, "tovrek10-ndx", damaged);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Open("tovrek10-ndx"), kDicNoIndex);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(dic.DicReady);
  }
  // Other signature characters than the first three do not matter.
  file[3] = '!';
  WriteBytes(folder, "tovrek10-ndx", file);
  EXPECT_EQ(Open("tovrek10-ndx"), kDicYes);
}

TEST_F(WordCheckTest, IndexWithoutSoundCodesIsChecked) {
  // The sound-code section cut off and SoundStart just past the last record:
  // the check never reads that section.
  const auto words = SmallWordList();
  auto file = BuildIndex(words);
  const DicHeaderRecord h = DecodeDicHeader(ReadIndexRecord(file, 1));
  file.resize(static_cast<std::size_t>(h.SoundStart - 1) * kIndexRecordSize);
  WriteBytes(folder, "tovrek10-ndx", file);
  ASSERT_EQ(Open("tovrek10-ndx"), kDicYes);
  for (const auto& w : words) EXPECT_EQ(Check(w), kDicYes) << w;
  EXPECT_EQ(Check("ZYGOTES"), kDicNo);
  EXPECT_EQ(Check("BATSMAN"), kDicNo);
  // Nothing to suggest from.
  EXPECT_EQ(Run("ZEBRA", 5), kDicNo);
}

TEST_F(WordCheckTest, MissingIndexAnswers53AndCreatesNothing) {
  const auto before = FolderListing(folder.path());
  EXPECT_EQ(Open("tovrek10-ndx"), kDicNoIndex);
  // Until an open succeeds, every command tries the built-in name again.
  EXPECT_EQ(Check("CAT"), kDicNoIndex);
  EXPECT_EQ(Check("THE"), kDicNoIndex);
  EXPECT_EQ(FolderListing(folder.path()), before);
}

TEST_F(WordCheckTest, BuiltInNameIsTriedAfterAFailedOpen) {
  WriteBytes(folder, "jqvw.ndx", BuildIndex({"CAT", "DOG"}));
  EXPECT_EQ(Open("tovrek10-ndx"), kDicNoIndex);
  EXPECT_EQ(Check("DOG"), kDicYes);
  EXPECT_EQ(Check("COW"), kDicNo);
  EXPECT_TRUE(dic.DicReady);
}

TEST_F(WordCheckTest, OpenStaysInsideTheProgramFolder) {
  TempDir elsewhere;
  WriteBytes(elsewhere, "tovrek10-ndx", BuildIndex({"CAT", "DOG"}));
  EXPECT_EQ(Run((elsewhere.path() / "tovrek10-ndx").string(), kDicCmdOpen), kDicNoIndex);
  EXPECT_EQ(Run(folder.path().string() + "\\..\\" + elsewhere.path().filename().string() +
                    "\\tovrek10-ndx",
                kDicCmdOpen),
            kDicNoIndex);
}

TEST_F(WordCheckTest, ReopenReplacesTheIndex) {
  WriteBytes(folder, "one", BuildIndex({"CAT"}));
  WriteBytes(folder, "two", BuildIndex({"DOG"}));
  ASSERT_EQ(Open("one"), kDicYes);
  EXPECT_EQ(Check("CAT"), kDicYes);
  ASSERT_EQ(Open("two"), kDicYes);
  EXPECT_EQ(Check("CAT"), kDicNo);
  EXPECT_EQ(Check("DOG"), kDicYes);
}

TEST_F(WordCheckTest, DigitsAndIgnoreListAnswerYes) {
  WriteBytes(folder, "tovrek10-ndx", BuildIndex({"CAT"}));
  ASSERT_EQ(Open("tovrek10-ndx"), kDicYes);
  EXPECT_EQ(DicCheckWord(dic, "R2D2", 1, {""}), kDicYes);
  EXPECT_EQ(DicCheckWord(dic, "R2D2", 0, {""}), kDicNo);
  EXPECT_EQ(DicCheckWord(dic, "quux", 0, {"", "QUUX"}), kDicYes);
  // Element 0 of the list is not an entry.
  EXPECT_EQ(DicCheckWord(dic, "QUUX", 0, {"QUUX"}), kDicNo);
}

}  // namespace
