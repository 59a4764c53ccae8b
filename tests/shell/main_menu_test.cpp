/*
 * Drives the in-game menu with simulated clicks on a fixture built from the generated program
 * folder. It covers opening the menu over a running Agility game, Cancel, the Exit confirmation
 * with No and Yes, and saves that fail on the way out. Each test starts from SetUp, which skips
 * when TOVREK10.DAT is absent and otherwise builds and starts a fresh GameFixture. Tests that loop
 * over cases call SetUp again, so each case gets its own fixture and folder. Assertions read game
 * state, control visibility and the fixture's platform counters for writes, messages, music and
 * game mode.
 */
#include <gtest/gtest.h>

#include "shell/options_file.h"
#include "support/game_fixture.h"

namespace {

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the generated data the test body is skipped and f stays null.
    if (!std::filesystem::exists(std::filesystem::path(GAME_DIR) / "TOVREK10.DAT")) {
      GTEST_SKIP() << "the program folder has not been generated";
    }
    f = std::make_unique<GameFixture>();
    f->StartUp();
  }
  // An Agility game in progress with its clock running.
  void RunAgility() {
    Game& g = *f->game;
    g.shell.GameType = 2;
    g.play.GameInProgress = 1;
    g.play.AgilityClock = 5000;
    g.frmMain.tmrAgility.SetEnabled(true);
  }
  std::unique_ptr<GameFixture> f;
};

TEST_F(MainMenuTest, MenuStopsTheAgilityClockAndCancelLetsItRunOn) {
  RunAgility();
  Game& g = *f->game;
  f->ClickOn(g.frmMain.imgButMenu);
  EXPECT_TRUE(g.frmMain.picBlack.Visible());
  EXPECT_TRUE(g.frmMain.picMenu.Visible());
  EXPECT_FALSE(g.frmMain.tmrAgility.Enabled());
  EXPECT_TRUE(g.frmMain.imgEndDIS.Visible());
  // With the menu open the timer is off, so a full second of simulated time leaves the clock at
  // 5000.
  f->app.AdvanceTime(1000);
  EXPECT_EQ(g.play.AgilityClock, 5000);
  f->Screenshot("menu-open");
  f->ClickOn(g.frmMain.imgCancel);
  EXPECT_FALSE(g.frmMain.picBlack.Visible());
  EXPECT_TRUE(g.frmMain.tmrAgility.Enabled());
  // After Cancel, 100 ms of simulated time lowers the clock by exactly one, from 5000 to 4999, so
  // it resumes where it stopped.
  f->app.AdvanceTime(100);
  EXPECT_EQ(g.play.AgilityClock, 4999);
}

TEST_F(MainMenuTest, ExitThenNoPutsEverythingBack) {
  RunAgility();
  Game& g = *f->game;
  f->ClickOn(g.frmMain.imgButMenu);
  f->ClickOn(g.frmMain.imgExit);
  EXPECT_FALSE(g.frmMain.picMenu.Visible());
  EXPECT_TRUE(g.frmMain.picExit.Visible());
  f->Screenshot("menu-exit-confirmation");
  f->ClickOn(g.frmMain.imgExitNO);
  EXPECT_FALSE(g.frmMain.picExit.Visible());
  EXPECT_FALSE(g.frmMain.picBlack.Visible());
  EXPECT_TRUE(g.frmMain.tmrAgility.Enabled());
  // No leaves the application running as well as restoring the board and the clock.
  EXPECT_FALSE(f->app.Quitting());
}

TEST_F(MainMenuTest, ExitYesRecordsARunningGameSavesOptionsAndEnds) {
  struct Case {
    int in_progress, score;
    bool recorded;
  } cases[] = {{1, 35, true}, {1, 0, false}, {0, 35, false}};
  // Only a game in progress with a score above zero is entered in the history; score 0 or no game
  // leaves slot 1 at 0.
  for (auto c : cases) {
    // Rebuilds the fixture so each case starts with an empty history and a fresh folder.
    SetUp();
    Game& g = *f->game;
    g.shell.GameType = 1;
    g.shell.CurLayout = 7;
    g.play.GameInProgress = c.in_progress;
    g.play.Score = c.score;
    g.shell.MusicOn = 1;
    f->ClickOn(g.frmMain.imgButMenu);
    f->ClickOn(g.frmMain.imgExit);
    f->ClickOn(g.frmMain.imgExitYES);
    EXPECT_TRUE(f->app.Quitting());
    EXPECT_EQ(g.shell.MusicStopping, 1);
    // A recorded exit under GameType 1 puts score 35, the name "-" and layout 7 in slot 1 of
    // History[1][1], and also score 35 in slot 1 of History[1][2].
    const auto& all = g.records.History[1][1];
    EXPECT_EQ(all.Score[1], c.recorded ? 35 : 0) << c.in_progress << " " << c.score;
    if (c.recorded) {
      EXPECT_EQ(all.Name[1], "-");
      EXPECT_EQ(all.Layout[1], 7);
      EXPECT_EQ(g.records.History[1][2].Score[1], 35);
    }
    // In every case Yes writes the 492-byte options file and turns game mode off.
    EXPECT_EQ(std::filesystem::file_size(f->dir.path() / "tovrek10-cnf"), 492u);
    EXPECT_FALSE(f->platform.game_mode);
  }
}

