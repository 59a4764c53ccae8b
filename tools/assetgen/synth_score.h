// A score is parts of notes on a beat grid; rendering mixes the parts
// through one room into a mono buffer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "synth.h"
#include "synth_voices.h"

namespace assetgen::synth {

struct Note {
  double beat;   // onset, in beats from the start
  double beats;  // length (the gate), in beats
  int pitch;     // MIDI note number
  float velocity;
};

struct Part {
  Voice voice;
  float gain;         // dry level
  float reverb_send;  // level into the room
  double jitter_ms;   // random onset spread, so that repeated figures breathe
  std::vector<Note> notes;
};

struct Score {
  double bpm = 80.0;
  double length_beats = 0.0;  // the written music; the room rings on after it
  double tail_seconds = 3.0;  // ring-out after the last beat, faded to silence
  float room = 0.86f;         // reverb feedback: about a two-second hall
  float damp = 0.35f;
  float wet = 0.3f;
  std::vector<Part> parts;
};

// Working memory for rendering, kept by a worker from one piece to the next:
// faulting in fresh pages for minutes of audio costs more than the synthesis.
struct RenderScratch {
  Buffer mix, send, part;
};

// Renders at sample_rate and normalises to target_rms_db, never letting the
// peak pass peak_ceiling_db. The result, in scratch.mix, starts and ends at
// exactly zero.
std::span<const float> RenderScore(const Score& score, float sample_rate, float target_rms_db,
                                   float peak_ceiling_db, uint64_t seed, RenderScratch& scratch);

double ScoreSeconds(const Score& score);

}  // namespace assetgen::synth
