// Timers on the virtual clock: due order, restarts, and no re-entry.
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

class Timers : public UiTest {
 protected:
  // Each tick logs the timer's name and the clock it sees.
  void Track(ui::Timer& t) {
    t.Tick = [this, &t] { log.push_back(t.Name + "@" + std::to_string(Clock().NowMs())); };
  }
  std::vector<std::string> log;
};

TEST_F(Timers, FireInDueOrderTiesInEnableOrder) {
  ui::Timer slow(app, "slow", 30, false), fast(app, "fast", 20, false);
  Track(slow);
  Track(fast);
  slow.SetEnabled(true);
  fast.SetEnabled(true);
  app.AdvanceTime(60);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@20", "slow@30", "fast@40", "slow@60", "fast@60"}));
  EXPECT_EQ(Clock().NowMs(), 60);
}

TEST_F(Timers, TicksKeepTheirPhaseFromTheEnable) {
  Clock().Set(5);
  ui::Timer t(app, "t", 100, true);
  Track(t);
  app.AdvanceTime(99);
  EXPECT_TRUE(log.empty());
  app.AdvanceTime(1);
  app.AdvanceTime(250);
  EXPECT_EQ(log, (std::vector<std::string>{"t@105", "t@205", "t@305"}));
}

TEST_F(Timers, EnablingAgainRestartsTheCount) {
  ui::Timer t(app, "t", 100, true);
  Track(t);
  app.AdvanceTime(60);
  t.SetEnabled(true);  // already enabled: the count starts again
  app.AdvanceTime(90);
  EXPECT_TRUE(log.empty());
  app.AdvanceTime(10);
  t.SetInterval(50);  // a new interval restarts it as well
  app.AdvanceTime(49);
  app.AdvanceTime(1);
  EXPECT_EQ(log, (std::vector<std::string>{"t@160", "t@210"}));
}

TEST_F(Timers, DisabledOrZeroIntervalNeverTicks) {
  ui::Timer off(app, "off", 10, false), zero(app, "zero", 0, true);
  Track(off);
  Track(zero);
  app.AdvanceTime(1000);
  EXPECT_TRUE(log.empty());
}

TEST_F(Timers, OnlyTheLoopTicksThem) {
  ui::Timer t(app, "t", 10, true);
  Track(t);
  Clock().Set(500);  // time passes, but nobody runs the loop
  EXPECT_TRUE(log.empty());
  app.DoEvents();  // a late loop fires once, not once per missed interval
  EXPECT_EQ(log, (std::vector<std::string>{"t@500"}));
}

TEST_F(Timers, ARunningHandlerIsNotReentered) {
  ui::Timer outer(app, "outer", 10, true), other(app, "other", 15, true);
  Track(other);
  int depth = 0, deepest = 0;
  outer.Tick = [&] {
    ++depth;
    deepest = std::max(deepest, depth);
    log.push_back("outer@" + std::to_string(Clock().NowMs()));
    if (Clock().NowMs() == 10) app.AdvanceTime(30);  // a long handler letting time pass
    --depth;
  };
  app.AdvanceTime(10);
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"outer@10", "other@15", "other@30"}));
  app.AdvanceTime(10);  // afterwards it ticks again, on its own phase
  EXPECT_EQ(log.back(), "outer@50");
}

TEST_F(Timers, HandlerMayStopOrDestroyItsTimer) {
  auto once = std::make_unique<ui::Timer>(app, "once", 10, true);
  int ticks = 0;
  once->Tick = [&] {
    ++ticks;
    once.reset();
  };
  app.AdvanceTime(100);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
