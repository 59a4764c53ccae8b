/*
 * Writes a whole piece as a Score from a TrackStyle, with every choice drawn from one seeded Rng,
 * so the same style always yields the same notes. Run picks a statement and a contrast progression
 * and builds two themes through BuildTheme, Bars, Rhythm, Step and Snap. It then picks the longest
 * form that fits and lays the intro, the eight-bar sections and the cadence into eight Parts.
 * Melodies are kept as scale steps (idx) and become MIDI pitches only in LeadPitch. Because all
 * randomness shares rng_, reordering any call that draws from it changes every later choice.
 */
#include "synth_composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "synth_harmony.h"

namespace assetgen::synth {
namespace {

// A remainder in [0, n) for positive n, where % would go negative: Mod(-1, 5) is 4, so a step
// below the tonic maps to the top scale degree.
int Mod(int a, int n) {
  return ((a % n) + n) % n;
}

// One melody note before it has a pitch; idx may be negative or at least the scale size, and
// LeadPitch folds it into an octave.
struct MelNote {
  double beat;  // from the start of the phrase
  double beats;
  int idx;  // scale step above the melody's tonic
  float velocity;
};
using Melody = std::vector<MelNote>;

// Which eight-bar section is being written: the variants swap in the alternative close and vary
// the repeated head, the variants and kAFinal add the counter-voice, and plain kB plays the beat
// lightly.
enum class SectionKind { kA, kAVariant, kB, kBVariant, kAFinal };

// Exact vector equality, so the same pitch classes in another order, such as {0, 7, 2} and {0, 2,
// 7}, count as different chords.
bool SameChord(const Chord& a, const Chord& b) {
  return a == b;
}

// Holds a reference to the style, so the style must outlive the Composer; all other state lives
// here and is filled in by Run.
class Composer {
 public:
  explicit Composer(const TrackStyle& s)
      : s_(s), h_(HarmonyOf(s.mode)), rng_(s.seed), bpb_(s.beats_per_bar) {}

  Score Run();

 private:
  int N() const { return static_cast<int>(h_.scale.size()); }
  // Floors idx into an octave and a degree: with five degrees, idx -1 gives degree 4 and octave
  // (-1 - 4) / 5 = -1, and idx 7 gives degree 2 in octave 1.
  int LeadPitch(int idx) const {
    int o = (idx - Mod(idx, N())) / N();
    return s_.tonic + 12 * s_.lead_octave + 12 * o + h_.scale[Mod(idx, N())];
  }
  // Both scale entries and chord tones are semitones above the tonic, so their pitch classes
  // compare directly once reduced mod 12.
  bool InChord(int idx, const Chord& c) const {
    int pc = h_.scale[Mod(idx, N())];
    return std::any_of(c.begin(), c.end(), [pc](int t) { return Mod(t, 12) == pc; });
  }
  // Takes an absolute MIDI pitch, unlike InChord, so the pitch is first made relative to the
  // style's tonic.
  bool IsChordTone(int pitch, const Chord& c) const {
    int pc = Mod(pitch - s_.tonic, 12);
    return std::any_of(c.begin(), c.end(), [pc](int t) { return Mod(t, 12) == pc; });
  }
  int Snap(int idx, const Chord& c, int dir) const;
  int Step(int idx, int center);
  std::vector<double> Rhythm(bool cadence, int density);
  Melody Bars(int bars, std::span<const Chord> chords, int& idx, int center, int density,
              int end_kind);
  void BuildTheme(std::span<const Chord> chords, int center, int density, int index);
  Melody SectionMelody(SectionKind kind) const;
  std::array<Chord, 8> SectionChords(const Progression& p) const;

  // Writing into the parts.
  void AddLead(const Melody& m, double at, bool counter);
  void AddTexture(Texture t, const Chord& c, double at, bool last_bar_long);
  void AddHeld(Texture t, std::span<const Chord> chords, double at);
  void AddHeldLayers(Texture tex, std::span<const Chord> chords, double at);
  void AddBass(const Chord& c, double at);
  void AddBeat(double at, bool light);
  std::vector<int> RootPosition(const Chord& c, int low, int count) const;
  std::vector<int> Window(const Chord& c, int low, int high) const;

