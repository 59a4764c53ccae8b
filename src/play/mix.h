// The Mix aid: the faces of the tiles on the board dealt anew, every tile
// keeping its place. Every game type has it, twice a game.
#pragma once

struct Game;

// Takes a Mix use, moves the faces at random between the tiles on the board
// and opens the no-moves or game-over box when no free pair comes out of it.
// Does nothing with no use left, or with fewer than two tiles on the board.
void MixTiles(Game& g);
// The Mix buttons of the three game panels.
void WireMixButtons(Game& g);
