#include "synth_voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "synth.h"

namespace assetgen::synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// cos(pi x) from the sine table.
float CosPi(double x) {
  return Sine(0.5 * x + 0.25);
}

// Per-sample factor of an exponential decay of 60 dB over t60 seconds.
float DecayFactor(double t60, float sr) {
  return static_cast<float>(std::exp(-6.907755 / (std::max(t60, 1e-4) * sr)));
}

// A decaying level advanced one sample per call (cheaper than exp per sample).
// It stops at zero before reaching the denormal range, where arithmetic
// becomes many times slower.
struct Decay {
  float level;
  float factor;
  float Next() {
    float v = level;
    level = level > 1e-7f ? level * factor : 0.0f;
    return v;
  }
};

// An oscillator phase in turns, kept in [0, 1).
struct Phase {
  double at;
  double inc;
  double Next() {
    double v = at;
    at += inc;
    if (at >= 1.0) at -= 1.0;
    return v;
  }
};

// The common amplitude shape of a note, sample by sample: a raised-cosine
// attack, the hold until the gate, then the release (exponential for struck
// and plucked voices, a cosine for sustained ones). The last few
// milliseconds always fade to zero, so a note cut at its length never clicks.
class Shape {
 public:
  Shape(float sr, size_t len, double attack, double gate, double release, bool ringing)
      : len_(len),
        attack_n_(static_cast<size_t>(attack * sr)),
        gate_n_(static_cast<size_t>(std::max(0.0, gate) * sr)),
        fade_n_(std::min<size_t>(len, static_cast<size_t>(0.008 * sr))),
        release_n_(std::max(1.0, release * sr)),
        ringing_(ringing),
        damp_{1.0f, DecayFactor(release, sr)} {}

  float Next() {
    float v = 1.0f;
    if (i_ < attack_n_) v = 0.5f - 0.5f * CosPi(static_cast<double>(i_) / attack_n_);
    if (i_ >= gate_n_) {
      if (ringing_) {
        v *= damp_.Next();
      } else {
        double r = static_cast<double>(i_ - gate_n_) / release_n_;
        v *= r >= 1.0 ? 0.0f : 0.5f + 0.5f * CosPi(r);
      }
    }
    size_t left = len_ - i_;
    if (left <= fade_n_) v *= 0.5f - 0.5f * CosPi(static_cast<double>(left) / (fade_n_ + 1));
    ++i_;
    return v;
  }

 private:
  size_t i_ = 0;
  size_t len_, attack_n_, gate_n_, fade_n_;
  double release_n_;
  bool ringing_;
  Decay damp_;
};

size_t Length(std::span<float> out, double seconds, float sr) {
  return std::min(out.size(), static_cast<size_t>(std::max(0.0, seconds) * sr));
}

struct Partial {
  double ratio;
  float amp;
  double t60_scale;
};

// Struck bars and combs: a sum of partials, each decaying at its own rate.
template <size_t kCount>
void RenderPartials(const std::array<Partial, kCount>& partials, double base_t60, double release,
                    double attack, const NoteEvent& n, float amp, float sr, std::span<float> out) {
  size_t len = Length(out, std::min(n.gate + release * 1.2, base_t60 * 1.3), sr);
  std::array<Phase, kCount> phase{};
  std::array<Decay, kCount> env{};
  size_t count = 0;
  for (const Partial& p : partials) {
    double f = n.freq * p.ratio;
    if (f > sr * 0.45) continue;  // above what the rate can carry
    phase[count] = {0.0, f / sr};
    env[count] = {p.amp, DecayFactor(base_t60 * p.t60_scale, sr)};
    ++count;
  }
  Shape shape(sr, len, attack, n.gate, release, true);
  for (size_t i = 0; i < len; ++i) {
    float s = 0.0f;
    for (size_t k = 0; k < count; ++k) s += env[k].Next() * Sine(phase[k].Next());
    out[i] += amp * shape.Next() * s;
  }
}

