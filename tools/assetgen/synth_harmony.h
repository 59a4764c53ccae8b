// The modes the music is written in, and for each the chords that sit well
// under its melodies: four-bar progressions for a statement and for a contrast.
#pragma once

#include <array>
#include <vector>

namespace assetgen::synth {

// Pentatonic modes: the Chinese gong, zhi and yu, and common Japanese ones.
enum class Mode { kGong, kZhi, kYu, kKumoi, kHirajoshi, kIn, kRyukyu };

using Chord = std::vector<int>;  // semitones above the tonic, root first
using Progression = std::array<Chord, 4>;

struct Harmony {
  std::vector<int> scale;      // semitones above the tonic
  Chord tonic;                 // the chord every section closes on
  std::vector<Progression> a;  // statement progressions
  std::vector<Progression> b;  // contrasting progressions
};

Harmony HarmonyOf(Mode mode);

}  // namespace assetgen::synth
