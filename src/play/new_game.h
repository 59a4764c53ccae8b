// A new game: the reset of the state of play and, unless only the reset is
// asked for, the deal of the next board.
#pragma once

#include <array>

#include "play/scoring.h"

struct Game;

// Resets the state of play. With ResetStartButtons at 1 it stops there (the
// flag is cleared and Start shows again); otherwise it deals: the layout by
// the random-layout mode, the tile set and background cycled or drawn, the
// faces given and shuffled, the layout built (its tiles stay hidden).
void NewGame(Game& g);

// The layout of the next deal by random-layout mode: 0 keeps `cur_layout`,
// 1 any layout, 2..5 one of layout class 1..4, 6 a layout of a group marked
// with 1 in `group_choice` (group 0 when none is marked).
int PickDealLayout(int mode, int cur_layout, const std::array<int, 10>& group_choice,
                   const DrawBetween& draw);
// The value a cycle holds after loading `value`: the next one, 1 after `last`.
int AdvanceCycle(int value, int last);
