// Small DSP toolkit for the generated sounds: a seeded noise source, a sine
// table, filters, a room reverb and level helpers. Everything is plain
// arithmetic on float buffers so that a run writes the same bytes every time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace assetgen::synth {

using Buffer = std::vector<float>;

// xorshift64*: tiny, fast and the same on every platform.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    if (state_ == 0) state_ = 1;
  }
  uint32_t Next();
  float Uniform();   // [0, 1)
  float Bipolar();   // [-1, 1)
  int Below(int n);  // [0, n)
  bool Chance(float p) { return Uniform() < p; }

 private:
  uint64_t state_;
};

// sin(2 pi phase) from a table; phase in turns, any value. Inline: it runs
// for every sample of every partial.
inline constexpr int kSineTableSize = 4096;
const std::array<float, kSineTableSize + 1>& SineTable();
inline float Sine(double phase) {
  const auto& t = SineTable();
  double p = phase - static_cast<double>(static_cast<int64_t>(phase));
  if (p < 0.0) p += 1.0;
  double x = p * kSineTableSize;
  int i = static_cast<int>(x);
  if (i >= kSineTableSize) i = kSineTableSize - 1;
  float f = static_cast<float>(x - i);
  return t[i] + f * (t[i + 1] - t[i]);
}

double MidiToHz(double midi);
float DbToGain(float db);

// Exponential decay that falls by 60 dB over t60 seconds, evaluated at t.
float Decay60(double t, double t60);

class OnePoleLowpass {
 public:
  void SetCutoff(float hz, float sample_rate);
  float Process(float x) {
    z_ += a_ * (x - z_);
    return z_;
  }

 private:
  float a_ = 1.0f;
  float z_ = 0.0f;
};

// Topology-preserving state-variable filter: low, band and high outputs at once.
class Svf {
 public:
  void Set(float hz, float q, float sample_rate);
  struct Out {
    float low, band, high;
  };
  Out Process(float x) {
    float v3 = x - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
  }

 private:
  float g_ = 0.0f, k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

// A mono room: parallel damped combs into series allpasses (the classic
// Schroeder/Moorer shape), with a short pre-delay.
class Reverb {
 public:
  Reverb(float sample_rate, float room, float damp);
  float Process(float x);

 private:
  struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    float store = 0.0f;
  };
  struct Allpass {
    std::vector<float> line;
    size_t pos = 0;
  };
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
  std::vector<float> predelay_;
  size_t pre_pos_ = 0;
  float feedback_;
  float damp_;
};

float Peak(std::span<const float> s);
float Rms(std::span<const float> s);
// The loudest RMS over windows of the given length: the level a listener
// hears for a short sound, whatever silence surrounds it.
float MaxShortTermRms(std::span<const float> s, size_t window);
void ApplyGain(std::span<float> s, float gain);
// Raised-cosine ramps so that a sound starts and ends at exactly zero.
void FadeIn(std::span<float> s, size_t samples);
void FadeOut(std::span<float> s, size_t samples);
void RemoveDc(std::span<float> s, float sample_rate);

}  // namespace assetgen::synth