// Karplus-Strong string: one period of excitation circulating through a
// fractional delay and a two-tap average that dulls it as it rings.
void Pluck(const NoteEvent& n, float amp, float sr, std::span<float> out) {
  double t60 = std::clamp(3.2 * std::sqrt(220.0 / n.freq), 0.7, 5.0);
  double release = 0.3;
  size_t len = Length(out, std::min(n.gate + release * 1.2, t60 * 1.2), sr);
  double period = sr / n.freq;
  if (len < 4 || period < 2.0) return;
  size_t burst = static_cast<size_t>(std::ceil(period)) + 2;
  size_t ring = 8;
  while (ring < burst + 4) ring *= 2;
  const size_t mask = ring - 1;
  std::vector<float> y(ring, 0.0f);
  // Excitation: the string's shape when plucked (a triangle peaking a fifth of
  // the way along) with a little noise for the finger, softened for gentle
  // notes. The triangle keeps the attack round instead of spiky.
  Rng rng(n.seed);
  OnePoleLowpass soft;
  soft.SetCutoff(static_cast<float>(std::min(sr * 0.45, n.freq * (2.0 + 8.0 * n.velocity) + 600.0)),
                 sr);
  const double apex = 0.2;
  std::vector<float> excite(burst);
  double mean = 0.0;
  for (size_t i = 0; i < burst; ++i) {
    double x = std::fmod(static_cast<double>(i) / period, 1.0);
    double tri = x < apex ? x / apex : (1.0 - x) / (1.0 - apex);
    excite[i] = soft.Process(static_cast<float>(tri) + 0.25f * rng.Bipolar());
    mean += excite[i];
  }
  mean /= static_cast<double>(burst);
  float peak = 1e-6f;
  for (float& e : excite) {
    e -= static_cast<float>(mean);
    peak = std::max(peak, std::fabs(e));
  }
  const float rho = static_cast<float>(std::pow(10.0, -3.0 / (n.freq * t60)));
  const double d = period - 0.5;  // the average adds half a sample of delay
  const size_t whole = static_cast<size_t>(d);
  const float frac = static_cast<float>(d - static_cast<double>(whole));
  OnePoleLowpass tone;
  tone.SetCutoff(std::min(sr * 0.45f, 5500.0f), sr);
  Shape shape(sr, len, 0.0015, n.gate, release, true);
  for (size_t i = 0; i < len; ++i) {
    float v;
    if (i < burst) {
      v = excite[i] * (0.7f / peak);
    } else {
      // y(i - d) and y(i - d - 1) by linear interpolation, averaged.
      float y0 = y[(i - whole) & mask], y1 = y[(i - whole - 1) & mask];
      float y2 = y[(i - whole - 2) & mask];
      float a = y0 + frac * (y1 - y0);
      float b = y1 + frac * (y2 - y1);
      v = rho * 0.5f * (a + b);
    }
    y[i & mask] = v;
    out[i] += amp * shape.Next() * tone.Process(v);
  }
}

void MusicBox(const NoteEvent& n, float amp, float sr, std::span<float> out) {
  static constexpr std::array<Partial, 4> kComb = {
      {{1.0, 1.0f, 1.0}, {3.0, 0.05f, 0.4}, {6.27, 0.2f, 0.15}, {17.55, 0.05f, 0.04}}};
  double t60 = std::clamp(2.4 * std::sqrt(440.0 / n.freq), 0.6, 3.5);
  RenderPartials(kComb, t60, 0.4, 0.001, n, amp, sr, out);
}

void Bell(const NoteEvent& n, float amp, float sr, std::span<float> out) {
  // A slightly detuned twin of the fundamental gives the slow beating of a real bar.
  static constexpr std::array<Partial, 5> kBar = {{{1.0, 1.0f, 1.0},
                                                   {1.0021, 0.25f, 0.9},
                                                   {2.76, 0.3f, 0.45},
                                                   {5.40, 0.14f, 0.22},
                                                   {8.93, 0.06f, 0.1}}};
  double t60 = std::clamp(2.4 * std::pow(660.0 / n.freq, 0.4), 0.8, 4.0);
  RenderPartials(kBar, t60, 0.6, 0.0015, n, amp, sr, out);
}

