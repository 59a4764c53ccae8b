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

// The largest music file the player opens. The generated tracks are under
// 1 MB; 8 MB leaves room for any track of a few minutes, and keeps a damaged
// or hostile file from filling memory.
inline constexpr std::uintmax_t kMaxMusicFileBytes = 8u << 20;

// The largest picture file the game reads (tile sets, backgrounds, screens,
// the art of the windows). The largest the build makes is a background of
// about 275 KB; 1 MB leaves room for richer art of the same size, and a larger
// file is damaged rather than read whole.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 1u << 20;

// The largest sound-effect file the player reads. The longest effect the build
// makes is about 112 KB (1.3 s of 16-bit mono); 512 KB holds six seconds, far
// more than a short effect needs.
inline constexpr std::uintmax_t kMaxSoundEffectFileBytes = 512u << 10;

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
  // False when nothing can iconify the window (an X display without a window
  // manager): a minimise would only take the game out of full screen.
  virtual bool CanMinimizeWindow() = 0;

  // Logical dots per inch of the desktop (96 when unknown).
  virtual int LogicalDpi() = 0;

  // Plays a sound-effect file asynchronously; a new one cuts the last. Silent on
  // any failure, such as a file that is not a regular file of at most
  // kMaxSoundEffectFileBytes.
  virtual void PlaySoundFile(const std::filesystem::path& file) = 0;

  // The music player. A track that stops playing (at its end or by MusicStop)
  // raises the state event 3 through the handler, always from the event loop.
  // An empty file name, or a file that is not a regular file of at most
  // kMaxMusicFileBytes, plays nothing and raises no event.
  virtual void MusicSetFile(const std::filesystem::path& file) = 0;
  virtual void MusicPlay() = 0;
  virtual void MusicStop() = 0;
  virtual void SetMusicStateHandler(std::function<void(int state)> handler) = 0;

  // Opens a fixed web address in the browser (no shell involved).
  virtual void OpenUrl(const std::string& url) = 0;
  // Starts a program by absolute path without waiting; errors are ignored.
  virtual void StartProcess(const std::filesystem::path& program) = 0;

  // Writes a whole file atomically: temporary file in the same folder, flush,
  // rename. On failure the old file stays whole, false is returned and `error`
  // (when given) says why.
  virtual bool WriteFileAtomic(const std::filesystem::path& file,
                               std::span<const std::uint8_t> bytes,
                               std::string* error = nullptr) = 0;

  // Shows a message in a box the player sees, over the game window when there
  // is one, and returns once the player has closed it.
  virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
};

}  // namespace platform
