/*
 * Opens the word index at start-up from the game folder, then checks words through
 * DictionaryCommand, once with an index present and once with none.
 */
#include "dictionary/dictionary_command.h"

#include <gtest/gtest.h>

#include <string>

#include "dictionary_test_util.h"
#include "support/game_fixture.h"

namespace {

// Returns the command value as DictionaryCommand left it, since that value carries the answer.
int Command(Game& g, std::string word, int command) {
  DictionaryCommand(g, word, command);
  return command;
}

TEST(DictionaryCommand, StartUpOpensTheIndexOfTheProgramFolder) {
  GameFixture f(/*link_data=*/false);
  WriteBytes(f.dir, "TOVREK10-NDX", BuildIndex({"CAT", "DOG", "QUARTZ"}));
  testing::internal::CaptureStderr();
  OpenWordIndex(*f.game);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Command(*f.game, "quartz", kDicCmdCheck), kDicYes);
  // THE is not among the three indexed words, yet it still answers yes.
  EXPECT_EQ(Command(*f.game, "the", kDicCmdCheck), kDicYes);
  EXPECT_EQ(Command(*f.game, "QUARTS", kDicCmdCheck), kDicNo);
  EXPECT_EQ(f.game->dic.DicIgnoreList, std::vector<std::string>{""});
  EXPECT_EQ(f.game->dic.DicSuggestions, std::vector<std::string>{""});
}

TEST(DictionaryCommand, MissingIndexIsReportedAndEveryCheckAnswers53) {
  GameFixture f(/*link_data=*/false);
  const auto before = FolderListing(f.dir.path());
  testing::internal::CaptureStderr();
  OpenWordIndex(*f.game);
  // The report names the file in lower case, while the other test writes it in upper case.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("tovrek10-ndx"), std::string::npos);
  EXPECT_EQ(Command(*f.game, "CAT", kDicCmdCheck), kDicNoIndex);
  EXPECT_EQ(FolderListing(f.dir.path()), before);
}

}  // namespace
