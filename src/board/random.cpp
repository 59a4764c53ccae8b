#include "board/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/game.h"

void SeedRandom(Game& g) {
  g.board.Rng.Reseed(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int RandomBetween(Game& g, int lo, int hi) {
  if (hi < lo) return lo;
  // In 64 bits: the span of the whole int range does not fit in an int.
  const std::int64_t span = std::int64_t{hi} - lo + 1;
  const auto offset = static_cast<std::int64_t>(std::floor(g.board.Rng.Next() * double(span)));
  return static_cast<int>(lo + std::min(offset, span - 1));
}

void FixRandomSeed(Game& g, std::uint64_t seed) {
  g.board.Rng.FixSeed(seed);
}
