// The Finesse Pair and Peek aids. Each is armed by its button and then takes
// the next tile press, free or blocked: Pair lights every tile of that tile's
// face, Peek shows its face enlarged in the peek window. The use is counted
// at the tile press. (PairAction and PeekAction are declared in play/aids.h.)
#pragma once

struct Game;

// PairHintFace while Pair waits for its tile: outside every face.
inline constexpr int kPairArmed = 32000;

// The releases of the Pair and Peek buttons.
void ArmPair(Game& g);
void ArmPeek(Game& g);
// A click on the peek window or its tile closes it.
void frmMain_picPeek_Click(Game& g);
void frmMain_imgPeekTile_Click(Game& g);
// The Pair and Peek buttons and the peek window.
void WirePairPeekEvents(Game& g);
