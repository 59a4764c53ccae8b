/*
 * Drives the start-up and the window events of a whole game on the fake platform with a virtual
 * clock. The splash's load starts the sequence that the clock advances: the logo, then the title,
 * then the main window at 8.5 seconds, with the options, music and layout data read on the way. A
 * missing or damaged layout file ends the program with a message box instead. The window tests
 * minimise, restore, resize and close a started game and check that the Agility and pause timers
 * stop while minimised and come back only where they ran. The music tests check which track
 * follows which and which files are played.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "board/picture_files.h"
#include "core/game_numbers.h"
#include "play/game_panel.h"
#include "shell/display_mode.h"
#include "shell/music.h"
#include "support/game_fixture.h"

namespace {

class StartupTest : public ::testing::Test {
 protected:
  // Each case needs the generated program folder and is skipped without its layout data.
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(GAME_DIR) / "TOVREK10.DAT")) {
      GTEST_SKIP() << "the program folder has not been generated";
    }
  }
};

TEST_F(StartupTest, MainWindowShowsAtEightAndAHalfSeconds) {
  GameFixture f;
  Game& g = *f.game;
  frmSplash_Form_Load(g);
  EXPECT_TRUE(g.frmSplash.Visible());
  EXPECT_TRUE(f.platform.game_mode);
  // At 4499 ms the logo still shows; the next millisecond swaps it for the title.
  f.app.AdvanceTime(4499);
  EXPECT_TRUE(g.frmSplash.imgLogo.Visible());
  f.app.AdvanceTime(1);
  EXPECT_FALSE(g.frmSplash.imgLogo.Visible());
  EXPECT_TRUE(g.frmSplash.imgTitle.Visible());
  // 4500 + 3999 = 8499 ms is one millisecond before the main window appears, and the splash goes
  // away with it.
  f.app.AdvanceTime(3999);
  EXPECT_FALSE(g.frmMain.Visible());
  f.app.AdvanceTime(1);
  EXPECT_TRUE(g.frmMain.Visible());
  EXPECT_FALSE(g.frmSplash.Visible());
  EXPECT_EQ(g.frmMain.Caption(), "Quendric Mahjongg 1.1");
  f.Screenshot("startup-main-window");
}

TEST_F(StartupTest, ASlowInitProgramDelaysTheMainWindowUntilItReturns) {
  GameFixture f;
  Game& g = *f.game;
  // The options file turns the music on, and starting it takes six seconds
  // during which queued messages run.
  std::vector<std::uint8_t> options(492, 0);
  options[2] = 1;  // MusicOn
  // A 492-byte options file with only the MusicOn byte set, so every other option reads as zero.
  f.dir.Write("tovrek10-cnf", std::string(options.begin(), options.end()));
  auto& clock = static_cast<ui::VirtualClock&>(f.app.GetClock());
  bool main_shown_during_init = false;
  // Runs while the music starts: it moves the clock on six seconds and pumps the queued messages,
  // then records whether the main window appeared meanwhile.
  f.platform.on_music_play = [&] {
    clock.Set(clock.NowMs() + 6000);
    f.app.DoEvents();
    main_shown_during_init = g.frmMain.Visible();
  };
  frmSplash_Form_Load(g);
  // Only 4500 ms are advanced here. The main window is still expected, because the hook's six
  // seconds take the clock to 10500 or more, past the 8500 mark.
  f.app.AdvanceTime(4500);
  // The window must wait for the start-up to return, even though the clock passed its time inside
  // the hook.
  EXPECT_FALSE(main_shown_during_init);
  EXPECT_TRUE(g.frmMain.Visible());
  EXPECT_GE(clock.NowMs(), 10500);
}

TEST_F(StartupTest, FirstStartOnAFreshFolderTakesTheDefaults) {
  GameFixture f;
  // The linked data holds no options file, so every setting below is a default.
  f.StartUp();
  const auto& s = f.game->shell;
  EXPECT_EQ(s.GameType, 1);
  EXPECT_EQ(s.TileSet, 1);
  EXPECT_EQ(s.Background, 1);
  EXPECT_EQ(s.CurLayout, 1);
  EXPECT_EQ(s.HistoryView, 1);
  EXPECT_EQ(s.GraphType, 1);
  EXPECT_EQ(s.LowScoreOpt[1], 1);
  EXPECT_EQ(s.LowScoreOpt[2], 0);
  EXPECT_EQ(s.MusicTrack, 2);
  EXPECT_EQ(s.MusicPlaying, 0);
  EXPECT_EQ(s.SoundFX, 1);
  EXPECT_EQ(f.game->frmMain.lblLayoutMain[0].Caption(), f.game->board.LayoutName[1]);
  EXPECT_EQ(f.game->frmMain.lblLayoutMain[1].Caption(), f.game->board.LayoutName[1]);
  EXPECT_EQ(f.game->frmMain.imgTile.Count(), 289);
  // Music is off by default, so nothing was played.
  EXPECT_TRUE(f.platform.music_played.empty());
}

TEST_F(StartupTest, StoredWisdomAndRandomLayoutShowLetterTilesAndTheRandomLabel) {
  GameFixture f;
  std::vector<std::uint8_t> options(492, 0);
  options[0] = 3;   // GameType: Wisdom
  options[12] = 5;  // TileSet 5, loaded first and then replaced by the letters
  options[28] = 3;  // RandomLayoutOpt 3, CurLayout left at 0
  f.dir.Write("tovrek10-cnf", std::string(options.begin(), options.end()));
  f.StartUp();
  Game& g = *f.game;
  EXPECT_TRUE(g.frmMain.Visible());
  EXPECT_EQ(g.shell.CurLayout, 0);
  EXPECT_EQ(g.frmMain.lblLayoutMain[0].Caption(), "Random");
  EXPECT_EQ(g.frmMain.lblLayoutMain[1].Caption(), "Random");
  EXPECT_TRUE(g.frmMain.picGamePanel[3].Visible());
  // `shown` is the strip the start-up left in place. Strip 89 is loaded after it to get the letter
  // strip for comparison.
  const ui::Picture shown = g.frmClips.clpTileSet.GetPicture();
  LoadTileSetStrip(g, 89);
  const ui::Picture letters = g.frmClips.clpTileSet.GetPicture();
  ASSERT_FALSE(letters.empty());
  for (int cell = 0; cell < 36; ++cell) {
    // Samples the middle of each 60-pixel cell in a grid 12 cells wide: cell 13 is column 1, row
    // 1, sampled at (90, 90).
    const int x = 60 * (cell % 12) + 30, y = 60 * (cell / 12) + 30;
    EXPECT_EQ(shown.At(x, y), letters.At(x, y)) << cell;
  }
}

TEST(StartupDefaults, MusicTrackMovesOnAndRandomLayoutKeepsItsLabel) {
  struct Case {
    int stored_track, want_track;
  } cases[] = {{0, 2}, {14, 15}, {15, 1}, {1, 2}};
  // Each start moves the track on by one: 14 gives 15, 15 wraps to 1, and both 0 and 1 give 2.
  for (auto c : cases) {
    GameFixture f(false);
    f.game->shell.MusicTrack = c.stored_track;
    ApplyStartupDefaults(*f.game);
    EXPECT_EQ(f.game->shell.MusicTrack, c.want_track) << c.stored_track;
  }
  GameFixture f(false);
  f.game->shell.RandomLayoutOpt = 3;
  ApplyStartupDefaults(*f.game);
  // With a random layout, CurLayout stays at 0, which the start-up shows as the Random label.
  EXPECT_EQ(f.game->shell.CurLayout, 0);
}

TEST(StartupFailure, UnusableLayoutDataStopsBeforeTheMainWindowWithAMessageBox) {
  struct Case {
    const char* what;
    bool file;
    std::string bytes;
    const char* reason;
  } cases[] = {{"no layout data", false, "", "missing"},
               {"a damaged layout data file", true, "too short", "bytes instead of"}};
  for (const auto& c : cases) {
    // An empty folder. The damaged case writes its own short TOVREK10.DAT; the other case has none
    // at all.
    GameFixture f(false);
    if (c.file) f.dir.Write("TOVREK10.DAT", c.bytes);
    testing::internal::CaptureStderr();
    frmSplash_Form_Load(*f.game);
    // 9000 ms is past the 8500 ms at which the main window would otherwise show.
    f.app.AdvanceTime(9000);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(f.game->frmMain.Visible()) << c.what;
    EXPECT_TRUE(f.app.Quitting()) << c.what;
    // A failed start-up must leave game mode off and report the reason twice: on standard error
    // and in exactly one message box that names the file.
    EXPECT_FALSE(f.platform.game_mode) << c.what;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    ASSERT_EQ(f.platform.messages.size(), 1u) << c.what;
    const std::string& text = f.platform.messages[0].text;
    EXPECT_NE(text.find("TOVREK10.DAT"), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
  }
}

// Minimise, restore and close, on the fake platform.
class WindowEventsTest : public StartupTest {
 protected:
  // The main window with an Agility game whose clock runs at 5000.
  static Game& RunAgility(GameFixture& f) {
    // The fields are set directly after the start-up rather than through Start, so the clock holds
    // exactly 5000 for the tests to measure against.
    f.StartUp();
    Game& g = *f.game;
    g.shell.GameType = 2;
    g.play.GameInProgress = 1;
    g.play.AgilityClock = 5000;
    g.frmMain.tmrAgility.SetEnabled(true);
    return g;
  }
};

TEST_F(WindowEventsTest, MinimiseStopsAgilityTimersAndRestoreResumesThem) {
  GameFixture f;
  f.StartUp();
  Game& g = *f.game;
  g.shell.GameType = 2;
  g.play.GameInProgress = 1;
  g.frmMain.tmrAgility.SetEnabled(true);
  // Minimising stops the timer, leaves game mode and sets Minimized to 1; the restore below undoes
  // all three.
  f.ClickOn(g.frmMain.lblMinimize);
  EXPECT_FALSE(g.frmMain.tmrAgility.Enabled());
  EXPECT_FALSE(f.platform.game_mode);
  EXPECT_EQ(g.shell.Minimized, 1);
  f.app.InjectWindowRestored();
  EXPECT_EQ(g.shell.Minimized, 0);
  EXPECT_TRUE(f.platform.game_mode);
  // There is one call, made by the minimise; the restore does not add another.
  EXPECT_EQ(f.platform.restore_mode_calls, 1);
}

TEST_F(WindowEventsTest, RestoreResumesOnlyARunningAgilityGameWhereItStood) {
  struct Case {
    const char* what;
    int game_type, in_progress;
    bool pausing;
    bool want_clock, want_pause;
  } cases[] = {
      {"agility clock", 2, 1, false, true, false},
      {"agility pause", 2, 1, true, false, true},
      {"finesse", 1, 1, false, false, false},
      {"wisdom", 3, 1, false, false, false},
      {"no game", 2, 0, false, false, false},
  };
  for (const auto& c : cases) {
    GameFixture f;
    f.StartUp();
    Game& g = *f.game;
    g.shell.GameType = c.game_type;
    g.play.GameInProgress = c.in_progress;
    g.play.AgilityClock = 5000;
    // Only an Agility game in progress starts a timer: the pause timer if the pause bar shows, the
    // clock otherwise. The other cases begin with both timers off.
    if (c.in_progress && c.game_type == 2) {
      g.frmMain.imgPauseBar.SetVisible(c.pausing);
      (c.pausing ? g.frmMain.tmrPause : g.frmMain.tmrAgility).SetEnabled(true);
    }
    f.ClickOn(g.frmMain.lblMinimize);
    EXPECT_FALSE(g.frmMain.tmrAgility.Enabled()) << c.what;
    EXPECT_FALSE(g.frmMain.tmrPause.Enabled()) << c.what;
    // A second passes while minimised, and the clock must stay at 5000.
    f.app.AdvanceTime(1000);
    EXPECT_EQ(g.play.AgilityClock, 5000) << c.what;
    f.app.InjectWindowRestored();
    EXPECT_EQ(g.shell.Minimized, 0) << c.what;
    EXPECT_TRUE(f.platform.game_mode) << c.what;
    // Restore brings back only the timer that was running; Finesse, Wisdom and no game get none.
    EXPECT_EQ(g.frmMain.tmrAgility.Enabled(), c.want_clock) << c.what;
    EXPECT_EQ(g.frmMain.tmrPause.Enabled(), c.want_pause) << c.what;
  }
}

// The menu and every screen stop the Agility clock; a minimise and restore
// under one leaves it stopped until the player closes it.
TEST_F(WindowEventsTest, RestoreUnderAMenuOrScreenLeavesTheAgilityClockStopped) {
  using Button = ui::Image FrmMain::*;
  const struct {
    const char* what;
    std::vector<Button> open;
    Button close;
  } cases[] = {
      {"menu", {&FrmMain::imgButMenu}, &FrmMain::imgCancel},
      {"end-game confirmation", {&FrmMain::imgbutEnd}, &FrmMain::imgEndNO},
      {"exit confirmation", {&FrmMain::imgButMenu, &FrmMain::imgExit}, &FrmMain::imgExitNO},
      {"options", {&FrmMain::imgButMenu, &FrmMain::imgMenuOptions}, &FrmMain::imgButOptionsCancel},
      {"high scores", {&FrmMain::imgButMenu, &FrmMain::imgMenuScores}, &FrmMain::imgOKScores},
      {"history", {&FrmMain::imgButMenu, &FrmMain::imgMenuHistory}, &FrmMain::imgHisCancel},
  };
  for (const auto& c : cases) {
    // Each case runs twice, once with the clock running and once paused: 6 × 2 = 12 runs.
    for (const bool pausing : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (pausing ? ", pausing" : ""));
      GameFixture f;
      f.StartUp();
      Game& g = *f.game;
      g.shell.GameType = 2;
      ShowGamePanel(g);
      f.ClickOn(g.frmMain.imgbutStart);
      ASSERT_TRUE(g.frmMain.tmrAgility.Enabled());
      // The pause is set up by hand: clock timer off, pause bar shown, pause timer on.
      if (pausing) {
        g.frmMain.tmrAgility.SetEnabled(false);
        g.frmMain.imgPauseBar.SetVisible(true);
        g.frmMain.tmrPause.SetEnabled(true);
      }
      for (Button button : c.open) f.ClickOn(g.frmMain.*button);
      // Opening the screen must already have stopped both timers before the minimise.
      ASSERT_FALSE(g.frmMain.tmrAgility.Enabled() || g.frmMain.tmrPause.Enabled());
      f.ClickOn(g.frmMain.lblMinimize);
      f.app.InjectWindowRestored();
      ASSERT_EQ(g.shell.Minimized, 0);
      EXPECT_TRUE(f.platform.game_mode);
      EXPECT_FALSE(g.frmMain.tmrAgility.Enabled());
      EXPECT_FALSE(g.frmMain.tmrPause.Enabled());
      f.app.AdvanceTime(3000);
      // Three seconds after the restore, the clock is still at its start value.
      EXPECT_EQ(g.play.AgilityClock, kStartClock);
      f.ClickOn(g.frmMain.*c.close);
      // Closing resumes whichever timer ran before: the clock when not pausing, the pause timer
      // when pausing.
      EXPECT_EQ(g.frmMain.tmrAgility.Enabled(), !pausing);
      EXPECT_EQ(g.frmMain.tmrPause.Enabled(), pausing);
    }
  }
}

TEST_F(WindowEventsTest, ARestoreRaisedWhileLeavingFullScreenDoesNotRestore) {
  GameFixture f;
  Game& g = RunAgility(f);
  const int sets = f.platform.set_mode_calls;
  // When the minimise puts the desktop mode back, this hook raises a restore event at once; that
  // event must be ignored.
  f.platform.on_restore_mode = [&f] { f.app.InjectWindowRestored(); };
  f.ClickOn(g.frmMain.lblMinimize);
  f.app.AdvanceTime(2000);
  EXPECT_EQ(g.shell.Minimized, 1);
  EXPECT_FALSE(f.platform.game_mode);
  // The echoed restore switched no mode and left the clock at 5000.
  EXPECT_EQ(f.platform.set_mode_calls, sets);
  EXPECT_EQ(g.play.AgilityClock, 5000);
  f.app.InjectWindowRestored();  // the player's restore
  EXPECT_EQ(g.shell.Minimized, 0);
  EXPECT_TRUE(f.platform.game_mode);
  f.app.AdvanceTime(1000);
  // Only the player's restore resumes the clock: 1000 ms take it from 5000 to 4990.
  EXPECT_EQ(g.play.AgilityClock, 4990);
}

TEST_F(WindowEventsTest, WithoutAWindowManagerTheSpotLeavesTheGameInFront) {
  GameFixture f;
  Game& g = RunAgility(f);
  // The platform refuses to minimise, so the click must leave the game as it was, with its clock
  // running.
  f.platform.can_minimize = false;
  f.ClickOn(g.frmMain.lblMinimize);
  f.app.AdvanceTime(1000);
  EXPECT_EQ(g.shell.Minimized, 0);
  EXPECT_TRUE(f.platform.game_mode);
  EXPECT_EQ(f.platform.restore_mode_calls, 0);
  EXPECT_NE(g.frmMain.GetWindowState(), ui::WindowState::kMinimized);
  EXPECT_EQ(g.play.AgilityClock, 4990);
}

TEST_F(WindowEventsTest, AResizeThatDoesNotFollowAMinimiseChangesNothing) {
  GameFixture f;
  f.StartUp();
  const int sets = f.platform.set_mode_calls;
  frmMain_Form_Resize(*f.game);
  EXPECT_EQ(f.platform.set_mode_calls, sets);
  EXPECT_EQ(f.game->shell.Minimized, 0);
}

TEST_F(WindowEventsTest, CloseRestoresTheDesktopOnceAndStartsTheUninstallerOnlyWhenAsked) {
  for (int uninstall : {0, 1}) {
    GameFixture f;
    f.StartUp();
    f.game->shell.RunUninstallOnExit = uninstall;
    f.ClickOn(f.game->frmMain.lblMinimize);  // the desktop is back already
    f.app.InjectClose();
    EXPECT_TRUE(f.app.Quitting());
    // Still one: closing does not put the desktop mode back again after the minimise already did.
    EXPECT_EQ(f.platform.restore_mode_calls, 1);
    EXPECT_EQ(f.platform.processes.size(), size_t(uninstall));
    if (uninstall) {
      EXPECT_EQ(f.platform.processes[0], f.dir.path() / "uninstall.exe");
    }
  }
}

TEST(Music, TrackFifteenEndsIntoTrackOneAndOwnStopsStartNothing) {
  GameFixture f(false);
  f.dir.Write("DATA/KQDATA01.DAT", "a track");
  Game& g = *f.game;
  g.shell.MusicExt = ".dat";
  g.shell.MusicOn = 1;
  g.shell.MusicTrack = 15;
  // Track 15 plays first. Its end, raised by FinishMusic, moves the track to 1 and starts it,
  // which gives two entries.
  StartMusic(g);
  f.platform.FinishMusic();
  EXPECT_EQ(g.shell.MusicTrack, 1);
  ASSERT_EQ(f.platform.music_played.size(), 2u);
  EXPECT_EQ(f.platform.music_played[1], f.dir.path() / "DATA/KQDATA01.DAT");
  // A stop by the game itself adds no entry and clears MusicPlaying.
  StopMusic(g);
  EXPECT_EQ(f.platform.music_played.size(), 2u);
  EXPECT_EQ(g.shell.MusicPlaying, 0);
  // A state change reported after the game's own stop must start nothing; the list stays at two
  // entries.
  frmMain_ActiveMP31_StateChange(g, 2);
  EXPECT_EQ(f.platform.music_played.size(), 2u);
  g.shell.MusicOn = 0;  // a preview while the setting is off plays one track only
  StartMusic(g);
  f.platform.FinishMusic();
  // The preview adds one entry, and no next track follows it.
  EXPECT_EQ(f.platform.music_played.size(), 3u);
}

TEST(Music, OnlyARegularFileOfATracksSizeIsPlayed) {
  namespace fs = std::filesystem;
  GameFixture f(false);
  const fs::path data = f.dir.path() / "DATA";
  fs::create_directories(data);
  f.dir.Write("DATA/kqdata01.dat", "a track");
  // Track 2 is a named pipe, track 3 links to a device, track 4 is one byte over the size limit,
  // track 5 is exactly at it and track 6 is a folder.
  ASSERT_EQ(::mkfifo((data / "kqdata02.dat").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", data / "kqdata03.dat");
  fs::resize_file(f.dir.Write("DATA/kqdata04.dat", ""), platform::kMaxMusicFileBytes + 1);
  fs::resize_file(f.dir.Write("DATA/kqdata05.dat", ""), platform::kMaxMusicFileBytes);
  fs::create_directories(data / "kqdata06.dat");
  struct Case {
    int track;
    bool played;
  } cases[] = {{1, true}, {2, false}, {3, false}, {4, false},
               {5, true}, {6, false}, {7, false}};  // 7: no file at all
  Game& g = *f.game;
  g.shell.MusicExt = ".dat";
  for (auto c : cases) {
    g.shell.MusicTrack = c.track;
    testing::internal::CaptureStderr();
    StartMusic(g);  // returns: nothing opens the pipe
    const std::string err = testing::internal::GetCapturedStderr();
    // Every start adds an entry, even a refused one, so back() belongs to this track.
    ASSERT_FALSE(f.platform.music_played.empty());
    if (c.played) {
      EXPECT_EQ(f.platform.music_played.back(), MusicFile(g, c.track)) << c.track;
      EXPECT_FALSE(f.platform.music_played.back().empty()) << c.track;
      EXPECT_EQ(err, "") << c.track;
    } else {
      // A refused file is recorded as an empty path, and standard error gets a message naming the
      // track.
      EXPECT_TRUE(f.platform.music_played.back().empty()) << c.track;
      EXPECT_NE(err.find("Music track " + std::to_string(c.track)), std::string::npos) << err;
    }
  }
}

}  // namespace
