/*
 * Tests the Agility game's countdown clock and pause button on the real main window through
 * PanelFixture. Time moves only when Tick advances the application's virtual clock, so each timer
 * fires exactly as the ticks say. SetAgilityTimers(g, 1) starts timers and SetAgilityTimers(g, 0)
 * stops them, but only in a running game of type 2. A pause holds the clock for ten seconds while
 * the pause bar moves down and the fake platform records one sound per second.
 */
#include "play/agility_clock.h"

#include <gtest/gtest.h>

#include "panel_fixture.h"

namespace {

class AgilityClock : public PanelFixture {
 protected:
  // A running Agility game as Start leaves it: the clock at 7500 and running.
  void StartAgility() {
    SetUpGame(2);
    // Sound effects on, so the pause, tic and unpause sounds get recorded.
    g.shell.SoundFX = 1;
    g.play.AgilityClock = 7500;
    SetAgilityTimers(g, 1);
  }
  // The sounds played so far, by file name.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> names;
    for (const auto& s : f.platform.sounds) names.push_back(s.filename().string());
    return names;
  }
  // Each argument is a digit-strip cell index, not a digit, compared with the LED image at the
  // same position.
  bool LedShows(int thousands, int hundreds, int tens, int units) const {
    const int cells[] = {thousands, hundreds, tens, units};
    for (int k = 0; k < 4; ++k) {
      if (!m.imgLED[k].GetPicture().SameAs(g.frmClips.clpDigits.Cell(cells[k]))) return false;
    }
    return true;
  }
  void Tick(int ms) { f.app.AdvanceTime(ms); }

  const std::string kTic = "kqdata08.DAT", kUnpause = "kqdata10.DAT", kPause = "kqdata03.DAT";
};

// The clock drops one step per 100 ms, so 7500 becomes 7499. With cell = digit + 1, the LEDs show
// 8,5,10,10. Starting from 2, 500 ms would go below zero, but the clock stops at 0.
TEST_F(AgilityClock, GoesDownOneATickAndStaysAtZero) {
  StartAgility();
  Tick(100);
  EXPECT_EQ(g.play.AgilityClock, 7499);
  EXPECT_TRUE(LedShows(8, 5, 10, 10));  // cell = digit + 1
  g.play.AgilityClock = 2;
  Tick(500);
  EXPECT_EQ(g.play.AgilityClock, 0);
  EXPECT_TRUE(LedShows(0, 0, 0, 1));    // dark, dark, dark, "0"
  EXPECT_TRUE(m.tmrAgility.Enabled());  // the game goes on
}

// Three steps run (7500 to 7497), then the pause freezes the clock. Each second the bar moves down
// 5 and a tic plays; the tenth second plays the unpause sound instead. That makes 11 sounds: the
// press, nine tics and one unpause.
TEST_F(AgilityClock, APauseHoldsTheClockForTenSeconds) {
  StartAgility();
  Tick(300);
  f.ClickOn(m.imgPause);
  EXPECT_EQ(Sounds(), std::vector<std::string>{kPause});
  EXPECT_EQ(g.play.PauseLeft, 1);
  EXPECT_FALSE(m.imgAgilityGreen[3].Visible());
  EXPECT_TRUE(m.imgPauseBar.Visible());
  EXPECT_EQ(m.imgPauseBar.Top(), 0);
  for (int second = 1; second <= 10; ++second) {
    Tick(1000);
    EXPECT_EQ(g.play.AgilityClock, 7497) << second;
    EXPECT_EQ(m.imgPauseBar.Top(), 5 * second);
    EXPECT_EQ(Sounds().back(), second < 10 ? kTic : kUnpause);
  }
  EXPECT_EQ(Sounds().size(), 11u);
  EXPECT_FALSE(m.imgPauseBar.Visible());
  EXPECT_FALSE(m.tmrPause.Enabled());
  Tick(100);
  EXPECT_EQ(g.play.AgilityClock, 7496);
}

