// The fifteen background tracks, DATA/kqdata01.dat .. kqdata15.dat: composed
// from a style per track, rendered, and encoded as Ogg Vorbis side by side.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <iostream>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "asset_step.h"
#include "ogg_writer.h"
#include "synth_composer.h"

namespace assetgen {
namespace {

using synth::BassLine;
using synth::Beat;
using synth::Mode;
using synth::Texture;
using synth::TrackStyle;
using synth::Voice;

constexpr int kSampleRate = 22050;
constexpr float kQuality = 0.4f;         // about 45 kbit/s for mono 22 kHz
constexpr float kTargetRmsDb = -20.0f;   // every track at the same loudness
constexpr float kPeakCeilingDb = -1.0f;  // and never near clipping
// Tracks that compose outside these bounds fail in MakeTrack before any rendering.
constexpr double kMinSeconds = 60.0;
constexpr double kMaxSeconds = 120.0;

// Played in turn for an hour or more: neighbours differ in instrument, mode and pace.
std::vector<TrackStyle> Tracks() {
  using M = Mode;
  using T = Texture;
  using V = Voice;
  // Position in this list sets the file number: the first entry becomes kqdata01.dat. Fields that
  // are not named keep the defaults of TrackStyle.
  return {
      {.title = "Morning Pond",
       .mood = "bright, flowing zither",
       .seed = 1101,
       .tonic = 50,
       .mode = M::kGong,
       .bpm = 84,
       .lead = V::kPluck,
       .texture = T::kArpeggio,
       .b_texture = T::kStrum,
       .counter = V::kSoftBell,
       .wet = 0.3f},
      {.title = "Paper Lanterns",
       .mood = "tender music-box waltz",
       .seed = 1202,
       .tonic = 55,
       .mode = M::kGong,
       .bpm = 100,
       .beats_per_bar = 3,
       .lead = V::kMusicBox,
       .texture = T::kWaltz,
       .b_texture = T::kArpeggio,
       .texture_voice = V::kMusicBox,
       .bass = BassLine::kNone,
       .wet = 0.35f},
      {.title = "Cloud Terrace",
       .mood = "dreamy, weightless pad",
       .seed = 1303,
       .tonic = 53,
       .mode = M::kZhi,
       .bpm = 66,
       .lead = V::kSoftBell,
       .density = 0,
       .texture = T::kPadChords,
       .b_texture = T::kPadChords,
       .texture_voice = V::kSoftBell,
       .counter = V::kBell,
       .counter_octave = 1,
       .wet = 0.45f},
      {.title = "Mountain Mist",
       .mood = "wistful slow bamboo flute",
       .seed = 1404,
       .tonic = 50,
       .mode = M::kYu,
       .bpm = 66,
       .lead = V::kFlute,
       .density = 0,
       .texture = T::kOpenFifths,
       .b_texture = T::kStrum,
       .bass = BassLine::kNone,
       .wet = 0.4f},
      {.title = "Tea House Steps",
       .mood = "light, playful mallets",
       .seed = 1505,
       .tonic = 53,
       .mode = M::kGong,
       .bpm = 108,
       .lead = V::kMallet,
       .texture = T::kOstinato,
       .bass = BassLine::kPulse,
       .beat = Beat::kLight,
       .counter = V::kMusicBox,
       .counter_octave = 1,
       .wet = 0.22f},
      {.title = "Falling Petals",
       .mood = "contemplative koto",
       .seed = 1606,
       .tonic = 52,
       .mode = M::kHirajoshi,
       .bpm = 72,
       .lead = V::kPluck,
       .texture = T::kStrum,
       .pad = T::kOpenFifths,
       .bass = BassLine::kNone,
       .wet = 0.35f},
      {.title = "Temple Courtyard",
       .mood = "serene bells over a pad",
       .seed = 1707,
       .tonic = 51,
       .mode = M::kZhi,
       .bpm = 70,
       .lead = V::kBell,
       .texture = T::kPadChords,
       .b_texture = T::kHarp,
       .texture_voice = V::kSoftBell,
       .counter = V::kSoftBell,
       .wet = 0.45f},
      {.title = "River Dialogue",
       .mood = "gentle zither and flute duet",
       .seed = 1808,
       .tonic = 50,
       .mode = M::kKumoi,
       .bpm = 84,
       .lead = V::kPluck,
       .texture = T::kArpeggio,
       .b_texture = T::kHarp,
       .counter = V::kFlute,
       .wet = 0.32f},
      {.title = "Lantern Lullaby",
       .mood = "sleepy lullaby of bells",
       .seed = 1909,
       .tonic = 53,
       .mode = M::kZhi,
       .bpm = 72,
       .beats_per_bar = 3,
       .lead = V::kBell,
       .texture = T::kHarp,
       .b_texture = T::kWaltz,
       .pad = T::kPadChords,
       .bass = BassLine::kNone,
       .counter = V::kMusicBox,
       .counter_octave = 1,
       .wet = 0.4f},
      {.title = "Market Morning",
       .mood = "lively, bright and rhythmic",
       .seed = 2010,
       .tonic = 55,
       .mode = M::kGong,
       .bpm = 112,
       .lead = V::kPluck,
       .density = 2,
       .texture = T::kOstinato,
       .texture_voice = V::kMallet,
       .bass = BassLine::kPulse,
       .beat = Beat::kFull,
       .counter = V::kBell,
       .wet = 0.2f},
      {.title = "Moonlit Garden",
       .mood = "nocturnal, calm flute",
       .seed = 2111,
       .tonic = 52,
       .mode = M::kYu,
       .bpm = 56,
       .beats_per_bar = 3,
       .lead = V::kFlute,
       .density = 0,
       .texture = T::kPadChords,
       .texture_voice = V::kSoftBell,
       .wet = 0.5f},
      {.title = "Island Breeze",
       .mood = "sunny, cheerful island mallets",
       .seed = 2212,
       .tonic = 48,
       .mode = M::kRyukyu,
       .bpm = 100,
       .lead = V::kMallet,
       .b_texture = T::kOstinato,
       .bass = BassLine::kRootFifth,
       .beat = Beat::kShaker,
       .wet = 0.25f},
      {.title = "Flowing Water",
       .mood = "flowing, reflective harp",
       .seed = 2313,
       .tonic = 57,
       .mode = M::kGong,
       .bpm = 70,
       .lead = V::kSoftBell,
       .texture = T::kHarp,
       .b_texture = T::kHarp,
       .pad = T::kPadChords,
       .wet = 0.38f},
      {.title = "Gentle Rain",
       .mood = "soft, rainy melancholy",
       .seed = 2414,
       .tonic = 50,
       .mode = M::kIn,
       .bpm = 76,
       .lead = V::kPluck,
       .texture_voice = V::kMusicBox,
       .pad = T::kOpenFifths,
       .bass = BassLine::kNone,
       .wet = 0.4f},
      {.title = "Homeward Lanterns",
       .mood = "warm, hopeful ensemble",
       .seed = 2515,
       .tonic = 53,
       .mode = M::kGong,
       .bpm = 92,
       .lead = V::kFlute,
       .texture = T::kHarp,
       .pad = T::kPadChords,
       .bass = BassLine::kRootFifth,
       .beat = Beat::kFull,
       .counter = V::kBell,
       .wet = 0.3f},
  };
}

std::filesystem::path TrackFile(const AssetContext& ctx, int number) {
  char name[32];
  // %02d gives two digits, so track 3 becomes kqdata03.dat.
  std::snprintf(name, sizeof name, "kqdata%02d.dat", number);
  return ctx.out_dir / "DATA" / name;
}

struct TrackResult {
  // Starts false, so a track whose MakeTrack threw still counts as failed and keeps the exception
  // text.
  bool ok = false;
  std::string error;
};

TrackResult MakeTrack(const TrackStyle& style, const std::filesystem::path& file, int number,
                      synth::RenderScratch& scratch) {
  TrackResult r;
  synth::Score score = synth::Compose(style);
  double seconds = synth::ScoreSeconds(score);
  // Checked on the composed score, before the costly render and encode.
  if (seconds < kMinSeconds || seconds > kMaxSeconds) {
    r.error = style.title + " lasts " + std::to_string(seconds) + " s, outside 60..120 s";
    return r;
  }
  std::span<const float> pcm =
      synth::RenderScore(score, kSampleRate, kTargetRmsDb, kPeakCeilingDb, style.seed, scratch);
  // A fixed serial per track keeps the files byte-identical between runs.
  r.ok = WriteOggVorbis(file, pcm, kSampleRate, kQuality, 0x4B510000 + number, &r.error);
  return r;
}

// Renders every track on a small pool of threads. Each worker claims the next index from an atomic
// counter, so every track is made exactly once. Each worker keeps one RenderScratch and reuses it
// for all its tracks.
bool MakeMusic(const AssetContext& ctx) {
  const std::vector<TrackStyle> tracks = Tracks();
  std::vector<TrackResult> results(tracks.size());
  std::atomic<size_t> next{0};
  // hardware_concurrency() may return 0, so the clamp keeps at least one worker. Capping at the
  // track count avoids threads with nothing to do.
  unsigned workers =
      std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(tracks.size()));
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w) {
    pool.emplace_back([&] {
      synth::RenderScratch scratch;
      // next++ hands back the old value. Once it passes the last index, each worker leaves its
      // loop.
      for (size_t i = next++; i < tracks.size(); i = next++) {
        int number = static_cast<int>(i) + 1;
        try {
          // Each slot of results is written by one thread only and is read after every join.
          results[i] = MakeTrack(tracks[i], TrackFile(ctx, number), number, scratch);
        } catch (const std::exception& e) {
          results[i].error = e.what();  // reported below; the other tracks go on
        }
      }
    });
  }
  for (std::thread& th : pool) th.join();

  bool ok = true;
  // Failures are printed after every worker has finished, in track order, so the lines do not
  // interleave.
  for (size_t i = 0; i < results.size(); ++i) {
    if (!results[i].ok) {
      std::cerr << "assetgen: music track " << i + 1 << ": " << results[i].error << "\n";
      ok = false;
    }
  }
  return ok;
}

// Order 20 starts only after every step of order 10, such as the layouts step, has finished.
AssetStep step("music", 20, MakeMusic);

}  // namespace
}  // namespace assetgen