void Mallet(const NoteEvent& n, float amp, float sr, std::span<float> out) {
  static constexpr std::array<Partial, 3> kBar = {
      {{1.0, 1.0f, 1.0}, {3.93, 0.22f, 0.18}, {9.2, 0.05f, 0.05}}};
  double t60 = std::clamp(1.1 * std::pow(262.0 / n.freq, 0.6), 0.25, 1.8);
  RenderPartials(kBar, t60, 0.25, 0.001, n, amp, sr, out);
}

// Two-operator FM: a modulator at 3.5 times the pitch whose depth fades,
// so the note starts glassy and settles into a round tone.
void SoftBell(const NoteEvent& n, float amp, float sr, std::span<float> out) {
  double t60 = std::clamp(3.5 * std::pow(440.0 / n.freq, 0.5), 1.0, 5.0);
  double release = 0.5;
  size_t len = Length(out, std::min(n.gate + release * 1.2, t60 * 1.2), sr);
  Phase carrier{0.0, n.freq / sr};
  Phase octave{0.25, 2.0 * n.freq / sr};
  Phase modulator{0.0, std::min(3.5 * n.freq / sr, 0.49)};
  Decay depth{1.1f, DecayFactor(1.2, sr)};
  Decay level{1.0f, DecayFactor(t60, sr)};
  Shape shape(sr, len, 0.004, n.gate, release, true);
  for (size_t i = 0; i < len; ++i) {
    double index = 0.2 + depth.Next();
    double mod = index * Sine(modulator.Next()) / kTwoPi;
    float tone = Sine(carrier.Next() + mod) + 0.3f * Sine(octave.Next());
    out[i] += amp * 0.8f * level.Next() * shape.Next() * tone;
  }
}

float PolyBlep(double t, double dt) {
  if (t < dt) {
    double x = t / dt;
    return static_cast<float>(x + x - x * x - 1.0);
  }
  if (t > 1.0 - dt) {
    double x = (t - 1.0) / dt;
    return static_cast<float>(x * x + x + x + 1.0);
  }
  return 0.0f;
}

// Band-limited sawtooth oscillator.
struct Saw {
  double phase;
  double inc;
  float Next() {
    float v = static_cast<float>(2.0 * phase - 1.0) - PolyBlep(phase, inc);
    phase += inc;
    if (phase >= 1.0) phase -= 1.0;
    return v;
  }
};

void Pad(const NoteEvent& n, float amp, float sr, std::span<float> out) {
  double release = 1.4;
  double attack = std::min(0.9, std::max(0.05, n.gate * 0.4));
  size_t len = Length(out, n.gate + release, sr);
  Rng rng(n.seed);
  Saw a{rng.Uniform(), n.freq * std::pow(2.0, 6.0 / 1200.0) / sr};
  Saw b{rng.Uniform(), n.freq * std::pow(2.0, -6.0 / 1200.0) / sr};
  Phase sub{rng.Uniform(), n.freq / sr};
  Svf filter;
  const float base_cut = static_cast<float>(std::min(n.freq * 3.0 + 350.0, 2600.0));
  const size_t attack_n = static_cast<size_t>(attack * sr);
  Shape shape(sr, len, attack, n.gate, release, false);
  for (size_t i = 0; i < len; ++i) {
    if ((i & 31) == 0) {
      // The filter opens with the swell and drifts slowly, so held chords breathe.
      double t = i / static_cast<double>(sr);
      float swell = i < attack_n ? 0.5f - 0.5f * CosPi(static_cast<double>(i) / attack_n) : 1.0f;
      float lfo = 1.0f + 0.15f * Sine(0.13 * t + 0.3);
      filter.Set(base_cut * (0.6f + 0.4f * swell) * lfo, 0.7f, sr);
    }
    float raw = 0.5f * (a.Next() + b.Next()) + 0.6f * Sine(sub.Next());
    out[i] += amp * 0.35f * shape.Next() * filter.Process(raw).low;
  }
}

