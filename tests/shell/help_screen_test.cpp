// The help screen through the real menu and hit-testing: pages and tabs, the
// frame, the web link, Back with the Agility clock, and the uninstall tab.
#include "shell/help_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "core/places.h"
#include "platform/files.h"
#include "support/tile_board.h"

namespace {

// Opens the help screen from the menu and reads its state through the fixture. Pages are checked
// by pixels and the tab frame by its position.
class HelpScreen : public TileBoardTest {
 protected:
  void OpenHelp() {
    f.ClickOn(m.imgButMenu);
    f.ClickOn(m.imgMenuHelp);
  }
  // True when picHelp shows the pixels of help page `page`'s file.
  bool ShowsPage(int page) const {
    const ui::Picture& shown = m.picHelp.GetPicture();
    // Page 1 resolves to the name ending in "d71" under the program folder. A file that does not
    // resolve, or an empty shown picture, counts as not shown.
    const auto file = platform::ResolveGamePath(g.platform.ProgramFolder(),
                                                "\\data\\tovrek10.d7" + std::to_string(page));
    if (!file || shown.empty()) return false;
    const ui::Picture expected = ui::Picture::Load(*file);
    if (expected.Width() != shown.Width() || expected.Height() != shown.Height()) return false;
    // Once the sizes match, compares every third pixel in each direction.
    for (int y = 0; y < shown.Height(); y += 3) {
      for (int x = 0; x < shown.Width(); x += 3) {
        if (shown.At(x, y) != expected.At(x, y)) return false;
      }
    }
    return true;
  }
  // The frame stands 2 pixels outside `tab`.
  bool Framed(int tab) const {
    const ui::Image& t = m.imgHelpBut[tab];
    // When it frames a tab, shpHelp sits 2 pixels up and to the left of it.
    return m.shpHelp.Left() == t.Left() - 2 && m.shpHelp.Top() == t.Top() - 2;
  }
  // Presses and releases a tab as separate steps, so the page and the frame
  // can be checked in between.
  void PressTab(int tab, int button = ui::kLeftButton) {
    const ui::Image& t = m.imgHelpBut[tab];
    // Presses 10 pixels inside the tab so that hit-testing lands on it. The uninstall test relies
    // on tab 5 acting on this press alone.
    app.InjectMouseDown(t.ScreenLeft() + 10, t.ScreenTop() + 10, button);
  }
  void ReleaseTab(int tab, int button = ui::kLeftButton) {
    const ui::Image& t = m.imgHelpBut[tab];
    app.InjectMouseUp(t.ScreenLeft() + 10, t.ScreenTop() + 10, button);
  }