// The second press uses the last pause, sets the countdown back to 10 and puts the bar at the top.
// No step ran before the first press, so the clock stays at 7500 through all thirteen seconds.
TEST_F(AgilityClock, PauseDuringAPauseStartsTheTenSecondsAgainAndGreysAtOnce) {
  StartAgility();
  f.ClickOn(m.imgPause);
  Tick(3000);
  f.ClickOn(m.imgPause);
  EXPECT_EQ(g.play.PauseLeft, 0);
  EXPECT_EQ(g.play.PauseCountdown, 10);
  EXPECT_EQ(m.imgPauseBar.Top(), 0);
  EXPECT_FALSE(m.imgAgilityGreen[2].Visible() || m.imgAgilityGreen[3].Visible());
  EXPECT_EQ(Hit(m.imgPause), &m.imgPauseDIS);  // greyed before any refresh

  const auto sounds = f.platform.sounds.size();
  f.ClickOn(m.imgPause);  // lands on the greyed copy: no sound, no pause
  EXPECT_EQ(f.platform.sounds.size(), sounds);
  // The bar still shows 9 seconds after the second press and goes on the tenth, so the full ten
  // seconds restarted from that press.
  Tick(9000);
  EXPECT_TRUE(m.imgPauseBar.Visible());
  Tick(1000);
  EXPECT_FALSE(m.imgPauseBar.Visible());
  EXPECT_EQ(g.play.AgilityClock, 7500);
}

TEST_F(AgilityClock, PauseButtonWithNoPauseLeftStillClicks) {
  StartAgility();
  // With the greyed copy hidden, the press reaches the button itself: only its click sound plays,
  // no pause bar shows, and the clock keeps running.
  g.play.PauseLeft = 0;  // greyed copy aside: the press itself does nothing more
  m.imgPauseDIS.SetVisible(false);
  f.ClickOn(m.imgPause);
  EXPECT_EQ(Sounds(), std::vector<std::string>{kPause});
  EXPECT_FALSE(m.imgPauseBar.Visible());
  EXPECT_TRUE(m.tmrAgility.Enabled());
  EXPECT_EQ(m.imgPause.Left(), 78);  // the image is back in place
}

// Stopping during a pause freezes the bar at 4 seconds × 5 = 20 for as long as it lasts.
// Restarting enables only the pause timer, and the remaining 6 seconds end the pause before the
// clock runs again.
TEST_F(AgilityClock, ACoverDuringAPauseResumesThePauseWhereItStopped) {
  StartAgility();
  f.ClickOn(m.imgPause);
  Tick(4000);
  SetAgilityTimers(g, 0);
  EXPECT_FALSE(m.tmrAgility.Enabled() || m.tmrPause.Enabled());
  Tick(20000);
  EXPECT_EQ(m.imgPauseBar.Top(), 20);
  EXPECT_EQ(g.play.AgilityClock, 7500);
  SetAgilityTimers(g, 1);
  EXPECT_TRUE(m.tmrPause.Enabled());
  EXPECT_FALSE(m.tmrAgility.Enabled());
  Tick(6000);
  EXPECT_FALSE(m.imgPauseBar.Visible());
  EXPECT_EQ(Sounds().back(), kUnpause);
  EXPECT_TRUE(m.tmrAgility.Enabled());
}

TEST_F(AgilityClock, NothingStartsOutsideARunningAgilityGame) {
  // Each case changes one thing from a running Agility start (type 2, in game 1, mode 1): game
  // type 1 or 3, in-game 0 or 2, or mode 5. None may enable either timer.
  const struct {
    int type, in_game, mode;
  } cases[] = {{1, 1, 1}, {3, 1, 1}, {2, 0, 1}, {2, 2, 1}, {2, 1, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.in_game << " " << c.mode);
    SetUpGame(c.type, c.in_game);
    SetAgilityTimers(g, c.mode);
    EXPECT_FALSE(m.tmrAgility.Enabled());
    EXPECT_FALSE(m.tmrPause.Enabled());
  }
}

// Stopping in a game of another type must not switch off an enabled tmrAgility.
TEST_F(AgilityClock, StoppingLeavesTimersOfAnotherGameTypeAlone) {
  SetUpGame(1);
  m.tmrAgility.SetEnabled(true);
  SetAgilityTimers(g, 0);
  EXPECT_TRUE(m.tmrAgility.Enabled());
}

// Minimising pauses both timers, and restoring re-enables only the pause timer. The bar sits at 2
// × 5 = 10, so the 5 minimised seconds added nothing.
TEST_F(AgilityClock, MinimiseStopsAPauseAndRestoreResumesIt) {
  StartAgility();
  f.ClickOn(m.imgPause);
  Tick(2000);
  f.ClickOn(m.lblMinimize);
  EXPECT_FALSE(m.tmrAgility.Enabled() || m.tmrPause.Enabled());
  Tick(5000);
  f.app.InjectWindowRestored();
  EXPECT_TRUE(m.tmrPause.Enabled());
  EXPECT_FALSE(m.tmrAgility.Enabled());
  EXPECT_EQ(m.imgPauseBar.Top(), 10);
}

}  // namespace
