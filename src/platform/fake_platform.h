// A platform for tests: records every call, plays nothing, and can be told to
// fail writes or report another dpi.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

class FakePlatform : public Platform {
 public:
  explicit FakePlatform(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::filesystem::path ProgramFolder() const override { return folder_; }
  void SetGameDisplayMode() override;
  void RestoreDesktopDisplayMode() override;
  void MinimizeWindow() override { ++minimize_calls; }
  bool CanMinimizeWindow() override { return can_minimize; }
  int LogicalDpi() override { return dpi; }
  void PlaySoundFile(const std::filesystem::path& file) override { sounds.push_back(file); }
  void MusicSetFile(const std::filesystem::path& file) override { music_file = file; }
  void MusicPlay() override;
  void MusicStop() override;
  void SetMusicStateHandler(std::function<void(int)> handler) override {
    music_handler_ = std::move(handler);
  }
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
  void StartProcess(const std::filesystem::path& program) override { processes.push_back(program); }
  bool WriteFileAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                       std::string* error = nullptr) override;
  void ShowMessage(const std::string& title, const std::string& text) override {
    messages.push_back({title, text});
  }

  // The track came to its end: raises the state event 3.
  void FinishMusic();

  int dpi = 96;
  bool game_mode = false;  // the screen is at 800 x 600
  int set_mode_calls = 0;  // real switches only (the calls are idempotent)
  int restore_mode_calls = 0;
  int minimize_calls = 0;
  bool can_minimize = true;  // false: a display without a window manager
  std::vector<std::filesystem::path> sounds;
  std::filesystem::path music_file;
  bool music_playing = false;
  std::vector<std::filesystem::path> music_played;
  std::vector<std::string> urls;
  std::vector<std::filesystem::path> processes;
  struct Message {
    std::string title, text;
  };
  std::vector<Message> messages;  // the boxes shown to the player
  // Writes fail while this is above 0 (each failure counts it down); the old
  // file stays whole, as with the real atomic write.
  int fail_writes = 0;
  int writes = 0;
  // Run inside MusicPlay and a real RestoreDesktopDisplayMode: let a test act
  // in the middle of a caller's work.
  std::function<void()> on_music_play;
  std::function<void()> on_restore_mode;

 private:
  std::filesystem::path folder_;
  std::function<void(int)> music_handler_;
};

}  // namespace platform
