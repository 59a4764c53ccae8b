// DoEvents lets timers, posted work and repaints run inside a handler, but
// mouse and key input waits until the outermost handler has returned.
#include <string>
#include <thread>
#include <vector>

#include "ui_fixture.h"

namespace {

// Each control gets its own area of the form: a click at 250,50 lands on `second`, and the text
// box lies to the right of both images.
class DoEvents : public UiTest {
 protected:
  DoEvents() {
    Put(form, first, 0, 0, 100, 100);
    Put(form, second, 200, 0, 100, 100);
    Put(form, box, 400, 0, 100, 30);
    second.Click = [this] { log.push_back("second click"); };
  }
  ui::Image first{"first"}, second{"second"};
  ui::TextBox box{"box"};
  std::vector<std::string> log;
};

TEST_F(DoEvents, InputWaitsForTheOutermostHandler) {
  ui::Timer t(app, "t", 10, true);
  t.Tick = [this] { log.push_back("tick"); };
  box.SetFocus();
  box.Change = [this] { log.push_back("text " + box.Text()); };
  // The click and the typed text arrive while `first`'s Click is still running; DoEvents runs the
  // posted work and the due timer but holds the input, which then plays back in the order it was
  // injected.
  first.Click = [this] {
    log.push_back("first begins");
    // The player clicks and types while this handler still runs.
    app.InjectClick(250, 50);
    app.InjectText("x");
    app.Post([this] { log.push_back("posted"); });
    // Moving the clock forward by the timer's 10 ms interval makes the timer due inside DoEvents.
    Clock().Set(Clock().NowMs() + 10);
    app.DoEvents();
    log.push_back("first ends");
  };
  app.InjectClick(50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"first begins", "posted", "tick", "first ends",
                                           "second click", "text x"}));
}

// Input is held inside a timer handler too; the timer turns itself off so that it ticks only this
// once.
TEST_F(DoEvents, HeldInputIsReplayedAfterATimerHandler) {
  ui::Timer t(app, "t", 10, true);
  t.Tick = [this, &t] {
    t.SetEnabled(false);
    app.InjectClick(250, 50);
    app.DoEvents();
    log.push_back("tick ends");
  };
  app.AdvanceTime(10);
  EXPECT_EQ(log, (std::vector<std::string>{"tick ends", "second click"}));
}

// Post may be called from another thread, but the work runs only when the loop on the test's
// thread pumps.
TEST_F(DoEvents, PostFromAnotherThreadRunsOnTheLoop) {
  std::thread worker([this] { app.Post([this] { log.push_back("from worker"); }); });
  worker.join();
  EXPECT_TRUE(log.empty());
  app.DoEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"from worker"}));
}

// Run moves the virtual clock straight to the next due timer, so the third 100 ms tick comes at
// 300 and Quit's code 7 becomes Run's result.
TEST_F(DoEvents, RunJumpsTheVirtualClockUntilQuit) {
  ui::Timer t(app, "t", 100, true);
  int ticks = 0;
  t.Tick = [&] {
    if (++ticks == 3) app.Quit(7);
  };
  EXPECT_EQ(app.Run(), 7);
  EXPECT_EQ(Clock().NowMs(), 300);
}

}  // namespace
