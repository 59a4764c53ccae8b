// State owned by play: the game in progress, selection, aids, the Agility clock.
#pragma once

struct PlayState {
  int GameInProgress = 0;
  int AgilityClock = 0;  // ticks of 100 ms left
};