  // Alias for the fixture's application, used for injected mouse events, fake time and the quit
  // check.
  ui::Application& app = f.app;
};

TEST_F(HelpScreen, MenuHelpOpensOnPageOneOverEverything) {
  OpenHelp();
  EXPECT_TRUE(m.picHelp.Visible());
  EXPECT_FALSE(m.picBlack.Visible());
  EXPECT_FALSE(m.picMenu.Visible());
  EXPECT_TRUE(ShowsPage(1));
  EXPECT_TRUE(Framed(1));
  EXPECT_FALSE(m.lblYurelDostrik.Visible());
  EXPECT_EQ(g.shell.ButtonDown, 0);
  f.Screenshot("help_page1");
}

TEST_F(HelpScreen, EachTabShowsItsPageOnPressAndTakesTheFrameOnRelease) {
  OpenHelp();
  // The order repeats tab 4 and returns to tab 1, so the frame is sometimes already on the tab
  // before it is pressed.
  for (int tab : {2, 4, 3, 1, 4}) {
    const bool was_framed_before = Framed(tab);
    PressTab(tab);
    EXPECT_TRUE(ShowsPage(tab)) << "tab " << tab;
    EXPECT_EQ(Framed(tab), was_framed_before) << "the frame waits for the release, tab " << tab;
    ReleaseTab(tab);
    EXPECT_TRUE(Framed(tab)) << "tab " << tab;
    // Only page 4 shows the link label.
    EXPECT_EQ(m.lblYurelDostrik.Visible(), tab == 4) << "tab " << tab;
    // After release the tab is back at its listed place, so the pressed offset has been undone.
    EXPECT_EQ(m.imgHelpBut[tab].Left(), places::help_screen::imgHelpBut(tab).left);
    f.Screenshot("help_page" + std::to_string(tab));
  }
}

TEST_F(HelpScreen, RightButtonOnATabChangesNothing) {
  OpenHelp();
  PressTab(4, ui::kRightButton);
  ReleaseTab(4, ui::kRightButton);
  EXPECT_TRUE(ShowsPage(1));
  EXPECT_TRUE(Framed(1));
  EXPECT_FALSE(m.lblYurelDostrik.Visible());
  EXPECT_EQ(g.shell.RunUninstallOnExit, 0);
  // With the left button tab 5 quits and starts a process. With the right button it must do
  // neither.
  PressTab(5, ui::kRightButton);
  ReleaseTab(5, ui::kRightButton);
  EXPECT_FALSE(app.Quitting());
  EXPECT_TRUE(f.platform.processes.empty());
}

TEST_F(HelpScreen, LinkOnPageFourOpensTheAddressAndNothingElseChanges) {
  OpenHelp();
  f.ClickOn(m.imgHelpBut[4]);
  const int restores = f.platform.restore_mode_calls;
  f.ClickOn(m.lblYurelDostrik);
  ASSERT_EQ(f.platform.urls.size(), 1u);
  EXPECT_EQ(f.platform.urls[0], kHelpLinkAddress);
  // Opening the link leaves the display mode alone, so restore_mode_calls does not change.
  EXPECT_EQ(f.platform.restore_mode_calls, restores);
  EXPECT_TRUE(m.picHelp.Visible());
  EXPECT_TRUE(ShowsPage(4));
}

TEST_F(HelpScreen, ReopeningAfterPageFourStartsOnPageOneWithoutTheLink) {
  OpenHelp();
  f.ClickOn(m.imgHelpBut[4]);
  f.ClickOn(m.imgBackToGame);
  EXPECT_FALSE(m.picHelp.Visible());
  EXPECT_TRUE(m.picHelp.GetPicture().empty()) << "Back releases the page";
  OpenHelp();
  // Reopening starts on page 1 with the link hidden, even though page 4 was open when Back was
  // clicked.
  EXPECT_TRUE(ShowsPage(1));
  EXPECT_TRUE(Framed(1));
  EXPECT_FALSE(m.lblYurelDostrik.Visible());
}

TEST_F(HelpScreen, AgilityClockStaysStoppedOnEveryPageAndRunsAgainOnBack) {
  StartLayout(1, 2);
  ASSERT_EQ(g.play.GameInProgress, 1);
  OpenHelp();
  EXPECT_FALSE(m.tmrAgility.Enabled());
  // The clock is read while stopped. Four seconds of fake time over the pages must not change it,
  // and one second after Back must lower it.
  const int clock = g.play.AgilityClock;
  for (int tab = 1; tab <= 4; ++tab) {
    f.ClickOn(m.imgHelpBut[tab]);
    app.AdvanceTime(1000);
  }
  EXPECT_EQ(g.play.AgilityClock, clock);
  f.ClickOn(m.imgBackToGame);
  EXPECT_TRUE(m.tmrAgility.Enabled());
  app.AdvanceTime(1000);
  EXPECT_LT(g.play.AgilityClock, clock);
}

TEST_F(HelpScreen, BackWithoutARunningAgilityGameLeavesTheClockStopped) {
  // A type 1 game does not run the Agility clock, so Back must not start it.
  StartLayout(1, 1);
  OpenHelp();
  f.ClickOn(m.imgBackToGame);
  EXPECT_FALSE(m.tmrAgility.Enabled());
  EXPECT_FALSE(m.picHelp.Visible());
  EXPECT_TRUE(m.imgbutEnd.Visible());
}

TEST_F(HelpScreen, UninstallTabEndsAtOnceWithoutSavingAnything) {
  StartLayout(1, 1);
  ASSERT_EQ(g.play.GameInProgress, 1);
  OpenHelp();
  f.ClickOn(m.imgHelpBut[2]);
  const int writes = f.platform.writes;
  const HistoryTable history = g.records.History;
  // The uninstall tab acts on the press alone: it sets the flag, quits, restores the display mode
  // and launches one process, with no file writes and the history unchanged.
  PressTab(5);
  EXPECT_EQ(g.shell.RunUninstallOnExit, 1);
  EXPECT_TRUE(app.Quitting());
  EXPECT_FALSE(f.platform.game_mode) << "the desktop's display mode is back";
  ASSERT_EQ(f.platform.processes.size(), 1u);
  EXPECT_EQ(f.platform.writes, writes);
  for (size_t kind = 1; kind < history[1].size(); ++kind) {
    EXPECT_EQ(g.records.History[1][kind].Name, history[1][kind].Name) << "list " << kind;
  }
}

}  // namespace
