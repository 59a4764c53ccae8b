// A save that fails is told to the player in a box, once per failing save,
// naming the file and the reason; the game goes on.
#include <gtest/gtest.h>

#include "records/high_scores.h"
#include "records/history.h"
#include "shell/options_file.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(SaveFailure, EachFailingSaveShowsOneMessageNamingTheFileAndWhy) {
  struct Case {
    const char* file;
    const char* blocker;  // a folder standing where the save must write (root ignores modes)
    bool (*save)(Game&);
    const char* why;
  } cases[] = {
      {"tovrek10-his", "tovrek10-his.tmp", SaveHistoryFile, "Is a directory"},
      {"tovrek10-sco", "tovrek10-sco.tmp", SaveScoresFile, "Is a directory"},
      {"tovrek10-cnf", "tovrek10-cnf.tmp", SaveOptionsFile, "Is a directory"},
      {"tovrek10-sco", "tovrek10-sco", SaveScoresFile, "cannot be read"},
  };
  for (const auto& c : cases) {
    GameFixture f(false);
    Game& g = *f.game;
    testing::internal::CaptureStderr();
    LoadScoresFile(g);
    LoadHistoryFile(g);
    LoadOptionsFile(g);
    g.shell.GameType = 2;
    fs::remove(f.dir.path() / c.blocker);
    fs::create_directories(f.dir.path() / c.blocker / "inside");

    EXPECT_FALSE(c.save(g)) << c.blocker;
    EXPECT_FALSE(c.save(g)) << c.blocker;  // the game goes on and tries again next time
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.file), std::string::npos) << err;
    ASSERT_EQ(f.platform.messages.size(), 2u) << c.blocker;
    for (const auto& m : f.platform.messages) {
      EXPECT_NE(m.text.find(c.file), std::string::npos) << m.text;
      EXPECT_NE(m.text.find(c.why), std::string::npos) << m.text;
    }

    fs::remove_all(f.dir.path() / c.blocker);
    EXPECT_TRUE(c.save(g)) << c.blocker;
    EXPECT_EQ(f.platform.messages.size(), 2u) << "a save that works shows nothing";
  }
}

TEST(SaveFailure, AHistoryEntryThatCannotBeSavedIsToldOnceAndKeptInMemory) {
  GameFixture f(false);
  Game& g = *f.game;
  g.shell.GameType = 2;
  testing::internal::CaptureStderr();
  LoadHistoryFile(g);
  f.platform.fail_writes = 1;
  AddHistoryEntry(g, 2, "-", "-", 17, 20);
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(f.platform.messages.size(), 1u);
  EXPECT_NE(f.platform.messages[0].text.find("tovrek10-his"), std::string::npos);
  EXPECT_NE(f.platform.messages[0].text.find("simulated failure"), std::string::npos);
  EXPECT_EQ(g.records.History[2][1].Score[1], 20);
}

}  // namespace
