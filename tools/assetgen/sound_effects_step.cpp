// The ten sound effects, kqdata01.DAT .. kqdata10.DAT in the program folder:
// short 16-bit WAV files, each shaped for its event, all at one loudness.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "asset_step.h"
#include "synth.h"
#include "synth_voices.h"
#include "wav_writer.h"

namespace assetgen {
namespace {

using synth::Buffer;
using synth::Voice;

constexpr int kRate = 44100;
constexpr float kSr = static_cast<float>(kRate);
// Loudness as heard: the loudest 50 ms of each effect sits at this level.
constexpr float kTargetDb = -18.0f;
constexpr float kPeakCeilingDb = -1.0f;

Buffer Silence(double seconds) {
  return Buffer(static_cast<size_t>(seconds * kSr), 0.0f);
}

void Add(Buffer& b, double at, Voice v, double freq, double gate, float vel, uint64_t seed) {
  size_t start = static_cast<size_t>(at * kSr);
  if (start >= b.size()) return;
  synth::RenderVoice(v, {freq, gate, vel, seed}, kSr, std::span<float>(b).subspan(start));
}

// A small hard knock: a damped tone plus a burst of band-passed noise.
void Knock(Buffer& b, double at, double freq, double t60, float noise, float vel, uint64_t seed) {
  synth::Rng rng(seed);
  synth::Svf band;
  band.Set(static_cast<float>(freq * 1.8), 1.2f, kSr);
  size_t start = static_cast<size_t>(at * kSr);
  size_t len = static_cast<size_t>(t60 * 1.2 * kSr);
  for (size_t i = 0; i < len && start + i < b.size(); ++i) {
    double t = i / static_cast<double>(kSr);
    float attack = t < 0.0008 ? static_cast<float>(t / 0.0008) : 1.0f;
    float tone =
        synth::Decay60(t, t60) * (synth::Sine(freq * t) + 0.3f * synth::Sine(2.63 * freq * t));
    float hiss = noise * synth::Decay60(t, 0.006) * band.Process(rng.Bipolar()).band;
    b[start + i] += vel * attack * (tone + hiss);
  }
}

double Hz(int midi) {
  return synth::MidiToHz(midi);
}

Buffer Mix() {  // tiles shuffled: a clatter of small knocks that thins out
  Buffer b = Silence(0.8);
  synth::Rng rng(101);
  double t = 0.0;
  for (uint64_t k = 0; t < 0.6; ++k) {
    float fade = t > 0.38 ? static_cast<float>(1.0 - (t - 0.38) / 0.3) : 1.0f;
    float vel = (0.5f + 0.5f * rng.Uniform()) * fade;
    double freq = 1700.0 + 1500.0 * rng.Uniform();
    Knock(b, t, freq, 0.03 + 0.02 * rng.Uniform(), 0.6f, vel, 200 + k);
    if (k % 3 == 0) Knock(b, t + 0.004, freq * 0.57, 0.04, 0.3f, vel * 0.5f, 300 + k);
    t += 0.02 + 0.035 * rng.Uniform();
  }
  return b;
}

Buffer Pair() {  // a two-note chime, a fifth apart
  Buffer b = Silence(1.1);
  Add(b, 0.0, Voice::kBell, Hz(81), 0.5, 0.8f, 11);     // A5
  Add(b, 0.085, Voice::kBell, Hz(88), 0.6, 0.75f, 12);  // E6
  return b;
}

Buffer Pause() {  // two mallet notes falling: things come to rest
  Buffer b = Silence(0.55);
  Add(b, 0.0, Voice::kMallet, Hz(76), 0.12, 0.8f, 21);
  Add(b, 0.11, Voice::kMallet, Hz(69), 0.25, 0.8f, 22);
  return b;
}

Buffer Unpause() {  // the same two notes rising: play resumes
  Buffer b = Silence(0.55);
  Add(b, 0.0, Voice::kMallet, Hz(69), 0.12, 0.8f, 23);
  Add(b, 0.11, Voice::kMallet, Hz(76), 0.25, 0.8f, 24);
  return b;
}

Buffer Peek() {  // a quick music-box sparkle
  Buffer b = Silence(0.6);
  const int notes[] = {79, 84, 88};
  for (int k = 0; k < 3; ++k) {
    Add(b, 0.05 * k, Voice::kMusicBox, Hz(notes[k]), 0.2, 0.7f, 31 + static_cast<uint64_t>(k));
  }
  return b;
}

Buffer Option() {  // a soft, short click
  Buffer b = Silence(0.07);
  Knock(b, 0.0, 1100.0, 0.03, 0.25f, 0.8f, 41);
  return b;
}

Buffer Push() {  // a letter tile turned over: a quick wooden "tok-tik"
  Buffer b = Silence(0.2);
  Knock(b, 0.0, 700.0, 0.05, 0.4f, 0.8f, 51);
  Knock(b, 0.06, 1050.0, 0.04, 0.4f, 0.6f, 52);
  return b;
}

Buffer Rank() {  // a short fanfare: a rising arpeggio onto a held chord
  Buffer b = Silence(1.3);
  const int run[] = {72, 76, 79};
  for (int k = 0; k < 3; ++k) {
    Add(b, 0.13 * k, Voice::kBrass, Hz(run[k]), 0.1, 0.75f, 61 + static_cast<uint64_t>(k));
  }
  const int chord[] = {72, 76, 79, 84};
  for (int k = 0; k < 4; ++k) {
    Add(b, 0.39, Voice::kBrass, Hz(chord[k]), 0.55, k == 3 ? 0.8f : 0.45f,
        64 + static_cast<uint64_t>(k));
  }
  Add(b, 0.39, Voice::kBell, Hz(96), 0.4, 0.3f, 68);
  Add(b, 0.46, Voice::kBell, Hz(91), 0.4, 0.25f, 69);
  return b;
}

Buffer Tic() {  // a crisp clock tick, unobtrusive once a second
  Buffer b = Silence(0.05);
  Knock(b, 0.0, 2400.0, 0.018, 0.5f, 0.8f, 81);
  return b;
}

Buffer Undo() {  // a soft downward swoop: taken back
  Buffer b = Silence(0.32);
  double phase = 0.0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = i / static_cast<double>(kSr);
    double f = 900.0 * std::pow(0.47, std::min(t / 0.25, 1.0));
    phase += f / kSr;
    float env = std::min(1.0f, static_cast<float>(t / 0.01)) * synth::Decay60(t, 0.3);
    b[i] = env * (synth::Sine(phase) + 0.25f * synth::Sine(2.0 * phase));
  }
  return b;
}

// Shapes a raw effect for its file: a touch of room, one loudness, clean ends.
Buffer Finish(Buffer b, float room) {
  if (room > 0.0f) {
    synth::Reverb reverb(kSr, 0.7f, 0.4f);
    for (float& s : b) s += room * reverb.Process(s);
  }
  // The voices shape their own attacks; the ramps only pin the ends to zero.
  synth::FadeIn(b, static_cast<size_t>(0.0003 * kSr));
  synth::FadeOut(b, std::min(b.size() / 5, static_cast<size_t>(0.06 * kSr)));
  float level = synth::MaxShortTermRms(b, static_cast<size_t>(0.05 * kSr));
  float peak = synth::Peak(b);
  if (level > 0.0f && peak > 0.0f) {
    synth::ApplyGain(
        b, std::min(synth::DbToGain(kTargetDb) / level, synth::DbToGain(kPeakCeilingDb) / peak));
  }
  return b;
}

struct Effect {
  const char* word;  // the event word, for messages
  Buffer (*make)();
  float room;
};

bool MakeSoundEffects(const AssetContext& ctx) {
  // File n is the n-th event word in the game's table.
  const std::vector<Effect> effects = {{"MIX", Mix, 0.0f},       {"PAIR", Pair, 0.15f},
                                       {"PAUSE", Pause, 0.1f},   {"PEEK", Peek, 0.12f},
                                       {"OPTION", Option, 0.0f}, {"PUSH", Push, 0.0f},
                                       {"RANK", Rank, 0.15f},    {"TIC", Tic, 0.0f},
                                       {"UNDO", Undo, 0.08f},    {"UNPAUSE", Unpause, 0.1f}};
  bool ok = true;
  for (size_t i = 0; i < effects.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "kqdata%02zu.DAT", i + 1);
    Buffer pcm = Finish(effects[i].make(), effects[i].room);
    std::string error;
    if (!WriteWav16(ctx.out_dir / name, pcm, kRate, &error)) {
      std::cerr << "assetgen: sound " << effects[i].word << ": " << error << "\n";
      ok = false;
    }
  }
  return ok;
}

AssetStep step("sounds", 20, MakeSoundEffects);

}  // namespace
}  // namespace assetgen
