#include "shell/music.h"

#include "core/game.h"
#include "core/two_digits.h"
#include "platform/files.h"

std::filesystem::path MusicFile(const Game& g, int track) {
  return platform::GamePathForWriting(g.platform.ProgramFolder(),
                                      "\\DATA\\kqdata" + TwoDigits(track) + g.shell.MusicExt);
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
