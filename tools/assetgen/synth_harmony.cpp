/*
 * Maps each mode to its scale, closing chord and sets of four-chord progressions for the statement
 * and the contrast. Chords are semitones above the tonic with the root first, so some wrap to 0,
 * as IV {5, 9, 0}; the composer compares them mod 12. Gong and ryukyu share the major sets and yu
 * the minor ones; the other modes list their own chords.
 */
#include "synth_harmony.h"

namespace assetgen::synth {

Harmony HarmonyOf(Mode mode) {
  const Chord I{0, 4, 7}, ii{2, 5, 9}, iii{4, 7, 11}, IV{5, 9, 0}, V{7, 11, 2}, vi{9, 0, 4};
  const Chord i{0, 3, 7}, III{3, 7, 10}, iv{5, 8, 0}, v{7, 10, 2}, VI{8, 0, 3}, VII{10, 2, 5};
  // i5 and v5 are two-note chords of root and fifth with no third; Isus2 and Vsus replace the
  // third with another scale tone.
  const Chord i5{0, 7}, v5{7, 2}, bII{1, 5, 8}, Isus2{0, 7, 2}, Vsus{7, 0, 2};
  Harmony major{{},
                I,
                {{I, vi, IV, V}, {I, IV, I, V}, {I, V, vi, IV}, {I, iii, IV, V}},
                {{IV, V, iii, vi}, {vi, IV, I, V}, {IV, I, ii, V}, {vi, iii, IV, V}}};
  Harmony minor{{},
                i,
                {{i, VI, VII, i}, {i, VII, VI, VII}, {i, iv, VII, III}, {i, III, iv, v}},
                {{VI, VII, i, i}, {iv, VII, III, VI}, {III, VII, iv, v}, {VI, III, VII, v}}};
  switch (mode) {
    case Mode::kGong:
      major.scale = {0, 2, 4, 7, 9};
      return major;
    case Mode::kRyukyu:
      major.scale = {0, 4, 5, 7, 11};
      return major;
    case Mode::kZhi:
      // No third in the scale: suspended and in-scale chords keep the colour.
      return {{0, 2, 5, 7, 9},
              Isus2,
              {{Isus2, IV, ii, Vsus}, {Isus2, IV, Isus2, Vsus}, {ii, IV, Isus2, Vsus}},
              {{IV, Vsus, ii, Isus2}, {ii, Vsus, IV, Vsus}, {IV, ii, Vsus, Vsus}}};
    case Mode::kYu:
      minor.scale = {0, 3, 5, 7, 10};
      return minor;
    case Mode::kKumoi:
      return {{0, 2, 3, 7, 9},
              i,
              {{i, IV, VII, i}, {i, i, IV, IV}, {i, VII, IV, i}},
              {{IV, VII, i, v}, {VII, IV, i, i}, {IV, IV, VII, VII}}};
    case Mode::kHirajoshi:
      return {{0, 2, 3, 7, 8},
              i5,
              {{i5, i5, VI, VI}, {i5, VI, v5, i5}, {i5, VI, i5, v5}},
              {{VI, v5, i5, i5}, {III, VI, v5, i5}}};
    case Mode::kIn:
      return {{0, 1, 5, 7, 8},
              i5,
              {{i5, bII, i5, i5}, {i5, iv, bII, i5}},
              {{iv, bII, i5, i5}, {VI, iv, bII, i5}}};
  }
  return major;
}

}  // namespace assetgen::synth
