/*
 * Tests that PlaySoundEffect maps each of ten effect words, in any letter case, to a numbered data
 * file in the fixture's directory and hands that path to the platform layer. It must stay silent
 * for any other word, when effects are switched off, or when the file is missing.
 */
#include "core/sound_effects.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

// Sound files are only looked up, never read here: empty stand-ins will do.
class SoundEffects : public ::testing::Test {
 protected:
  SoundEffects() {
    // Files kqdata01.DAT to kqdata10.DAT are created, so every lookup finds its file.
    for (int n = 1; n <= 10; ++n) f.dir.Write(FileOf(n), "");
    g.shell.SoundFX = 1;
  }
  static std::string FileOf(int n) {
    // The number is padded to two digits: 8 gives kqdata08.DAT.
    return std::string("kqdata") + (n < 10 ? "0" : "") + std::to_string(n) + ".DAT";
  }

  GameFixture f{false};
  Game& g = *f.game;
};

TEST_F(SoundEffects, EachWordPlaysItsFileWhateverItsCase) {
  const struct {
    const char* word;
    int file;
  } cases[] = {{"MIX", 1},  {"PAIR", 2},     {"pair", 2},    {"Pair", 2}, {"PAUSE", 3},
               {"PEEK", 4}, {"option", 5},   {"PUSH", 6},    {"RANK", 7}, {"TIC", 8},
               {"undo", 9}, {"UNPAUSE", 10}, {"UnPause", 10}};
  for (const auto& c : cases) {
    PlaySoundEffect(g, c.word);
    ASSERT_FALSE(f.platform.sounds.empty());
    EXPECT_EQ(f.platform.sounds.back(), f.dir.path() / FileOf(c.file)) << c.word;
  }
  // One sound per case proves that each word played exactly once.
  EXPECT_EQ(f.platform.sounds.size(), std::size(cases));
}

TEST_F(SoundEffects, AnyOtherWordPlaysNothing) {
  // Near-misses, padded words and path-like names must not reach any file.
  for (const char* word : {"", "PAIRS", "PAI", "kqdata01", "kqdata01.DAT", "../kqdata01",
                           "\\kqdata02", " PAIR", "TIC\n"}) {
    PlaySoundEffect(g, word);
  }
  EXPECT_TRUE(f.platform.sounds.empty());
}

TEST_F(SoundEffects, SwitchedOffTheyAreSilent) {
  // Neither 0 nor -1 plays anything, so only the value 1 set in the constructor turns effects on.
  for (int off : {0, -1}) {
    g.shell.SoundFX = off;
    PlaySoundEffect(g, "MIX");
  }
  EXPECT_TRUE(f.platform.sounds.empty());
}

TEST(SoundEffectFiles, AMissingFileIsSilentAndAnyCaseOfTheNameIsFound) {
  GameFixture f(false);
  Game& g = *f.game;
  g.shell.SoundFX = 1;
  PlaySoundEffect(g, "TIC");
  EXPECT_TRUE(f.platform.sounds.empty());
  // The file is found although its name differs in case from kqdata08.DAT, and the reported path
  // keeps the file's own spelling.
  f.dir.Write("KQDATA08.dat", "");
  PlaySoundEffect(g, "TIC");
  ASSERT_EQ(f.platform.sounds.size(), 1u);
  EXPECT_EQ(f.platform.sounds[0], f.dir.path() / "KQDATA08.dat");
}

}  // namespace
