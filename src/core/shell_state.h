// State owned by the application shell: the settings, the choices the options
// file keeps, and the flags of start-up, window events and exit.
#pragma once

#include <array>
#include <string>

#include "core/startup_tables.h"

// The twelve settings, in the order of the options file and of the options
// screen's pending copy.
struct GameSettings {
  int GameType = 0;  // 1 Finesse, 2 Agility, 3 Wisdom
  int MusicOn = 0;
  int SoundFX = 0;
  int SpareSetting3 = 0;
  int SpareSetting4 = 0;
  int SpareSetting5 = 0;
  int TileSet = 0;           // 1..24
  int TileSetCycle = 0;      // 0 off, else the next set to load
  int TileSetRandom = 0;     // 1: a random set at each new game
  int Background = 0;        // 1..36
  int BackgroundCycle = 0;   // 0 off, else the next background to load
  int BackgroundRandom = 0;  // 1: a random background at each new game
  bool operator==(const GameSettings&) const = default;
};

// The screens' choices that the options file keeps with the settings.
struct RememberedChoices {
  int MusicTrack = 0;                                          // 1..15
  int CurLayout = 0;                                           // 1..120
  int RandomLayoutOpt = 0;                                     // 0..6
  std::array<int, 10> GroupChoice{};                           // per layout group, 1 = marked
  int HistoryView = 0;                                         // 1..3
  int GraphType = 0;                                           // 1..2
  std::array<int, 4> LowScoreOpt{};                            // game types 1..3: layout class 0..4
  std::array<std::array<std::string, 13>, 4> ProfilePlayer{};  // [game type 1..3][combo 1..12]
  bool operator==(const RememberedChoices&) const = default;
};

// The active settings are read directly as g.shell.GameType and so on, the
// start-up tables as g.shell.LetterOfFace[f] and so on.
struct ShellState : GameSettings, RememberedChoices, StartupTables {
  // Start-up, window events and exit.
  std::string MusicExt;
  int MusicPlaying = 0;
  int MusicStopping = 0;
  int Minimized = 0;
  // The Agility clock or its pause ran when the window was minimised: only
  // then does the restore set it running again.
  bool AgilityRanWhenMinimized = false;
  int RunUninstallOnExit = 0;
  bool InitDone = false;          // InitProgram has returned
  bool TitleTickPending = false;  // the title timer ticked while InitProgram ran
  bool Exiting = false;           // YES of the exit confirmation: its saves are the last

  // The shared press flag of the image buttons.
  int ButtonDown = 0;

  // The options screen: the pending copy of the twelve settings that it edits,
  // and 1 while the background strip shows its own thumbnails (0: a tile-set sample).
  int OptGameType = 0, OptMusicOn = 0, OptSoundFX = 0, OptSpareSetting3 = 0, OptSpareSetting4 = 0,
      OptSpareSetting5 = 0, OptTileSet = 0, OptTileSetCycle = 0, OptTileSetRandom = 0,
      OptBackground = 0, OptBackgroundCycle = 0, OptBackgroundRandom = 0;
  int OptSampleDefault = 1;

  // The layout chooser: the group whose sheet shows, and 1 while the choose
  // radio runs a group press itself.
  int ThumbGroup = 0;
  int GroupClickByCode = 0;
};

// Each setting beside its pending copy on the options screen, in the options
// file's order: the screen copies the settings in when it opens and back out
// when they are accepted.
struct PendingSetting {
  int GameSettings::*active;
  int ShellState::*pending;
};
inline constexpr PendingSetting kPendingSettings[] = {
    {&GameSettings::GameType, &ShellState::OptGameType},
    {&GameSettings::MusicOn, &ShellState::OptMusicOn},
    {&GameSettings::SoundFX, &ShellState::OptSoundFX},
    {&GameSettings::SpareSetting3, &ShellState::OptSpareSetting3},
    {&GameSettings::SpareSetting4, &ShellState::OptSpareSetting4},
    {&GameSettings::SpareSetting5, &ShellState::OptSpareSetting5},
    {&GameSettings::TileSet, &ShellState::OptTileSet},
    {&GameSettings::TileSetCycle, &ShellState::OptTileSetCycle},
    {&GameSettings::TileSetRandom, &ShellState::OptTileSetRandom},
    {&GameSettings::Background, &ShellState::OptBackground},
    {&GameSettings::BackgroundCycle, &ShellState::OptBackgroundCycle},
    {&GameSettings::BackgroundRandom, &ShellState::OptBackgroundRandom},
};
static_assert(sizeof(kPendingSettings) / sizeof(PendingSetting) * sizeof(int) ==
                  sizeof(GameSettings),
              "every setting has its pending copy");
