// The one random generator of the game (uniform numbers in [0, 1)).
#pragma once

#include <cstdint>

struct Game;

// Mixes the clock (and a counter, so two reseeds in one clock tick differ) into the generator.
void SeedRandom(Game& g);
// A whole number from lo to hi inclusive; lo when hi is below lo.
int RandomBetween(Game& g, int lo, int hi);
// Tests: the same numbers on every run from here on (reseeds no longer read the clock).
void FixRandomSeed(Game& g, std::uint64_t seed);
