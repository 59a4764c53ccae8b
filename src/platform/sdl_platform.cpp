#include "platform/sdl_platform.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/dpi.h"
#include "platform/files.h"
#include "platform/message_text.h"
#include "platform/window_manager.h"
#include "ui/application.h"

extern char** environ;

namespace platform {
namespace {

// SDL_mixer's finished hook carries no user data; the one real platform of the
// process registers itself here.
SdlPlatform* g_music_owner = nullptr;

// Reaps children started earlier without ever blocking.
void ReapChildren() {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

void Spawn(const char* program, const std::vector<std::string>& args, bool search_path) {
  ReapChildren();
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = search_path ? posix_spawnp(&pid, program, nullptr, nullptr, argv.data(), environ)
                       : posix_spawn(&pid, program, nullptr, nullptr, argv.data(), environ);
  if (rc != 0) std::cerr << "Cannot start " << program << ": " << std::strerror(rc) << "\n";
}

// Opens a music file for the player: never blocks on a pipe and refuses
// anything but a regular file of a track's size, checked on the open file
// itself so that nothing can be swapped in between.
SDL_RWops* OpenMusicFile(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    std::cerr << "Cannot play " << file.string() << ": " << std::strerror(errno) << "\n";
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      std::uintmax_t(st.st_size) > kMaxMusicFileBytes) {
    std::cerr << "Cannot play " << file.string() << ": not a music file of a track's size\n";
    ::close(fd);
    return nullptr;
  }
  FILE* fp = ::fdopen(fd, "rb");
  if (!fp) {
    ::close(fd);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromFP(fp, SDL_TRUE);
  if (!rw) std::fclose(fp);
  return rw;
}

// Reads an effect whole, at most an effect's size, and decodes it from memory:
// the mixer would otherwise read a file of any size. Null, with a message, on failure.
Mix_Chunk* LoadEffect(const std::filesystem::path& file) {
  std::string error;
  const auto bytes = ReadWholeFile(file, kMaxSoundEffectFileBytes, &error);
  if (!bytes) {
    std::cerr << "Cannot play " << file.string() << ": " << error << "\n";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, /*freesrc=*/1) : nullptr;
  if (!chunk) std::cerr << "Cannot play " << file.string() << ": " << Mix_GetError() << "\n";
  return chunk;
}

// Asked each time: a window manager may have started or ended meanwhile.
// Only on X can a desktop run without one.
bool WindowManaged() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool x11 = driver && std::strcmp(driver, "x11") == 0;
  return !x11 || XWindowManagerRuns();
}

}  // namespace

SdlPlatform::SdlPlatform(ui::Application& app, std::filesystem::path program_folder)
    : app_(app), folder_(std::move(program_folder)) {
  g_music_owner = this;
}

SdlPlatform::~SdlPlatform() {
  if (audio_state_ == 1) {
    Mix_HookMusicFinished(nullptr);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  if (g_music_owner == this) g_music_owner = nullptr;
}

void SdlPlatform::SetGameDisplayMode() {
  if (game_mode_) return;
  game_mode_ = true;
  app_.SetFullscreen(true, /*managed=*/WindowManaged());
}

void SdlPlatform::RestoreDesktopDisplayMode() {
  if (!game_mode_) return;
  game_mode_ = false;
  app_.SetFullscreen(false);
}

void SdlPlatform::MinimizeWindow() {
  app_.MinimizeWindow();
}

bool SdlPlatform::CanMinimizeWindow() {
  return WindowManaged();
}

int SdlPlatform::LogicalDpi() {
  return QueryXftDpi();
}

bool SdlPlatform::OpenAudio() {
  if (audio_state_ != 0) return audio_state_ == 1;
  audio_state_ = -1;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::cerr << "No sound: " << SDL_GetError() << "\n";
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(4);
  Mix_ReserveChannels(1);  // channel 0 is the effects' own: a new effect cuts the last
  Mix_VolumeMusic(MIX_MAX_VOLUME * 7 / 10);  // music under the effects, which must stand out
  Mix_HookMusicFinished(&SdlPlatform::OnMusicFinished);
  audio_state_ = 1;
  return true;
}

void SdlPlatform::PlaySoundFile(const std::filesystem::path& file) {
  if (!OpenAudio()) return;
  auto it = chunks_.find(file);
  if (it == chunks_.end()) {
    Mix_Chunk* chunk = LoadEffect(file);
    it = chunks_.emplace(file, chunk).first;  // a bad file is remembered as silent
  }
  if (it->second) Mix_PlayChannel(0, it->second, 0);
}

void SdlPlatform::MusicSetFile(const std::filesystem::path& file) {
  music_file_ = file;
}

void SdlPlatform::MusicPlay() {
  if (!OpenAudio()) return;
  if (music_) {
    Mix_HookMusicFinished(nullptr);
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    Mix_HookMusicFinished(&SdlPlatform::OnMusicFinished);
    music_ = nullptr;
  }
  if (music_file_.empty()) return;  // the game found no playable file and said so
  SDL_RWops* rw = OpenMusicFile(music_file_);
  if (!rw) return;
  music_ = Mix_LoadMUS_RW(rw, /*freesrc=*/1);
  if (!music_) {
    std::cerr << "Cannot play " << music_file_.string() << ": " << Mix_GetError() << "\n";
    return;
  }
  if (Mix_PlayMusic(music_, 1) != 0) {
    std::cerr << "Cannot play " << music_file_.string() << ": " << Mix_GetError() << "\n";
  }
}

void SdlPlatform::MusicStop() {
  if (audio_state_ == 1 && Mix_PlayingMusic()) Mix_HaltMusic();
}

void SdlPlatform::SetMusicStateHandler(std::function<void(int)> handler) {
  music_handler_ = std::move(handler);
}

// Runs on the audio thread: only hands the event to the loop.
void SdlPlatform::OnMusicFinished() {
  SdlPlatform* self = g_music_owner;
  if (!self) return;
  self->app_.Post([self] {
    if (self->music_handler_) self->music_handler_(3);
  });
}

void SdlPlatform::OpenUrl(const std::string& url) {
  Spawn("xdg-open", {"xdg-open", url}, true);
}

void SdlPlatform::StartProcess(const std::filesystem::path& program) {
  std::error_code ec;
  if (!program.is_absolute() || !std::filesystem::is_regular_file(program, ec)) return;
  Spawn(program.c_str(), {program.string()}, false);
}

bool SdlPlatform::WriteFileAtomic(const std::filesystem::path& file,
                                  std::span<const std::uint8_t> bytes, std::string* error) {
  return WriteFileAtomicReal(file, bytes, error);
}

void SdlPlatform::ShowMessage(const std::string& title, const std::string& text) {
  // Tied to the game window so that the window system keeps the box above it.
  const std::string laid_out = WrapMessageText(text);
  // The box takes the focus from the full-screen window, and SDL minimises a
  // full-screen window that loses the focus: the game would vanish when the
  // player closes the box. The window's focus events of the box's time are
  // handled with that rule off (SDL holds a lost focus back for 200 ms
  // before it acts on it).
  const char* rule = SDL_GetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS);
  const std::string saved = rule ? rule : "";
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                              laid_out.c_str(), app_.Window()) == 0;
  if (!shown) std::cerr << "Cannot show the message box: " << SDL_GetError() << "\n";
  if (shown && app_.Window()) {
    for (const Uint32 end = SDL_GetTicks() + 300; SDL_GetTicks() < end;) {
      SDL_PumpEvents();
      SDL_Delay(10);
    }
  }
  if (rule) {
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, saved.c_str());
  } else {
    SDL_ResetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS);
  }
}

}  // namespace platform
