// The instruments: each renders one note into a buffer, adding to what is there.
#pragma once

#include <cstdint>
#include <span>

namespace assetgen::synth {

enum class Voice {
  kPluck,      // plucked string (Karplus-Strong), zither-like
  kMusicBox,   // steel comb: pure tone with a bright metallic ping
  kBell,       // glockenspiel-like bar with inharmonic partials
  kSoftBell,   // FM electric-piano bell, round and warm
  kPad,        // detuned saws through a soft lowpass, slow swell
  kFlute,      // breathy sine-rich tone with delayed vibrato
  kMallet,     // wooden bar (marimba-like)
  kBass,       // soft round bass
  kBrass,      // filtered saw with an opening filter, for fanfares
  kShaker,     // short band-passed noise
  kWoodblock,  // short knock
  kDrum,       // soft frame drum with a falling pitch
};

struct NoteEvent {
  double freq = 440.0;  // Hz
  double gate = 0.5;    // seconds the note is held; ringing voices are damped after it
  float velocity = 0.8f;
  uint64_t seed = 1;  // noise and phases of this note
};

// Adds the note into out, whose first sample is the note's onset. The note
// is cut at the end of out; voices end on their own release, never abruptly.
void RenderVoice(Voice voice, const NoteEvent& note, float sample_rate, std::span<float> out);

}  // namespace assetgen::synth
