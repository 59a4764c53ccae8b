// The window's close command and its state changes, as the forms see them.
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

class WindowEvents : public UiTest {
 protected:
  WindowEvents() {
    form.Resize = [this] { states.push_back(form.GetWindowState()); };
    Put(form, spot, 0, 0, 20, 20);
  }
  ui::Label spot{"spot"};
  std::vector<ui::WindowState> states;
};

TEST_F(WindowEvents, ResizeComesAfterTheHandlerThatMinimised) {
  bool handler_done = false;
  spot.Click = [&] {
    form.SetWindowState(ui::WindowState::kMinimized);
    EXPECT_TRUE(states.empty());  // the window system has not answered yet
    handler_done = true;
  };
  app.InjectClick(5, 5);
  ASSERT_TRUE(handler_done);
  EXPECT_EQ(states, std::vector<ui::WindowState>{ui::WindowState::kMinimized});
  app.InjectWindowRestored();
  EXPECT_EQ(states.back(), ui::WindowState::kNormal);
  EXPECT_EQ(form.GetWindowState(), ui::WindowState::kNormal);
}

// Leaving full screen makes the window system report restores of its own, also
// after the minimise was asked for and before it is reported.
TEST_F(WindowEvents, OnlyAWindowSeenMinimisedIsRestored) {
  app.InjectWindowRestored();
  EXPECT_TRUE(states.empty());
  spot.Click = [&] {
    app.InjectWindowRestored();
    form.SetWindowState(ui::WindowState::kMinimized);
  };
  app.InjectClick(5, 5);
  EXPECT_EQ(states, std::vector<ui::WindowState>{ui::WindowState::kMinimized});
  app.InjectWindowRestored();  // the player's restore
  app.InjectWindowRestored();  // and what full screen raises after it
  EXPECT_EQ(states,
            (std::vector<ui::WindowState>{ui::WindowState::kMinimized, ui::WindowState::kNormal}));
}

TEST_F(WindowEvents, WindowHostMinimisesTheShownForm) {
  app.MinimizeWindow();
  app.MinimizeWindow();  // already minimised: nothing more to report
  EXPECT_EQ(states, std::vector<ui::WindowState>{ui::WindowState::kMinimized});
}

TEST_F(WindowEvents, CloseAsksTheShownForm) {
  int asked = 0;
  form.QueryUnload = [&] { ++asked; };
  app.InjectClose();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(app.Quitting());
  form.QueryUnload = nullptr;  // a form that does not ask simply ends the program
  app.InjectClose();
  EXPECT_TRUE(app.Quitting());
}

// A button held while the window goes away is released where we never hear
// of it: the clicks after the restore must reach what they are on, also when
// the window goes away while a handler runs.
TEST_F(WindowEvents, AButtonHeldAsTheWindowGoesAwayDoesNotKeepThePointer) {
  ui::Label other{"other"};
  Put(form, other, 40, 0, 20, 20);
  int spot_downs = 0, other_clicks = 0;
  spot.MouseDown = [&](int, int, int, int) { ++spot_downs; };
  other.Click = [&] { ++other_clicks; };
  for (const int held : {ui::kRightButton, ui::kMiddleButton, ui::kLeftButton}) {
    SCOPED_TRACE(held);
    spot_downs = other_clicks = 0;
    app.InjectMouseDown(5, 5, held);
    app.MinimizeWindow();
    app.InjectWindowRestored();
    app.InjectClick(45, 5);
    EXPECT_EQ(other_clicks, 1);
    EXPECT_EQ(spot_downs, 1);
  }
  // Minimised from a handler: the loss comes after the press that is queued
  // behind that handler, not before it.
  spot_downs = other_clicks = 0;
  other.Click = [&] {
    ++other_clicks;
    app.InjectMouseDown(5, 5, ui::kRightButton);
    form.SetWindowState(ui::WindowState::kMinimized);
  };
  app.InjectClick(45, 5);
  app.InjectWindowRestored();
  other.Click = [&] { ++other_clicks; };
  app.InjectClick(45, 5);
  EXPECT_EQ(spot_downs, 1);
  EXPECT_EQ(other_clicks, 2);
}

TEST_F(WindowEvents, LastFormShownIsOnScreen) {
  ui::Form splash(app, "frmSplash", 800, 600);
  EXPECT_EQ(app.ShownForm(), &form);
  splash.SetVisible(true);
  EXPECT_EQ(app.ShownForm(), &splash);
  EXPECT_FALSE(spot.Showing());
  splash.Unload();
  EXPECT_EQ(app.ShownForm(), &form);
  EXPECT_TRUE(spot.Showing());
}

}  // namespace
