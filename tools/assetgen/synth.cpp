/*
 * Gives the effect code its building blocks: a seeded random source, a shared sine table, pitch
 * and level conversions, filter coefficients, a comb-and-allpass reverb, and measuring and shaping
 * of float sample buffers. Rng and Reverb carry state from call to call, so one seed always
 * replays one sequence, and reverb input must come one sample at a time in order.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace assetgen::synth {

// Xorshift steps, then a multiply; the high 32 bits of the product are returned. A zero state
// stays zero, so every output would be zero.
uint32_t Rng::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

// The top 24 bits over 2^24 give [0, 1); the largest value is (2^24 − 1) / 2^24, never 1.
float Rng::Uniform() {
  return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
}

float Rng::Bipolar() {
  return Uniform() * 2.0f - 1.0f;
}

// For n of 1 or less the result is 0; otherwise it lies in [0, n).
int Rng::Below(int n) {
  return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n));
}

// Built once on first call. The extra last entry is sin(2π), which repeats the start of the cycle.
const std::array<float, kSineTableSize + 1>& SineTable() {
  static const std::array<float, kSineTableSize + 1> table = [] {
    std::array<float, kSineTableSize + 1> t{};
    for (int i = 0; i <= kSineTableSize; ++i) {
      t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
    }
    return t;
  }();
  return table;
}

// MIDI 69 is 440 Hz, and each 12 steps doubles it: 81 gives 880 Hz.
double MidiToHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

float DbToGain(float db) {
  return std::pow(10.0f, db / 20.0f);
}

// 6.907755 is ln 1000, so the value is 0.001 (−60 dB) at t = t60. The floor of 0.1 ms keeps a zero
// t60 from dividing by zero.
float Decay60(double t, double t60) {
  return static_cast<float>(std::exp(-6.907755 * t / std::max(t60, 1e-4)));
}

void OnePoleLowpass::SetCutoff(float hz, float sample_rate) {
  a_ = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / sample_rate);
}

// The clamp keeps tan finite below half the sample rate; the q floor of 0.1 caps the damping term
// k at 10.
void Svf::Set(float hz, float q, float sample_rate) {
  hz = std::clamp(hz, 10.0f, sample_rate * 0.45f);
  g_ = std::tan(std::numbers::pi_v<float> * hz / sample_rate);
  k_ = 1.0f / std::max(q, 0.1f);
  a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

Reverb::Reverb(float sample_rate, float room, float damp) : feedback_(room), damp_(damp) {
  // Delays with no simple ratio between them (tuned at 44.1 kHz) keep the echoes from lining up.
  constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
  float scale = sample_rate / 44100.0f;
  for (int n : kCombs) {
    combs_.push_back({std::vector<float>(std::max<size_t>(1, std::lround(n * scale)), 0.0f)});
  }
  for (int n : kAllpasses) {
    allpasses_.push_back({std::vector<float>(std::max<size_t>(1, std::lround(n * scale)), 0.0f)});
  }
  predelay_.assign(std::max<size_t>(1, std::lround(0.018f * sample_rate)), 0.0f);
}

// Eight parallel combs, each with a one-pole lowpass (store) in its feedback, are averaged and
// then passed through the allpasses in series with gain 0.5. Higher damp darkens the tail.
float Reverb::Process(float x) {
  float in = predelay_[pre_pos_];
  predelay_[pre_pos_] = x;
  if (++pre_pos_ == predelay_.size()) pre_pos_ = 0;
  float sum = 0.0f;
  for (Comb& c : combs_) {
    float out = c.line[c.pos];
    c.store = out * (1.0f - damp_) + c.store * damp_;
    c.line[c.pos] = in + c.store * feedback_;
    if (++c.pos == c.line.size()) c.pos = 0;
    sum += out;
  }
  float y = sum * (1.0f / static_cast<float>(combs_.size()));
  for (Allpass& a : allpasses_) {
    float buf = a.line[a.pos];
    a.line[a.pos] = y + buf * 0.5f;
    if (++a.pos == a.line.size()) a.pos = 0;
    y = buf - y;
  }
  return y;
}

float Peak(std::span<const float> s) {
  float p = 0.0f;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

float Rms(std::span<const float> s) {
  if (s.empty()) return 0.0f;
  double acc = 0.0;
  for (float v : s) acc += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(acc / static_cast<double>(s.size())));
}

// Keeps a running sum of squares over a sliding window. A window longer than the buffer shrinks to
// the buffer, and the max with 0 stops rounding from giving a negative root.
float MaxShortTermRms(std::span<const float> s, size_t window) {
  if (s.empty()) return 0.0f;
  window = std::clamp<size_t>(window, 1, s.size());
  double acc = 0.0;
  for (size_t i = 0; i < window; ++i) acc += static_cast<double>(s[i]) * s[i];
  double best = acc;
  for (size_t i = window; i < s.size(); ++i) {
    acc += static_cast<double>(s[i]) * s[i] - static_cast<double>(s[i - window]) * s[i - window];
    best = std::max(best, acc);
  }
  return static_cast<float>(std::sqrt(std::max(best, 0.0) / static_cast<double>(window)));
}

void ApplyGain(std::span<float> s, float gain) {
  for (float& v : s) v *= gain;
}

void FadeIn(std::span<float> s, size_t samples) {
  samples = std::min(samples, s.size());
  for (size_t i = 0; i < samples; ++i) {
    // The weight is 0 on the first sample and rises towards 1, never quite reaching it.
    double w = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / samples);
    s[i] *= static_cast<float>(w);
  }
}

void FadeOut(std::span<float> s, size_t samples) {
  samples = std::min(samples, s.size());
  size_t start = s.size() - samples;
  for (size_t i = 0; i < samples; ++i) {
    // Reaches exactly zero on the last sample.
    double w = 0.5 + 0.5 * std::cos(std::numbers::pi * static_cast<double>(i + 1) / samples);
    s[start + i] *= static_cast<float>(w);
  }
}

void RemoveDc(std::span<float> s, float sample_rate) {
  // First-order DC blocker at about 20 Hz.
  float r = 1.0f - 2.0f * std::numbers::pi_v<float> * 20.0f / sample_rate;
  float x1 = 0.0f, y1 = 0.0f;
  for (float& v : s) {
    float y = v - x1 + r * y1;
    x1 = v;
    y1 = y;
    v = y;
  }
}

}  // namespace assetgen::synth