void Flute(const NoteEvent& n, float amp, float sr, std::span<float> out) {
  double release = 0.16;
  size_t len = Length(out, n.gate + release, sr);
  Rng rng(n.seed);
  Svf breath;
  breath.Set(static_cast<float>(std::min(n.freq * 2.0, sr * 0.4)), 1.5f, sr);
  OnePoleLowpass tone;
  tone.SetCutoff(static_cast<float>(std::min(n.freq * 6.0, sr * 0.4)), sr);
  Phase phase{0.0, 0.0};
  Phase vibrato{0.0, (4.8 + rng.Uniform() * 0.8) / sr};
  Decay chiff{0.3f, DecayFactor(0.08, sr)};
  Decay settle{0.15f, DecayFactor(0.5, sr)};
  Shape shape(sr, len, 0.07, n.gate, release, false);
  const size_t vib_start = static_cast<size_t>(0.25 * sr);
  const double vib_ramp = 0.4 * sr;
  for (size_t i = 0; i < len; ++i) {
    // Vibrato grows in after the attack, as a player's does.
    double depth = i < vib_start ? 0.0 : 0.0045 * std::min(1.0, (i - vib_start) / vib_ramp);
    phase.inc = n.freq * (1.0 + depth * Sine(vibrato.Next())) / sr;
    double p = phase.Next();
    float body = Sine(p) + 0.22f * Sine(2.0 * p) + 0.07f * Sine(3.0 * p) + 0.02f * Sine(4.0 * p);
    float air = (0.06f + chiff.Next()) * breath.Process(rng.Bipolar()).band;
    float env = (0.85f + settle.Next()) * shape.Next();
    out[i] += amp * 0.6f * env * tone.Process(body + air);
  }
}

void Bass(const NoteEvent& n, float amp, float sr, std::span<float> out) {
  double release = 0.15;
  size_t len = Length(out, n.gate + release, sr);
  Phase phase{0.0, n.freq / sr};
  Decay fall{0.45f, DecayFactor(1.5, sr)};
  Shape shape(sr, len, 0.012, n.gate, release, false);
  for (size_t i = 0; i < len; ++i) {
    double p = phase.Next();
    float tone = Sine(p) + 0.3f * Sine(2.0 * p) + 0.08f * Sine(3.0 * p);
    out[i] += amp * 0.7f * (0.55f + fall.Next()) * shape.Next() * tone;
  }
}

void Brass(const NoteEvent& n, float amp, float sr, std::span<float> out) {
  double release = 0.12;
  size_t len = Length(out, n.gate + release, sr);
  Rng rng(n.seed);
  Saw a{rng.Uniform(), n.freq * std::pow(2.0, 4.0 / 1200.0) / sr};
  Saw b{rng.Uniform(), n.freq * std::pow(2.0, -4.0 / 1200.0) / sr};
  Svf filter;
  Shape shape(sr, len, 0.025, n.gate, release, false);
  for (size_t i = 0; i < len; ++i) {
    if ((i & 15) == 0) {
      // The filter opens on the attack (the "blat") and settles.
      double t = i / static_cast<double>(sr);
      double opening = t < 0.05 ? 0.5 - 0.5 * CosPi(t / 0.05) : 1.0;
      double bright = 2.0 + 5.0 * opening * (0.5 + 0.5 * Decay60(t, 0.4));
      filter.Set(static_cast<float>(n.freq * bright), 0.8f, sr);
    }
    out[i] += amp * 0.5f * shape.Next() * filter.Process(0.5f * (a.Next() + b.Next())).low;
  }
}

void Shaker(const NoteEvent& n, float amp, float sr, std::span<float> out) {
  size_t len = Length(out, 0.16, sr);
  Rng rng(n.seed);
  Svf band;
  band.Set(std::min(5500.0f, sr * 0.4f), 1.2f, sr);
  Decay fall{1.0f, DecayFactor(0.09, sr)};
  Shape shape(sr, len, 0.006, 1.0, 0.1, true);
  for (size_t i = 0; i < len; ++i) {
    out[i] += amp * 0.8f * fall.Next() * shape.Next() * band.Process(rng.Bipolar()).band;
  }
}