TEST_F(MainMenuTest, YesClickedTwiceSavesAndRecordsOnce) {
  Game& g = *f->game;
  g.shell.GameType = 1;
  g.play.GameInProgress = 1;
  g.play.Score = 35;
  f->ClickOn(g.frmMain.imgButMenu);
  f->ClickOn(g.frmMain.imgExit);
  // Writes are counted from just before the first Yes, so a second click and later timers can be
  // shown to add none.
  const int writes_before = f->platform.writes;
  f->ClickOn(g.frmMain.imgExitYES);
  const int writes_of_one_exit = f->platform.writes - writes_before;
  EXPECT_GE(writes_of_one_exit, 2);  // the history and the options
  f->ClickOn(g.frmMain.imgExitYES);  // the second click of a quick double click
  f->app.AdvanceTime(1000);          // nor does a timer run once quitting
  EXPECT_TRUE(f->app.Quitting());
  EXPECT_EQ(f->platform.writes - writes_before, writes_of_one_exit);
  const auto& all = g.records.History[1][1];
  EXPECT_EQ(all.Score[1], 35);
  EXPECT_EQ(all.Score[2], 0);
}

TEST_F(MainMenuTest, ASaveThatFailsOnTheWayOutSaysOnlyThatTheChangeIsNotKept) {
  struct Case {
    const char* what;
    int in_progress, score;
    std::vector<const char*> boxes;  // the files whose save fails, in the order they are told
  } cases[] = {
      {"no game: the options", 0, 0, {"tovrek10-cnf"}},
      {"a game given up: its history entry, then the options",
       1,
       35,
       {"tovrek10-his", "tovrek10-cnf"}},
  };
  for (const auto& c : cases) {
    SetUp();
    Game& g = *f->game;
    g.shell.GameType = 1;
    g.play.GameInProgress = c.in_progress;
    g.play.Score = c.score;
    // A save during play still says that the game goes on.
    f->platform.fail_writes = 1;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveOptionsFile(g));
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(f->platform.messages.size(), 1u);
    EXPECT_NE(f->platform.messages[0].text.find("The game goes on, but this change is not kept."),
              std::string::npos)
        << f->platform.messages[0].text;

    f->ClickOn(g.frmMain.imgButMenu);
    f->ClickOn(g.frmMain.imgExit);
    // With 100 failing writes every save on the way out fails. Each file gets its own box, in the
    // order listed in boxes, and each ends with the exit wording rather than the in-play one.
    f->platform.fail_writes = 100;
    testing::internal::CaptureStderr();
    f->ClickOn(g.frmMain.imgExitYES);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(f->app.Quitting()) << c.what;
    // The first message is the one from the direct save above; one more follows for each failing
    // file.
    ASSERT_EQ(f->platform.messages.size(), 1 + c.boxes.size()) << c.what;
    for (size_t i = 0; i < c.boxes.size(); ++i) {
      const std::string& text = f->platform.messages[1 + i].text;
      EXPECT_NE(text.find("Could not save " + (f->dir.path() / c.boxes[i]).string()),
                std::string::npos)
          << text;
      EXPECT_EQ(text.substr(text.rfind("\n\n")), "\n\nThis change is not kept.") << text;
    }
  }
}

TEST_F(MainMenuTest, ARightPressOnMenuDoesNothing) {
  RunAgility();
  Game& g = *f->game;
  // A right press neither opens the menu nor stops the Agility clock.
  f->ClickOn(g.frmMain.imgButMenu, ui::kRightButton);
  EXPECT_FALSE(g.frmMain.picBlack.Visible());
  EXPECT_TRUE(g.frmMain.tmrAgility.Enabled());
}

}  // namespace
