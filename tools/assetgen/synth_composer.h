// A small rule-based composer: from a style (mode, tempo, instruments,
// accompaniment) and a seed it writes a whole piece with an intro, themed
// eight-bar sections (statement, answer, return) and a final cadence.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "synth_harmony.h"
#include "synth_score.h"
#include "synth_voices.h"

namespace assetgen::synth {

enum class Texture {
  kNone,
  kArpeggio,    // up-and-down broken chord in eighths
  kHarp,        // rolling two-octave eighths
  kWaltz,       // low root, then two chord tones
  kPadChords,   // held chords, voice-led
  kOpenFifths,  // held root, fifth and octave
  kStrum,       // rolled chord on the strong beats
  kOstinato,    // a fixed one-bar rhythm over the chord tones
};

enum class BassLine { kNone, kRoot, kRootFifth, kPulse };
enum class Beat { kNone, kShaker, kLight, kFull };

struct TrackStyle {
  std::string title;
  std::string mood;
  uint64_t seed = 1;
  int tonic = 50;  // MIDI pitch of the tonic in the accompaniment octave (48..59)
  Mode mode = Mode::kGong;
  double bpm = 80.0;
  int beats_per_bar = 4;  // 3 or 4
  Voice lead = Voice::kPluck;
  int lead_octave = 1;  // the melody's tonic sits this many octaves above `tonic`
  int density = 1;      // 0 sparse, 1 flowing, 2 busy
  Texture texture = Texture::kArpeggio;
  Texture b_texture = Texture::kArpeggio;  // the contrasting section's accompaniment
  Voice texture_voice = Voice::kPluck;
  Texture pad = Texture::kNone;  // kPadChords or kOpenFifths under everything
  BassLine bass = BassLine::kRoot;
  Beat beat = Beat::kNone;
  std::optional<Voice> counter = std::nullopt;  // a second voice on the melody's long notes
  int counter_octave = 0;
  float wet = 0.3f;
};

// The longest form that keeps the piece between about one and two minutes.
Score Compose(const TrackStyle& style);

}  // namespace assetgen::synth