void Woodblock(const NoteEvent& n, float amp, float sr, std::span<float> out) {
  size_t len = Length(out, 0.12, sr);
  Rng rng(n.seed);
  Svf click;
  click.Set(static_cast<float>(std::min(n.freq * 2.0, sr * 0.4)), 1.0f, sr);
  Phase low{0.0, n.freq / sr};
  Phase high{0.0, std::min(2.71 * n.freq / sr, 0.49)};
  Decay body{1.0f, DecayFactor(0.07, sr)};
  Decay ring{0.4f, DecayFactor(0.03, sr)};
  Decay hit{0.5f, DecayFactor(0.006, sr)};
  Shape shape(sr, len, 0.0008, 1.0, 0.1, true);
  for (size_t i = 0; i < len; ++i) {
    float tone = body.Next() * Sine(low.Next()) + ring.Next() * Sine(high.Next());
    float noise = hit.Next() * click.Process(rng.Bipolar()).band;
    out[i] += amp * 0.9f * shape.Next() * (tone + noise);
  }
}

void Drum(const NoteEvent& n, float amp, float sr, std::span<float> out) {
  size_t len = Length(out, 0.8, sr);
  Rng rng(n.seed);
  OnePoleLowpass thump;
  thump.SetCutoff(400.0f, sr);
  Phase phase{0.0, 0.0};
  Decay bend{0.6f, DecayFactor(0.015 * 6.907755, sr)};  // e-folding in 15 ms
  Decay body{1.0f, DecayFactor(0.6, sr)};
  Decay hit{0.6f, DecayFactor(0.02, sr)};
  Shape shape(sr, len, 0.001, 1.0, 0.2, true);
  for (size_t i = 0; i < len; ++i) {
    // The skin's pitch drops as the stroke's tension relaxes.
    phase.inc = n.freq * (1.0 + bend.Next()) / sr;
    float tone = body.Next() * Sine(phase.Next());
    float strike = hit.Next() * thump.Process(rng.Bipolar());
    out[i] += amp * shape.Next() * (tone + strike);
  }
}

// Evens out the voices, so that parts are balanced by role: a melody has
// about the same loudness whichever voice plays it (sustained voices a little
// softer, since they fill the time between notes).
float TrimDb(Voice voice) {
  switch (voice) {
    case Voice::kPluck:
      return 3.0f;
    case Voice::kMusicBox:
      return -6.0f;
    case Voice::kBell:
      return -8.0f;
    case Voice::kSoftBell:
      return -5.0f;
    case Voice::kPad:
      return 2.0f;
    case Voice::kFlute:
      return -5.0f;
    case Voice::kMallet:
      return -2.0f;
    case Voice::kBass:
      return -2.0f;
    case Voice::kBrass:
      return 3.0f;
    case Voice::kShaker:
      return 13.0f;
    case Voice::kWoodblock:
      return 6.0f;
    case Voice::kDrum:
      return -3.0f;
  }
  return 0.0f;
}

}  // namespace

void RenderVoice(Voice voice, const NoteEvent& note, float sample_rate, std::span<float> out) {
  if (note.freq <= 0.0 || out.empty()) return;
  const float amp = note.velocity * DbToGain(TrimDb(voice));
  switch (voice) {
    case Voice::kPluck:
      return Pluck(note, amp, sample_rate, out);
    case Voice::kMusicBox:
      return MusicBox(note, amp, sample_rate, out);
    case Voice::kBell:
      return Bell(note, amp, sample_rate, out);
    case Voice::kSoftBell:
      return SoftBell(note, amp, sample_rate, out);
    case Voice::kPad:
      return Pad(note, amp, sample_rate, out);
    case Voice::kFlute:
      return Flute(note, amp, sample_rate, out);
    case Voice::kMallet:
      return Mallet(note, amp, sample_rate, out);
    case Voice::kBass:
      return Bass(note, amp, sample_rate, out);
    case Voice::kBrass:
      return Brass(note, amp, sample_rate, out);
    case Voice::kShaker:
      return Shaker(note, amp, sample_rate, out);
    case Voice::kWoodblock:
      return Woodblock(note, amp, sample_rate, out);
    case Voice::kDrum:
      return Drum(note, amp, sample_rate, out);
  }
}

}  // namespace assetgen::synth
