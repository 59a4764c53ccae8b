// The generated sounds: every effect is a short, clean 16-bit mono WAV at a
// matched level that SDL loads, and every music track is Ogg Vorbis that
// SDL_mixer plays for one to two minutes.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

struct Expected {
  std::string file;  // inside the program folder
  std::string event;
  bool music;
};

std::vector<Expected> ExpectedSounds() {
  const char* const kEvents[] = {"MIX",  "PAIR", "PAUSE", "PEEK", "OPTION",
                                 "PUSH", "RANK", "TIC",   "UNDO", "UNPAUSE"};
  std::vector<Expected> list;
  char name[40];
  for (int n = 1; n <= 10; ++n) {
    std::snprintf(name, sizeof name, "kqdata%02d.DAT", n);
    list.push_back({name, kEvents[n - 1], false});
  }
  for (int n = 1; n <= 15; ++n) {
    std::snprintf(name, sizeof name, "DATA/kqdata%02d.dat", n);
    list.push_back({name, "music", true});
  }
  return list;
}

// The audio subsystem on the dummy driver, open for one test.
class SoundFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(GAME_DIR) / "kqdata01.DAT"))
      GTEST_SKIP() << "no generated sounds in " << GAME_DIR;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    opened_ = true;
  }
  void TearDown() override {
    if (opened_) Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }

 private:
  bool opened_ = false;
};

std::vector<float> Samples(const Uint8* bytes, Uint32 len) {
  std::vector<float> s(len / 2);
  for (size_t i = 0; i < s.size(); ++i) {
    auto v = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    s[i] = static_cast<float>(v) / 32768.0f;
  }
  return s;
}

// The loudest 50 ms, in dB: how loud a short sound is heard.
double LoudestDb(const std::vector<float>& s, int rate) {
  size_t window = std::min(s.size(), static_cast<size_t>(rate / 20));
  double best = 0.0;
  for (size_t at = 0; at + window <= s.size(); at += window / 4 + 1) {
    double sum = 0.0;
    for (size_t i = at; i < at + window; ++i) sum += static_cast<double>(s[i]) * s[i];
    best = std::max(best, sum / static_cast<double>(window));
  }
  return 10.0 * std::log10(std::max(best, 1e-12));
}

TEST_F(SoundFiles, EveryEffectIsAShortCleanWavAtTheCommonLevel) {
  for (const Expected& e : ExpectedSounds()) {
    if (e.music) continue;
    SCOPED_TRACE(e.file + " (" + e.event + ")");
    EXPECT_LE(fs::file_size(fs::path(GAME_DIR) / e.file), platform::kMaxSoundEffectFileBytes)
        << "the game would refuse it";
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 len = 0;
    ASSERT_NE(SDL_LoadWAV((fs::path(GAME_DIR) / e.file).c_str(), &format, &bytes, &len), nullptr)
        << SDL_GetError();
    std::vector<float> s = Samples(bytes, len);
    SDL_FreeWAV(bytes);
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    EXPECT_EQ(format.channels, 1);
    EXPECT_TRUE(format.freq == 22050 || format.freq == 44100) << format.freq;
    double seconds = static_cast<double>(s.size()) / format.freq;
    EXPECT_GE(seconds, 0.03);
    EXPECT_LE(seconds, 2.0);
    ASSERT_GE(s.size(), 8u);
    // No click: the sound starts from silence and returns to it.
    for (int k = 0; k < 2; ++k) {
      EXPECT_LE(std::fabs(s[k]), 0.01f) << "sample " << k;
      EXPECT_LE(std::fabs(s[s.size() - 1 - k]), 0.01f) << k << " from the end";
    }
    // Matched levels: none drowns the others out or gets lost beside them.
    double level = LoudestDb(s, format.freq);
    EXPECT_GE(level, -24.0);
    EXPECT_LE(level, -14.0);
  }
}

TEST_F(SoundFiles, EveryMusicTrackIsOggOfOneToTwoMinutes) {
  for (const Expected& e : ExpectedSounds()) {
    if (!e.music) continue;
    SCOPED_TRACE(e.file);
    Mix_Music* music = Mix_LoadMUS((fs::path(GAME_DIR) / e.file).c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG);
    double seconds = Mix_MusicDuration(music);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);
    Mix_FreeMusic(music);
  }
}

// The program folder must stay small: the music is most of it.
TEST_F(SoundFiles, MusicStaysWellUnderItsShareOfTheFolder) {
  std::uintmax_t total = 0;
  for (const Expected& e : ExpectedSounds()) {
    if (e.music) total += fs::file_size(fs::path(GAME_DIR) / e.file);
  }
  EXPECT_LT(total, 25u * 1024 * 1024);
}

}  // namespace
