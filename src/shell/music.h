// The music: fifteen tracks played in turn while the music setting is on.
#pragma once

#include <filesystem>

struct Game;

void StartMusic(Game& g);
void StopMusic(Game& g);
// Stops the music for good, on the way out of the program.
void HaltMusic(Game& g);
// The music player's state event; 3 means playing has stopped.
void frmMain_ActiveMP31_StateChange(Game& g, int state);
// The file of a track (1..15) in the program folder's DATA folder: a regular
// file of at most platform::kMaxMusicFileBytes. Empty, with a message on
// standard error, when there is none such: the player then plays nothing.
std::filesystem::path MusicFile(const Game& g, int track);
