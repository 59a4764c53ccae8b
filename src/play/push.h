// Push, the Wisdom aid that turns one tile into the next letter of the
// alphabet, twice per game.
#pragma once

struct Game;

// The release of Push: waits for a tile with every button greyed.
void ArmPush(Game& g);
void WirePushButton(Game& g);
