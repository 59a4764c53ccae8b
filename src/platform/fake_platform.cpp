/*
 * A test double for the platform that records calls rather than acting on them. Display-mode
 * switches are counted only when the mode really changes. The music calls raise the state event 3
 * through the stored handler. Writes can be made to fail a set number of times before they go
 * through to the real atomic write.
 */
#include "platform/fake_platform.h"

#include <iostream>

#include "platform/files.h"

namespace platform {

void FakePlatform::SetGameDisplayMode() {
  if (game_mode) return;
  game_mode = true;
  ++set_mode_calls;
}

void FakePlatform::RestoreDesktopDisplayMode() {
  if (!game_mode) return;
  game_mode = false;
  ++restore_mode_calls;
  // The hook runs after game_mode is already false, so a test acting inside it sees the desktop
  // mode.
  if (on_restore_mode) on_restore_mode();
}

void FakePlatform::MusicPlay() {
  music_playing = true;
  music_played.push_back(music_file);
  if (on_music_play) on_music_play();
}

void FakePlatform::MusicStop() {
  if (!music_playing) return;
  music_playing = false;
  // Stopping raises event 3 only if a track was playing; FinishMusic raises it whatever the state.
  if (music_handler_) music_handler_(3);
}

void FakePlatform::FinishMusic() {
  music_playing = false;
  if (music_handler_) music_handler_(3);
}

bool FakePlatform::WriteFileAtomic(const std::filesystem::path& file,
                                   std::span<const std::uint8_t> bytes, std::string* error) {
  ++writes;
  // Each failed call uses up one failure, and writes counts failed attempts too.
  if (fail_writes > 0) {
    --fail_writes;
    std::cerr << "Cannot write " << file.string() << ": simulated failure\n";
    if (error) *error = "simulated failure";
    return false;
  }
  return WriteFileAtomicReal(file, bytes, error);
}

}  // namespace platform
