#include "core/random_generator.h"

#include <chrono>
#include <random>

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

std::uint64_t TrueRandom() {
  try {
    std::random_device rd;
    return (std::uint64_t{rd()} << 32) ^ rd();
  } catch (...) {
    // No entropy source: the clock alone still varies from run to run.
    return 0;
  }
}

std::uint64_t HighResolutionNow() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

void RandomGenerator::SeedFrom(std::uint64_t value) {
  // Fold the new value into the current state so no earlier entropy is lost.
  std::uint64_t x = value ^ (seeded_ ? NextBits() : 0);
  for (auto& word : s_) word ^= SplitMix(x);
  // xoshiro must never sit at the all-zero state.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
  seeded_ = true;
}

void RandomGenerator::Reseed(std::uint64_t clock) {
  ++reseeds_;
  if (fixed_) {
    SeedFrom(reseeds_);
    return;
  }
  if (!seeded_) SeedFrom(TrueRandom() ^ Rotl(HighResolutionNow(), 17));
  SeedFrom(clock ^ Rotl(reseeds_, 32));
}

void RandomGenerator::FixSeed(std::uint64_t seed) {
  s_[0] = s_[1] = s_[2] = s_[3] = 0;
  seeded_ = false;
  reseeds_ = 0;
  fixed_ = true;
  SeedFrom(seed);
}

std::uint64_t RandomGenerator::NextBits() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

double RandomGenerator::Next() {
  if (!seeded_) Reseed(HighResolutionNow());
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}
