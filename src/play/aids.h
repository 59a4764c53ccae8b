// The aids that take over the next tile press once armed.
#pragma once

struct Game;

// The press on `tile` while Pair is armed: lights every tile of its face.
void PairAction(Game& g, int tile);
// The press on `tile` while Peek is armed: shows its face in the Peek window.
void PeekAction(Game& g, int tile);
// The press on `tile` while Push is armed: turns it into the next letter.
void PushAction(Game& g, int tile);
