// The options file as the game reads it at start-up and writes it at Exit.
#include "shell/options_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shell/options_codec.h"
#include "shell/startup.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(OptionsFileGame, AFreshFolderGivesTheDefaultsAndA492ByteFileAfterASave) {
  GameFixture f;
  Game& g = *f.game;
  // On a fresh folder the load creates an empty options file, so the values checked next come from
  // ApplyStartupDefaults.
  LoadOptionsFile(g);
  const fs::path file = f.dir.path() / "tovrek10-cnf";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::file_size(file), 0u);
  ApplyStartupDefaults(g);
  EXPECT_EQ(g.shell.GameType, 1);
  EXPECT_EQ(g.shell.MusicTrack, 2);

  g.shell.GroupChoice[3] = 1;
  g.shell.ProfilePlayer[2][1] = "bob";
  ASSERT_TRUE(SaveOptionsFile(g));
  const std::string bytes = Slurp(file);
  ASSERT_EQ(bytes.size(), 492u);
  // GroupChoice[3] is stored at byte 36 as a little-endian 1, and player [2][1] at 204,
  // right-aligned.
  EXPECT_EQ(bytes.substr(36, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(bytes.substr(204, 12), "         bob");

  GameFixture next;
  fs::copy_file(file, next.dir.path() / "tovrek10-cnf");
  LoadOptionsFile(*next.game);
  // Only the GameSettings and RememberedChoices parts of shell are compared; the rest of shell is
  // not saved.
  EXPECT_EQ(static_cast<const GameSettings&>(next.game->shell),
            static_cast<const GameSettings&>(g.shell));
  EXPECT_EQ(static_cast<const RememberedChoices&>(next.game->shell),
            static_cast<const RememberedChoices&>(g.shell));
}

TEST(OptionsFileGame, SoundEffectsStartOnOnlyWhenNoFileStoredThem) {
  struct Case {
    const char* what;
    bool file;
    std::string bytes;
    int want;
  } cases[] = {
      {"no file", false, "", 1},
      {"the empty file of a first start", true, "", 1},
      {"a file that ends before SoundFX", true, std::string("\x01\x00\x00\x00", 4), 1},
      {"SoundFX stored as 0", true, std::string(492, '\0'), 0},
      {"SoundFX stored as 1", true, std::string(4, '\0') + '\x01' + std::string(487, '\0'), 1},
  };
  // SoundFX is read from offset 4. A missing file, an empty file or a file ending before offset 4
  // gives the default 1; only a file that reaches offset 4 can store 0.
  for (const auto& c : cases) {
    GameFixture f(false);
    if (c.file) f.dir.Write("tovrek10-cnf", c.bytes);
    LoadOptionsFile(*f.game);
    ApplyStartupDefaults(*f.game);
    EXPECT_EQ(f.game->shell.SoundFX, c.want) << c.what;
  }
}

TEST(OptionsFileGame, OutOfRangeValuesFallBackToTheDefaults) {
  GameFixture f;
  OptionsFile stored;
  stored.settings.GameType = 7;
  stored.settings.TileSet = 70;
  stored.settings.SpareSetting5 = -9;
  stored.choices.CurLayout = 500;
  stored.choices.MusicTrack = -3;
  stored.choices.LowScoreOpt = {0, 9, 0, 0};
  const Bytes bytes = EncodeOptionsFile(stored);
  f.dir.Write("tovrek10-cnf", std::string(bytes.begin(), bytes.end()));

  Game& g = *f.game;
  testing::internal::CaptureStderr();
  // The load zeroes each out-of-range field and names the file and field on stderr.
  LoadOptionsFile(g);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("tovrek10-cnf: CurLayout 500 is outside 0..120"), std::string::npos) << err;
  // The defaults then replace those zeros: GameType, TileSet, CurLayout and LowScoreOpt[1] become
  // 1 and MusicTrack 2. LowScoreOpt[2], stored as 0, stays 0, and the spare -9 is carried.
  ApplyStartupDefaults(g);
  EXPECT_EQ(g.shell.GameType, 1);
  EXPECT_EQ(g.shell.TileSet, 1);
  EXPECT_EQ(g.shell.CurLayout, 1);
  EXPECT_EQ(g.shell.MusicTrack, 2);
  EXPECT_EQ(g.shell.LowScoreOpt[1], 1);
  EXPECT_EQ(g.shell.LowScoreOpt[2], 0);
  EXPECT_EQ(g.shell.SpareSetting5, -9);
}

TEST(OptionsFileGame, AFailedSaveLeavesTheOldFileWhole) {
  GameFixture f;
  Game& g = *f.game;
  LoadOptionsFile(g);
  ApplyStartupDefaults(g);
  ASSERT_TRUE(SaveOptionsFile(g));
  const std::string before = Slurp(f.dir.path() / "tovrek10-cnf");

  g.shell.GameType = 3;
  // Only the next write fails. The old file stays byte for byte, and the save after it succeeds
  // and puts GameType 3 in byte 0.
  f.platform.fail_writes = 1;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SaveOptionsFile(g));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("tovrek10-cnf"), std::string::npos);
  EXPECT_EQ(Slurp(f.dir.path() / "tovrek10-cnf"), before);
  EXPECT_TRUE(SaveOptionsFile(g));
  EXPECT_EQ(Slurp(f.dir.path() / "tovrek10-cnf")[0], 3);
}

}  // namespace
