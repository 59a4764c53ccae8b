// The 36 board backgrounds: calm, even patterns (so that any 720 x 120 strip
// of one looks like the whole), dark or mid-toned so the tiles stand out.
#pragma once

#include <array>
#include <string>

#include "paint.h"

namespace art {

inline constexpr int kBoardW = 752, kBoardH = 482;

enum class Pattern {
  kFelt,
  kScales,
  kClouds,
  kLattice,
  kRipples,
  kBokeh,
  kStripes,
  kHoney,
  kStars,
  kSilk,
  kChecks,
  kDots
};

struct BackgroundStyle {
  std::string name;
  Pattern pattern;
  Argb base, deep, accent;  // centre colour, edge colour, pattern colour
};

// Background b at index b - 1 (picture file b).
const std::array<BackgroundStyle, 36>& BackgroundStyles();

Surface DrawBackground(const BackgroundStyle& style, int number);
// The 60 x 60 thumbnail of a background (its middle square, shrunk).
Surface BackgroundThumb(const Surface& background);

}  // namespace art