  const TrackStyle& s_;
  Harmony h_;
  Rng rng_;
  int bpb_;
  std::vector<int> ostinato_;  // per eighth: chord-tone index, or -1 for a rest
  // Themes A and B: head (bars 0-1), answer (2-3), close (6-7), alternative close.
  struct Theme {
    Melody head, answer, close, close_alt;
  };
  std::array<Theme, 2> themes_;
  int theme_ = 0;
  Part lead_, counter_, texture_, pad_, bass_, shaker_, wood_, drum_;
};

// Moves idx to the nearest chord tone within two steps, trying 0, one step in the direction of
// motion, one against it, then two each way; a dir of 0 counts as upward. With the gong scale and
// chord {7, 11, 2}, idx 2 becomes 3 when rising and 1 when falling. If none of the five is in the
// chord, idx comes back unchanged.
int Composer::Snap(int idx, const Chord& c, int dir) const {
  const int order[] = {0, dir >= 0 ? 1 : -1, dir >= 0 ? -1 : 1, dir >= 0 ? 2 : -2,
                       dir >= 0 ? -2 : 2};
  for (int d : order) {
    if (InChord(idx + d, c)) return idx + d;
  }
  return idx;
}

int Composer::Step(int idx, int center) {
  // Mostly steps, some skips, few leaps; a pull back toward the middle of the range.
  static constexpr std::array<int, 7> kSteps = {-3, -2, -1, 0, 1, 2, 3};
  static constexpr std::array<int, 7> kWeights = {3, 8, 26, 6, 26, 8, 3};
  // The weights sum to 80, so Below(80) picks one step: r = 40 passes -3, -2 and -1 (3 + 8 + 26 =
  // 37) and lands on 0, whose weight 6 covers 37 to 42.
  int r = rng_.Below(80);
  int step = 0;
  for (size_t k = 0; k < kSteps.size(); ++k) {
    if (r < kWeights[k]) {
      step = kSteps[k];
      break;
    }
    r -= kWeights[k];
  }
  int dist = idx - center;
  // More than two steps from the centre and still moving away, the step reverses with probability
  // 0.7; the clamp then holds the melody to 2N steps, from center - N + 1 up to center + N.
  if ((dist > 2 && step > 0) || (dist < -2 && step < 0)) {
    if (rng_.Chance(0.7f)) step = -step;
  }
  return std::clamp(idx + step, center - N() + 1, center + N());
}

std::vector<double> Composer::Rhythm(bool cadence, int density) {
  using R = std::vector<std::vector<double>>;
  // Each pattern lists note lengths in beats for one bar; a negative entry is a rest of that many
  // beats, and in every table the absolute values add up to exactly one bar of 4 or 3 beats. Rows
  // are indexed by density 0 to 2.
  static const R k4[3] = {
      {{4}, {2, 2}, {3, 1}, {2, 1, 1}, {1, 1, 2}, {1.5, 0.5, 2}, {2, -1, 1}, {-1, 1, 2}},
      {{1, 1, 1, 1},
       {1.5, 0.5, 1, 1},
       {1, 0.5, 0.5, 2},
       {0.5, 0.5, 1, 2},
       {2, 1, 1},
       {1, 1, 2},
       {1.5, 0.5, 2},
       {1, 1, 1, 0.5, 0.5}},
      {{0.5, 0.5, 0.5, 0.5, 1, 1},
       {1, 0.5, 0.5, 1, 1},
       {0.5, 0.5, 1, 0.5, 0.5, 1},
       {1.5, 0.5, 0.5, 0.5, 1},
       {0.5, 0.5, 1, 1, 1},
       {1, 1, 0.5, 0.5, 1}}};
  static const R k4End = {{4}, {1, 3}, {2, 2}, {3, -1}, {1, 1, 2}};
  static const R k3[3] = {
      {{3}, {2, 1}, {1, 2}, {2, -1}},
      {{1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {1, 0.5, 0.5, 1}, {1, 2}},
      {{0.5, 0.5, 1, 1}, {1, 0.5, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5, 1}, {1.5, 0.5, 0.5, 0.5}}};
  static const R k3End = {{3}, {1, 2}, {2, -1}};
  // The cadence sets serve only the last bar of a phrase that must close.
  if (cadence) {
    const R& set = bpb_ == 3 ? k3End : k4End;
    return set[rng_.Below(static_cast<int>(set.size()))];
  }
  // Mostly the track's own density, sometimes a neighbour for contrast.
  int d = density;
  // density must already be 0 to 2, since unchanged it indexes the tables directly; only the
  // neighbour shift is clamped. One or two Chance calls precede Below, which shifts all later
  // random choices.
  if (rng_.Chance(0.3f)) d = std::clamp(d + (rng_.Chance(0.5f) ? 1 : -1), 0, 2);
  const R& set = bpb_ == 3 ? k3[d] : k4[d];
  return set[rng_.Below(static_cast<int>(set.size()))];
}

// end_kind: 0 free, 1 half cadence (a chord tone other than the tonic), 2 full cadence (tonic).
Melody Composer::Bars(int bars, std::span<const Chord> chords, int& idx, int center, int density,
                      int end_kind) {
  // idx is both input and output: it starts at the caller's current step and is left at the last
  // note's step, so the next phrase continues the line. Beats count from the first bar, and chords
  // needs at least bars entries.
  Melody m;
  for (int b = 0; b < bars; ++b) {
    std::vector<double> rhythm = Rhythm(end_kind != 0 && b == bars - 1, density);
    double pos = 0.0;
    for (double d : rhythm) {
      if (d < 0) {
        pos -= d;
        continue;
      }
      // Exact comparisons hold because every length is a multiple of 0.5, which doubles represent
      // exactly. Strong beats are the downbeat and, in 4/4, beat 2; those notes and any of 1.5
      // beats or more are snapped toward the direction just moved.
      bool strong = pos == 0.0 || (bpb_ == 4 && pos == 2.0);
      int prev = idx;
      idx = Step(idx, center);
      if (strong || d >= 1.5) idx = Snap(idx, chords[b], idx - prev);
      float vel = (strong ? 0.85f : 0.7f) + 0.05f * rng_.Uniform();
      m.push_back({b * bpb_ + pos, d, idx, vel});
      pos += d;
    }
  }
  // A cadence replaces the last step with the best candidate within one octave of the note before
  // it: a tonic degree for a full close, a non-tonic chord tone for a half close. Cost is distance
  // from that note plus half the distance from center, in integers. With five degrees, from 4 and
  // center 3, candidate 5 costs 1 + 1 = 2 and beats 0 at 4 + 1 = 5. Ties keep the lowest; with no
  // candidate the note stays.
  if (end_kind != 0 && !m.empty()) {
    MelNote& last = m.back();
    int from = m.size() > 1 ? m[m.size() - 2].idx : last.idx;
    int best = last.idx;
    int best_dist = 1 << 20;
    for (int cand = from - N(); cand <= from + N(); ++cand) {
      bool ok = end_kind == 2 ? Mod(cand, N()) == 0
                              : InChord(cand, chords[bars - 1]) && Mod(cand, N()) != 0;
      int dist = std::abs(cand - from) + std::abs(cand - center) / 2;
      if (ok && dist < best_dist) {
        best = cand;
        best_dist = dist;
      }
    }
    last.idx = best;
    idx = best;
  }
  return m;
}

void Composer::BuildTheme(std::span<const Chord> chords, int center, int density, int index) {
  Theme& t = themes_[index];
  // Starts within one step of the centre, snapped to the first chord. Each part of a theme keeps
  // beats from zero; SectionMelody places them in the section.
  int idx = Snap(center + rng_.Below(3) - 1, chords[0], 0);
  t.head = Bars(2, chords.subspan(0, 2), idx, center, density, 0);
  // Both closes restart from the head's last step, since in a section they follow the repeated
  // head; the two alternatives then differ only in their random draws.
  int after_head = idx;
  // A sequence shifts the opening bar by 1, -1 or 2 steps, with 1 listed twice so it is drawn half
  // the time.
  if (rng_.Chance(0.6f)) {
    // A sequence: the opening bar again a step or two away, then a half close.
    int shift = std::array<int, 4>{1, -1, 2, 1}[rng_.Below(4)];
    for (const MelNote& n : t.head) {
      // Head notes start at beat 0, so this copies only its first bar; only the copied downbeat is
      // re-snapped, to the answer's first chord, chords[2].
      if (n.beat >= bpb_) break;
      MelNote moved = n;
      moved.idx = n.beat == 0.0 ? Snap(n.idx + shift, chords[2], shift) : n.idx + shift;
      t.answer.push_back(moved);
      idx = moved.idx;
    }
    // A fresh half-cadence bar over chords[3], moved up one bar so the answer spans two bars like
    // the other branch.
    Melody rest = Bars(1, chords.subspan(3, 1), idx, center, density, 1);
    for (MelNote& n : rest) n.beat += bpb_;
    t.answer.insert(t.answer.end(), rest.begin(), rest.end());
  } else {
    t.answer = Bars(2, chords.subspan(2, 2), idx, center, density, 1);
  }
  idx = after_head;
  t.close = Bars(2, chords.subspan(6, 2), idx, center, density, 2);
  idx = after_head;
  t.close_alt = Bars(2, chords.subspan(6, 2), idx, center, density, 2);
}

// Bars 0 to 3 and 4 to 5 repeat the progression; bar 6 takes p[3] unless it equals the tonic, when
// p[2] is used instead. Example {i, VI, VII, i} gives i, VI, VII, i, i, VI, VII, i.
std::array<Chord, 8> Composer::SectionChords(const Progression& p) const {
  // The second half turns toward the tonic so that every section closes.
  const Chord& turn = SameChord(p[3], h_.tonic) ? p[2] : p[3];
  return {p[0], p[1], p[2], p[3], p[0], p[1], turn, h_.tonic};
}

// Lays the current theme (theme_, set by Run before each call) into bars 0-1 head, 2-3 answer, 4-5
// head again and 6-7 close, shifting beats by bar * bpb_.
Melody Composer::SectionMelody(SectionKind kind) const {
  const Theme& t = themes_[theme_];
  Melody m;
  auto put = [&m, this](const Melody& part, int bar) {
    for (MelNote n : part) {
      n.beat += bar * bpb_;
      m.push_back(n);
    }
  };
  bool variant = kind == SectionKind::kAVariant || kind == SectionKind::kBVariant;
  put(t.head, 0);
  put(t.answer, 2);
  Melody head2 = t.head;
  // Picks the middle inner note: six head notes give k = 1 + 4 / 2 = 3. It moves one step, up for
  // odd k and down for even, only when its onset is not a whole multiple of two beats, and is not
  // re-snapped to the chord.
  if (variant && head2.size() > 2) {
    // Vary one inner, weak-beat note so the repeat is not a copy.
    size_t k = 1 + (head2.size() - 2) / 2;
    if (std::fmod(head2[k].beat, 2.0) != 0.0) head2[k].idx += (k % 2) ? 1 : -1;
  }
  put(head2, 4);
  put(variant ? t.close_alt : t.close, 6);
  return m;
}

// Finds the first pitch at or above low whose class is the chord's root, then collects count chord
// tones upward across octaves. With tonic 50, chord {5, 9, 0} and low 50, four tones are 55, 59,
// 62, 67. Needs a non-empty chord.
std::vector<int> Composer::RootPosition(const Chord& c, int low, int count) const {
  std::vector<int> out;
  int root = low;
  while (Mod(root - s_.tonic, 12) != Mod(c[0], 12)) ++root;
  for (int p = root; static_cast<int>(out.size()) < count; ++p) {
    if (IsChordTone(p, c)) out.push_back(p);
  }
  return out;
}

// All chord tones in [low, high], inclusive. The callers pass 13-semitone ranges, which hold every
// pitch class, so a non-empty chord always yields at least one tone.
std::vector<int> Composer::Window(const Chord& c, int low, int high) const {
  std::vector<int> out;
  for (int p = low; p <= high; ++p) {
    if (IsChordTone(p, c)) out.push_back(p);
  }
  return out;
}

void Composer::AddLead(const Melody& m, double at, bool counter) {
  bool sustained = s_.lead == Voice::kFlute;
  bool graces = s_.lead == Voice::kFlute || s_.lead == Voice::kPluck;
  // A grace of 0.09 seconds expressed in beats, capped at a quarter beat: at 120 bpm it is 0.18
  // beats.
  double grace = std::min(0.25, 0.09 * s_.bpm / 60.0);
  for (size_t k = 0; k < m.size(); ++k) {
    const MelNote& n = m[k];
    double start = at + n.beat;
    double len = n.beats;
    int pitch = LeadPitch(n.idx);
    // The k > 0 and length checks come first, so Chance draws from rng_ only for eligible notes; a
    // grace also shortens the main note by its own length.
    if (graces && k > 0 && n.beats >= 1.0 && rng_.Chance(0.15f)) {
      // An upper-neighbour grace note, as a zither or flute player would add.
      lead_.notes.push_back({start, grace, LeadPitch(n.idx + 1), n.velocity * 0.8f});
      start += grace;
      len -= grace;
    }
    // The flute is slightly detached at 94% of the written length; other voices ring half a beat
    // past the written end.
    double gate = sustained ? len * 0.94 : len + 0.5;
    lead_.notes.push_back({start, gate, pitch, n.velocity});
    if (counter && s_.counter && n.beats >= 1.0) {
      // A consonant note below (a third or fourth), or the octave.
      int below = LeadPitch(n.idx - 2);
      // Two scale steps below come first; in the gong scale each such pair is four or five
      // semitones apart, e.g. degree 2 (4) over degree 0 (0). The counter note keeps the written
      // onset, not the grace-shifted one, and lasts at least 1.5 beats.
      int gap = pitch - below;
      if (gap != 3 && gap != 4 && gap != 5 && gap != 7) below = pitch - 12;
      counter_.notes.push_back(
          {at + n.beat, std::max(n.beats, 1.5), below + 12 * s_.counter_octave, n.velocity * 0.7f});
    }
  }
}

// at is the bar's first beat. Struck textures write one bar of notes here; kNone and the held
// textures write nothing, since AddHeld puts held ones into the pad part.
void Composer::AddTexture(Texture t, const Chord& c, double at, bool last_bar_long) {
  const int low = s_.tonic;
  // Running eighths fill every moment, so they play softer than struck chords.
  const float level =
      (t == Texture::kArpeggio || t == Texture::kHarp || t == Texture::kOstinato) ? 0.65f : 1.0f;
  auto add = [this, level](double b, double len, int p, float v) {
    texture_.notes.push_back({b, len, p, v * level});
  };
  if (last_bar_long) {
    // The closing chord: rolled once and left to ring.
    std::vector<int> p = RootPosition(c, low, 5);
    // Each tone enters 0.08 beats after the one below and lasts two bars, whatever texture t is.
    for (size_t k = 0; k < p.size(); ++k) add(at + 0.08 * k, bpb_ * 2.0, p[k], 0.7f);
    return;
  }
  switch (t) {
    case Texture::kNone:
    case Texture::kPadChords:
    case Texture::kOpenFifths:
      return;
    case Texture::kArpeggio: {
      // Six tones cover index 4, the highest the pattern reaches; eighths 0.5 beats apart, each
      // 1.5 beats long, so they overlap.
      std::vector<int> p = RootPosition(c, low, 6);
      static constexpr int k4[] = {0, 1, 2, 3, 4, 3, 2, 1};
      static constexpr int k3[] = {0, 1, 2, 3, 2, 1};
      std::span<const int> pat = bpb_ == 3 ? std::span<const int>(k3) : std::span<const int>(k4);
      for (size_t k = 0; k < pat.size(); ++k) {
        add(at + 0.5 * k, 1.5, p[pat[k]], k == 0 ? 0.75f : (k % 2 ? 0.5f : 0.6f));
      }
      return;
    }
    case Texture::kHarp: {
      // Starting five semitones below the tonic, eight tones cover index 6, the pattern's top.
      std::vector<int> p = RootPosition(c, low - 5, 8);
      static constexpr int k4[] = {0, 1, 2, 3, 4, 5, 6, 5};
      static constexpr int k3[] = {0, 1, 2, 3, 4, 5};
      std::span<const int> pat = bpb_ == 3 ? std::span<const int>(k3) : std::span<const int>(k4);
      for (size_t k = 0; k < pat.size(); ++k) {
        add(at + 0.5 * k, 2.5, p[pat[k]], k == 0 ? 0.7f : 0.5f + 0.04f * (k % 3));
      }
      return;
    }
    case Texture::kWaltz: {
      std::vector<int> root = RootPosition(c, low, 1);
      // The 13-semitone window holds every chord class; its two lowest tones play on each weak
      // beat, except beat 2 in 4/4, which plays the pitch seven semitones above the root.
      std::vector<int> upper = Window(c, low + 7, low + 19);
      add(at, 2.5, root[0], 0.7f);
      for (int beat = 1; beat < bpb_; ++beat) {
        if (bpb_ == 4 && beat == 2) {
          add(at + beat, 1.5, root[0] + 7, 0.55f);
          continue;
        }
        for (size_t k = 0; k < 2 && k < upper.size(); ++k) add(at + beat, 0.9, upper[k], 0.45f);
      }
      return;
    }
    case Texture::kStrum: {
      std::vector<int> p = RootPosition(c, low, 5);
      // Five tones rolled 0.06 beats apart, velocity 0.6 down to 0.48; in 4/4 the upper three are
      // struck again on beat 2.
      for (size_t k = 0; k < p.size(); ++k) add(at + 0.06 * k, bpb_, p[k], 0.6f - 0.03f * k);
      if (bpb_ == 4) {
        for (size_t k = 2; k < p.size(); ++k) add(at + 2 + 0.05 * (k - 2), 2.0, p[k], 0.4f);
      }
      return;
    }
    case Texture::kOstinato: {
      // ostinato_ holds one entry per eighth, chosen once in Run, so every bar repeats the same
      // figure over its own chord; its indices 0 to 3 address these four tones.
      std::vector<int> p = RootPosition(c, low + 5, 4);
      for (size_t k = 0; k < ostinato_.size(); ++k) {
        if (ostinato_[k] < 0) continue;
        add(at + 0.5 * k, 0.75, p[ostinato_[k]], k == 0 ? 0.75f : (k % 2 ? 0.45f : 0.6f));
      }
      return;
    }
  }
}

// Held layers (pad chords, open fifths): one note per run of equal chords.
void Composer::AddHeld(Texture t, std::span<const Chord> chords, double at) {
  // Each run of consecutive equal chords becomes one note set lasting the run plus 0.05 beats, so
  // runs overlap slightly: chords I, I, V in 4/4 give a set from beat 0 for 8.05 beats, then one
  // from beat 8. Other textures leave p empty and add nothing.
  size_t b = 0;
  while (b < chords.size()) {
    size_t e = b + 1;
    while (e < chords.size() && SameChord(chords[e], chords[b])) ++e;
    double start = at + b * bpb_;
    double len = (e - b) * bpb_ + 0.05;
    std::vector<int> p;
    if (t == Texture::kPadChords) {
      p = Window(chords[b], s_.tonic + 3, s_.tonic + 15);
    } else if (t == Texture::kOpenFifths) {
      // root is the first chord-root pitch at or above three semitones under the tonic.
      int root = RootPosition(chords[b], s_.tonic - 3, 1)[0];
      p = {root, root + 7, root + 12};
    }
    for (int pitch : p) pad_.notes.push_back({start, len, pitch, 0.6f});
    b = e;
  }
}

void Composer::AddHeldLayers(Texture tex, std::span<const Chord> chords, double at) {
  // The style's pad is always tried, and kNone adds nothing; the section texture is added only
  // when it is itself held and differs, so one layer is not doubled.
  AddHeld(s_.pad, chords, at);
  // A held accompaniment lives in the pad part too.
  if ((tex == Texture::kPadChords || tex == Texture::kOpenFifths) && tex != s_.pad) {
    AddHeld(tex, chords, at);
  }
}

void Composer::AddBass(const Chord& c, double at) {
  // The first root pitch at or above tonic - 12, so it lies in the octave below the tonic; note
  // lengths fall just short of their beats, leaving small gaps.
  int root = RootPosition(c, s_.tonic - 12, 1)[0];
  auto add = [this](double b, double len, int p, float v) {
    bass_.notes.push_back({b, len, p, v});
  };
  switch (s_.bass) {
    case BassLine::kNone:
      return;
    case BassLine::kRoot:
      add(at, bpb_ * 0.95, root, 0.7f);
      return;
    case BassLine::kRootFifth:
      if (bpb_ == 4) {
        add(at, 1.9, root, 0.7f);
        add(at + 2, 1.9, root + 7, 0.55f);
      } else {
        add(at, 2.0, root, 0.7f);
        add(at + 2, 0.9, root + 7, 0.5f);
      }
      return;
    case BassLine::kPulse:
      if (bpb_ == 4) {
        add(at, 1.4, root, 0.75f);
        add(at + 1.5, 0.45, root, 0.45f);
        add(at + 2, 1.4, root + 7, 0.6f);
        add(at + 3.5, 0.45, root + 12, 0.4f);
      } else {
        add(at, 1.4, root, 0.75f);
        add(at + 2, 0.9, root + 7, 0.55f);
      }
      return;
  }
}

// Shaker eighths always play; light bars and kShaker stop there. Woodblock falls on beats 1 and 3
// in 4/4, beat 1 in 3/4.
void Composer::AddBeat(double at, bool light) {
  if (s_.beat == Beat::kNone) return;
  for (int k = 0; k < bpb_ * 2; ++k) {
    float v = k == 0 ? 0.55f : (k % 2 ? 0.25f : 0.4f);
    shaker_.notes.push_back({at + 0.5 * k, 0.1, 96, v});
  }
  if (light || s_.beat == Beat::kShaker) return;
  // Woodblock on the off beats; a soft drum on the downbeat.
  for (int beat = 1; beat < bpb_; beat += 2) wood_.notes.push_back({at + beat, 0.1, 81, 0.35f});
  if (s_.beat == Beat::kFull) {
    drum_.notes.push_back({at, 0.5, 37, 0.8f});
    if (bpb_ == 4) drum_.notes.push_back({at + 2.5, 0.5, 37, 0.45f});
  }
}

// Each Part is voice, gain, reverb send, onset jitter in milliseconds and notes; the flute lead
// gets no jitter.
Score Composer::Run() {
  // Balance by role (the voices themselves are levelled): the melody in
  // front, accompaniment a step back, held and low parts further.
  lead_ = {s_.lead, 1.0f, 0.45f, s_.lead == Voice::kFlute ? 0.0 : 6.0, {}};
  counter_ = {s_.counter.value_or(Voice::kBell), 0.45f, 0.6f, 4.0, {}};
  texture_ = {s_.texture_voice, 0.28f, 0.45f, 5.0, {}};
  pad_ = {Voice::kPad, 0.3f, 0.6f, 0.0, {}};
  bass_ = {Voice::kBass, 0.35f, 0.12f, 3.0, {}};
  shaker_ = {Voice::kShaker, 0.25f, 0.2f, 4.0, {}};
  wood_ = {Voice::kWoodblock, 0.25f, 0.25f, 3.0, {}};
  drum_ = {Voice::kDrum, 0.4f, 0.15f, 2.0, {}};

  // The draw order fixes the piece: progressions, both themes, B's density, the ostinato, then the
  // lead's graces section by section.
  const Progression& pa = h_.a[rng_.Below(static_cast<int>(h_.a.size()))];
  const Progression& pb = h_.b[rng_.Below(static_cast<int>(h_.b.size()))];
  std::array<Chord, 8> ca = SectionChords(pa);
  std::array<Chord, 8> cb = SectionChords(pb);
  // With five degrees the centre is step 3 (5 / 2 + 1), and theme B sits two steps higher at 5.
  int center = N() / 2 + 1;
  BuildTheme(ca, center, s_.density, 0);
  // The contrast sits higher, and moves at a neighbouring pace.
  int b_density = s_.density == 1 ? (rng_.Chance(0.5f) ? 0 : 2) : 1;
  // A flowing style gives B sparse or busy at even odds; a sparse or busy style gives B flowing.
  BuildTheme(cb, center + 2, b_density, 1);
  // One entry per eighth: a chord-tone index 0 to 3, or -1 for a rest with probability 0.4; the
  // first eighth always sounds and skips the Chance draw.
  for (int k = 0; k < bpb_ * 2; ++k)
    ostinato_.push_back(k == 0 || rng_.Chance(0.6f) ? rng_.Below(4) : -1);

  // The longest form that ends in time.
  const double bar_s = bpb_ * 60.0 / s_.bpm;
  // Bars shorter than 2.2 seconds get a four-bar intro.
  const int intro_bars = bar_s < 2.2 ? 4 : 2;
  const int outro_bars = 2;
  const double tail_s = 3.5;
  using K = SectionKind;
  const std::vector<std::vector<K>> forms = {
      {K::kA, K::kAVariant, K::kB, K::kBVariant, K::kAVariant, K::kAFinal},
      {K::kA, K::kB, K::kAVariant, K::kBVariant, K::kAFinal},
      {K::kA, K::kAVariant, K::kB, K::kAFinal},
      {K::kA, K::kB, K::kAFinal},
      {K::kA, K::kAFinal}};
  std::vector<K> form = forms.back();
  for (const auto& f : forms) {
    // Takes the first, longest, form whose intro, sections, outro and tail fit in 110 seconds. At
    // 80 bpm in 4/4 a bar is 3 s: four sections need (2 + 32 + 2) * 3 + 3.5 = 111.5 s, too long,
    // so three (87.5 s) are used. If none fit, the two-section form stays.
    if ((intro_bars + 8 * f.size() + outro_bars) * bar_s + tail_s <= 110.0) {
      form = f;
      break;
    }
  }

  double at = 0.0;
  // If no section leaves a note, the final note falls back to the melody's tonic one octave up.
  int last_idx = N();
  for (int b = 0; b < intro_bars; ++b) {
    // The intro cycles the statement progression's four chords.
    AddTexture(s_.texture, pa[b % 4], at + b * bpb_, false);
    AddBass(pa[b % 4], at + b * bpb_);
  }
  std::vector<Chord> intro_chords;
  for (int b = 0; b < intro_bars; ++b) intro_chords.push_back(pa[b % 4]);
  AddHeldLayers(s_.texture, intro_chords, at);
  at += intro_bars * bpb_;

  // Each section sets theme_ before SectionMelody reads it; texture, bass and beat go bar by bar,
  // while held layers span all eight chords.
  for (K kind : form) {
    bool is_b = kind == K::kB || kind == K::kBVariant;
    theme_ = is_b ? 1 : 0;
    const std::array<Chord, 8>& chords = is_b ? cb : ca;
    bool counter = kind == K::kAVariant || kind == K::kBVariant || kind == K::kAFinal;
    Melody melody = SectionMelody(kind);
    AddLead(melody, at, counter);
    if (!melody.empty()) last_idx = melody.back().idx;
    Texture tex = is_b ? s_.b_texture : s_.texture;
    for (int b = 0; b < 8; ++b) {
      AddTexture(tex, chords[b], at + b * bpb_, false);
      AddBass(chords[b], at + b * bpb_);
      // Only plain B sections play the light beat.
      AddBeat(at + b * bpb_, is_b && kind == K::kB);
    }
    AddHeldLayers(tex, chords, at);
    at += 8 * bpb_;
  }

  // Final cadence: one bar on the tonic, then the tonic chord rolled and left to ring.
  AddTexture(s_.texture, h_.tonic, at, false);
  AddBass(h_.tonic, at);
  // The rolled closing chord starts one bar in and rings two bars, into the tail.
  AddTexture(s_.texture, h_.tonic, at + bpb_, true);
  // The held bass root and the final lead note both start on the second outro bar and last a bar
  // and a half.
  if (s_.bass != BassLine::kNone) {
    bass_.notes.push_back(
        {at + bpb_, bpb_ * 1.5, RootPosition(h_.tonic, s_.tonic - 12, 1)[0], 0.6f});
  }
  std::vector<Chord> outro(outro_bars, h_.tonic);
  AddHeldLayers(s_.texture, outro, at);
  if (s_.beat == Beat::kFull) drum_.notes.push_back({at + bpb_, 0.5, 37, 0.6f});
  lead_.notes.push_back({at + bpb_, bpb_ * 1.5, LeadPitch(last_idx), 0.6f});
  at += outro_bars * bpb_;

  Score score;
  score.bpm = s_.bpm;
  // length_beats counts both outro bars; notes ringing past it sound into the tail.
  score.length_beats = at;
  score.tail_seconds = tail_s;
  score.wet = s_.wet;
  // Non-empty parts are moved into the score in this fixed order, which also fixes which of
  // RenderScore's jitter draws falls on each note.
  for (Part* p : {&pad_, &bass_, &texture_, &lead_, &counter_, &shaker_, &wood_, &drum_}) {
    if (!p->notes.empty()) score.parts.push_back(std::move(*p));
  }
  return score;
}

}  // namespace

// A fresh Composer per call, so no state carries over between pieces.
Score Compose(const TrackStyle& style) {
  return Composer(style).Run();
}

}  // namespace assetgen::synth
