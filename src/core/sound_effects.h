// The ten short sound effects of game events and screen choices.
#pragma once

#include <string_view>

struct Game;

// Starts the effect of an event word ("MIX", "PAIR", "PAUSE", "PEEK", "OPTION",
// "PUSH", "RANK", "TIC", "UNDO", "UNPAUSE", any case) and returns at once. Silent
// when the effects are switched off, for any other word, and when the file is
// missing or cannot be played.
void PlaySoundEffect(Game& g, std::string_view name);
