// The real platform's sound effects: an effect file is read whole only when
// it is a regular file of an effect's size, then decoded from memory.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/sdl_platform.h"
#include "support/temp_dir.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;

// Sets a little-endian 32-bit field of a WAV header.
void SetField(std::string& wav, std::size_t at, std::uint32_t value) {
  for (int k = 0; k < 4; ++k) wav[at + std::size_t(k)] = char((value >> (8 * k)) & 0xFF);
}

TEST(SoundEffectFile, OnlyAFileOfAnEffectsSizeIsReadAndPlayed) {
  const std::string wav = Slurp(fs::path(GAME_DIR) / "kqdata07.DAT");
  ASSERT_GT(wav.size(), 44u) << "the program folder has not been generated";
  ::setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
  ui::Application app{std::make_unique<ui::VirtualClock>(), /*headless=*/true};
  TempDir dir;
  platform::SdlPlatform sdl(app, dir.path());

  constexpr std::uintmax_t kBound = platform::kMaxSoundEffectFileBytes;
  constexpr std::uintmax_t kHuge = std::uintmax_t(4) << 30;
  // A WAV whose header says its sound fills the whole (sparse) file: read, it
  // would take all of it into memory.
  std::string claims_all = wav.substr(0, 44);
  SetField(claims_all, 4, std::uint32_t(kHuge - 8 - 1));
  SetField(claims_all, 40, std::uint32_t(kHuge - 44 - 1));
  const struct {
    const char* name;
    const std::string& bytes;
    std::uintmax_t size;
    bool plays;
  } cases[] = {
      {"as made", wav, wav.size(), true},
      {"padded to the bound", wav, kBound, true},
      {"one byte past the bound", wav, kBound + 1, false},
      {"4 GB of sound", claims_all, kHuge - 1, false},
  };
  struct rusage before {};
  ::getrusage(RUSAGE_SELF, &before);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir.Write(c.name, c.bytes);  // a file of its own: effects are cached
    fs::resize_file(file, c.size);
    testing::internal::CaptureStderr();
    sdl.PlaySoundFile(file);
    const std::string err = testing::internal::GetCapturedStderr();
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) GTEST_SKIP() << "no audio: " << err;
    EXPECT_EQ(Mix_Playing(0) != 0, c.plays) << err;
    if (!c.plays) {
      EXPECT_NE(err.find(std::to_string(c.size) + " bytes, more than"), std::string::npos) << err;
    }
    Mix_HaltChannel(0);
  }
  struct rusage after {};
  ::getrusage(RUSAGE_SELF, &after);
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes";
}

}  // namespace
