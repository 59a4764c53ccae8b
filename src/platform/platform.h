// What the game needs from the operating system beyond plain files. The real
// implementation (SdlPlatform) talks to SDL and the system; FakePlatform records
// the calls so that tests can check them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace platform {

class Platform {
 public:
  virtual ~Platform() = default;

  // The folder of the executable, where the data files and the player's files live.
  virtual std::filesystem::path ProgramFolder() const = 0;

  // The screen at 800 x 600 while the game is in front; the desktop's own mode
  // back on minimise and exit. Both are idempotent.
  virtual void SetGameDisplayMode() = 0;
  virtual void RestoreDesktopDisplayMode() = 0;
  virtual void MinimizeWindow() = 0;

  // Logical dots per inch of the desktop (96 when unknown).
  virtual int LogicalDpi() = 0;

  // Plays a sound-effect file asynchronously; a new one cuts the last. Silent on any failure.
  virtual void PlaySoundFile(const std::filesystem::path& file) = 0;

  // The music player. A track that stops playing (at its end or by MusicStop)
  // raises the state event 3 through the handler, always from the event loop.
  virtual void MusicSetFile(const std::filesystem::path& file) = 0;
  virtual void MusicPlay() = 0;
  virtual void MusicStop() = 0;
  virtual void SetMusicStateHandler(std::function<void(int state)> handler) = 0;

  // Opens a fixed web address in the browser (no shell involved).
  virtual void OpenUrl(const std::string& url) = 0;
  // Starts a program by absolute path without waiting; errors are ignored.
  virtual void StartProcess(const std::filesystem::path& program) = 0;

  // Writes a whole file atomically: temporary file in the same folder, flush,
  // rename. On failure the old file stays whole and false is returned.
  virtual bool WriteFileAtomic(const std::filesystem::path& file,
                               std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace platform
