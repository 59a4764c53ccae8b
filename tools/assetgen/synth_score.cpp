/*
 * Renders a Score to a mono buffer in the caller's scratch. Each part is drawn note by note into
 * scratch.part, then added to the dry mix at its gain and to the reverb send at its send level.
 * The room's output joins the mix at score.wet, and the mix is cleared of DC, levelled and faded.
 * The returned span points into scratch.mix and stays valid until the scratch is reused.
 */
#include "synth_score.h"

#include <algorithm>
#include <cmath>

namespace assetgen::synth {

double ScoreSeconds(const Score& score) {
  return score.length_beats * 60.0 / score.bpm + score.tail_seconds;
}

std::span<const float> RenderScore(const Score& score, float sample_rate, float target_rms_db,
                                   float peak_ceiling_db, uint64_t seed, RenderScratch& scratch) {
  const double seconds_per_beat = 60.0 / score.bpm;
  // Includes the tail: 144 beats at 80 bpm plus 3.5 s gives 111.5 s of samples.
  const size_t total = static_cast<size_t>(ScoreSeconds(score) * sample_rate);
  Buffer& dry = scratch.mix;
  Buffer& send = scratch.send;
  Buffer& part_buf = scratch.part;
  for (Buffer* b : {&dry, &send, &part_buf}) b->assign(total, 0.0f);
  Rng rng(seed);
  uint64_t note_seed = seed * 1000003ull;
  for (const Part& part : score.parts) {
    std::fill(part_buf.begin(), part_buf.end(), 0.0f);
    for (const Note& n : part.notes) {
      double onset = n.beat * seconds_per_beat + rng.Bipolar() * part.jitter_ms * 0.001;
      size_t at = static_cast<size_t>(std::max(0.0, onset) * sample_rate);
      if (at >= total) continue;
      NoteEvent e{MidiToHz(n.pitch), n.beats * seconds_per_beat,
                  n.velocity * (1.0f + 0.06f * rng.Bipolar()), ++note_seed};
      RenderVoice(part.voice, e, sample_rate, std::span<float>(part_buf).subspan(at));
    }
    for (size_t i = 0; i < total; ++i) {
      dry[i] += part.gain * part_buf[i];
      send[i] += part.reverb_send * part_buf[i];
    }
  }
  Reverb room(sample_rate, score.room, score.damp);
  for (size_t i = 0; i < total; ++i) dry[i] += score.wet * room.Process(send[i]);

  RemoveDc(dry, sample_rate);
  float rms = Rms(dry);
  float peak = Peak(dry);
  if (rms > 0.0f && peak > 0.0f) {
    // The smaller gain wins, so the level reaches target_rms_db unless that would lift the peak
    // over the ceiling.
    float gain = std::min(DbToGain(target_rms_db) / rms, DbToGain(peak_ceiling_db) / peak);
    ApplyGain(dry, gain);
  }
  FadeIn(dry, static_cast<size_t>(0.02 * sample_rate));
  // The ring-out fades away so the track ends in silence, not on a cut.
  FadeOut(dry, static_cast<size_t>(score.tail_seconds * sample_rate));
  return dry;
}

}  // namespace assetgen::synth
