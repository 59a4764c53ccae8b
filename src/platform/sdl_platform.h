// The real platform: SDL for the window and sound, X resources for the dpi,
// posix_spawn for the browser and the uninstaller.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "platform/platform.h"

namespace ui {
class Application;
}

namespace platform {

class SdlPlatform : public Platform {
 public:
  SdlPlatform(ui::Application& app, std::filesystem::path program_folder);
  ~SdlPlatform() override;

  std::filesystem::path ProgramFolder() const override { return folder_; }
  void SetGameDisplayMode() override;
  void RestoreDesktopDisplayMode() override;
  void MinimizeWindow() override;
  bool CanMinimizeWindow() override;
  int LogicalDpi() override;
  void PlaySoundFile(const std::filesystem::path& file) override;
  void MusicSetFile(const std::filesystem::path& file) override;
  void MusicPlay() override;
  void MusicStop() override;
  void SetMusicStateHandler(std::function<void(int)> handler) override;
  void OpenUrl(const std::string& url) override;
  void StartProcess(const std::filesystem::path& program) override;
  bool WriteFileAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                       std::string* error = nullptr) override;
  void ShowMessage(const std::string& title, const std::string& text) override;

 private:
  bool OpenAudio();
  static void OnMusicFinished();

  ui::Application& app_;
  std::filesystem::path folder_;
  bool game_mode_ = false;
  int audio_state_ = 0;  // 0 not tried, 1 open, -1 unavailable
  std::map<std::filesystem::path, Mix_Chunk*> chunks_;
  Mix_Music* music_ = nullptr;
  std::filesystem::path music_file_;
  std::function<void(int)> music_handler_;
};

}  // namespace platform
