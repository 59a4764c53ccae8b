// The one random generator of the game (uniform numbers in [0, 1)).
#pragma once

struct Game;

// Mixes the clock (and a counter, so two reseeds in one clock tick differ) into the generator.
void SeedRandom(Game& g);
// A whole number from lo to hi inclusive; lo when hi is below lo.
int RandomBetween(Game& g, int lo, int hi);
