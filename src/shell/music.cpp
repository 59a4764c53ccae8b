#include "shell/music.h"

#include <iostream>
#include <string>

#include "core/game.h"
#include "core/two_digits.h"
#include "platform/files.h"

std::filesystem::path MusicFile(const Game& g, int track) {
  const std::string name = "\\DATA\\kqdata" + TwoDigits(track) + g.shell.MusicExt;
  // A pipe or a device in a track's place would block the player's open or
  // feed it without end: only a regular file of a track's size is played.
  const auto path = platform::ResolveGamePath(g.platform.ProgramFolder(), name);
  if (!path) {
    std::cerr << "Music track " << track << ": no file " << name
              << " in the program folder; the track stays silent\n";
    return {};
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(*path, ec);
  if (ec || size > platform::kMaxMusicFileBytes) {
    std::cerr << "Music track " << track << ": " << path->string()
              << (ec ? " cannot be read" : " is larger than any track can be")
              << "; the track stays silent\n";
    return {};
  }
  return *path;
}

void StartMusic(Game& g) {
  g.platform.MusicSetFile(MusicFile(g, g.shell.MusicTrack));
  g.platform.MusicPlay();
  g.shell.MusicPlaying = 1;
}

void StopMusic(Game& g) {
  g.shell.MusicStopping = 1;
  g.platform.MusicStop();
  g.app.DoEvents();
  g.shell.MusicPlaying = 0;
  g.shell.MusicStopping = 0;
}

void HaltMusic(Game& g) {
  g.shell.MusicStopping = 1;
  g.platform.MusicStop();
  g.app.DoEvents();
}

void frmMain_ActiveMP31_StateChange(Game& g, int state) {
  if (g.shell.MusicStopping == 1 || g.shell.MusicOn != 1 || state != 3) return;
  g.shell.MusicTrack += 1;
  if (g.shell.MusicTrack >= 16 || g.shell.MusicTrack < 1) g.shell.MusicTrack = 1;
  // Our own stop must not start yet another track.
  g.shell.MusicStopping = 1;
  g.platform.MusicStop();
  g.app.DoEvents();
  g.shell.MusicStopping = 0;
  g.platform.MusicSetFile(MusicFile(g, g.shell.MusicTrack));
  g.platform.MusicPlay();
}
