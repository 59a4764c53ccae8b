// The game's one pseudo-random generator: xoshiro256** with reseeds that mix
// new entropy into the running state rather than replacing it, so that two
// reseeds within one clock tick still lead to different sequences.
#pragma once

#include <cstdint>

class RandomGenerator {
 public:
  // Mixes `clock` and a reseed counter into the state. The first seeding also
  // takes a true random source and the high-resolution clock. With a fixed
  // seed the clock is left out, so a test sees the same numbers every run.
  void Reseed(std::uint64_t clock);
  // From now on the generator is deterministic: the state starts from `seed`
  // and later reseeds mix in only their counter.
  void FixSeed(std::uint64_t seed);
  bool Fixed() const { return fixed_; }
  // Uniform in [0, 1), 53 bits.
  double Next();

 private:
  void SeedFrom(std::uint64_t value);
  std::uint64_t NextBits();

  std::uint64_t s_[4] = {0, 0, 0, 0};
  std::uint64_t reseeds_ = 0;
  bool seeded_ = false;
  bool fixed_ = false;
};
