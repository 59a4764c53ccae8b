// Every way back to the board from a screen or a dialog leaves the mouse
// ready: the very next click on Menu opens the menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace {

using Pick = std::function<ui::Control&(FrmMain&)>;

// One route from the board to a screen and back: the controls in `open` are clicked in order, then
// `out` must be showing and is clicked to return.
struct Way {
  std::string name;
  std::vector<Pick> open;  // clicked in turn to reach the screen
  Pick out;                // the button that goes back to the board
};

// Turns a pointer to an image member into a Pick, so a route can name its buttons before any
// FrmMain exists and resolve them against the fixture's window when the test runs.
Pick Of(ui::Image FrmMain::*button) {
  return [button](FrmMain& m) -> ui::Control& { return m.*button; };
}

// Built on the first call. The instantiation below takes its parameter range from this vector's
// size, so a route added here becomes a test case with no other change.
const std::vector<Way>& Ways() {
  static const std::vector<Way> ways = {
      {"menu cancel", {Of(&FrmMain::imgButMenu)}, Of(&FrmMain::imgCancel)},
      {"profile ok",
       {Of(&FrmMain::imgButMenu), Of(&FrmMain::imgMenuProfile)},
       Of(&FrmMain::imgProOK)},
      {"profile cancel",
       {Of(&FrmMain::imgButMenu), Of(&FrmMain::imgMenuProfile)},
       Of(&FrmMain::imgProCancel)},
      {"scores ok",
       {Of(&FrmMain::imgButMenu), Of(&FrmMain::imgMenuScores)},
       Of(&FrmMain::imgOKScores)},
      {"scores to profile, ok",
       {Of(&FrmMain::imgButMenu), Of(&FrmMain::imgMenuScores), Of(&FrmMain::imgButProfileScores)},
       Of(&FrmMain::imgProOK)},
      {"history to profile, ok",
       {Of(&FrmMain::imgButMenu), Of(&FrmMain::imgMenuHistory), Of(&FrmMain::imgHisProfile)},
       Of(&FrmMain::imgProOK)},
      {"profile to history, ok",
       {Of(&FrmMain::imgButMenu), Of(&FrmMain::imgMenuProfile), Of(&FrmMain::imgProHistory)},
       Of(&FrmMain::imgHisOK)},
      {"profile to scores, ok",
       {Of(&FrmMain::imgButMenu), Of(&FrmMain::imgMenuProfile), Of(&FrmMain::imgProScores)},
       Of(&FrmMain::imgOKScores)},
      {"history ok",
       {Of(&FrmMain::imgButMenu), Of(&FrmMain::imgMenuHistory)},
       Of(&FrmMain::imgHisOK)},
      {"history cancel",
       {Of(&FrmMain::imgButMenu), Of(&FrmMain::imgMenuHistory)},
       Of(&FrmMain::imgHisCancel)},
      {"options accept",
       {Of(&FrmMain::imgButMenu), Of(&FrmMain::imgMenuOptions)},
       Of(&FrmMain::imgButOptionsAccept)},
      {"options cancel",
       {Of(&FrmMain::imgButMenu), Of(&FrmMain::imgMenuOptions)},
       Of(&FrmMain::imgButOptionsCancel)},
      {"help back",
       {Of(&FrmMain::imgButMenu), Of(&FrmMain::imgMenuHelp)},
       Of(&FrmMain::imgBackToGame)},
      {"exit no", {Of(&FrmMain::imgButMenu), Of(&FrmMain::imgExit)}, Of(&FrmMain::imgExitNO)},
  };
  return ways;
}

class ScreenExitTest : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override {
    // Without the generated layout data the start-up stops before the main window, so every case
    // is skipped instead of failing.
    if (!std::filesystem::exists(std::filesystem::path(GAME_DIR) / "TOVREK10.DAT")) {
      GTEST_SKIP() << "the program folder has not been generated";
    }
    f.StartUp();
  }
  GameFixture f;
  Game& g = *f.game;
  FrmMain& m = g.frmMain;
};

TEST_P(ScreenExitTest, TheNextClickOnMenuOpensIt) {
  const Way& way = Ways()[GetParam()];
  for (const Pick& p : way.open) f.ClickOn(p(m));
  ui::Control& out = way.out(m);
  // Stops the case if the route never reached its screen, since clicking a hidden button would
  // prove nothing about the way out.
  ASSERT_TRUE(out.Showing()) << way.name;
  f.ClickOn(out);
  // Back on the board, the backdrop must be hidden.
  EXPECT_FALSE(m.picBlack.Visible()) << way.name;
  f.ClickOn(m.imgButMenu);
  // One click on Menu must be enough; a route that swallows it fails here, under its own name.
  EXPECT_TRUE(m.picMenu.Showing()) << way.name << ": the first click on Menu was lost";
}

// One case per entry of Ways(); the 14 routes run as cases 0 to 13.
INSTANTIATE_TEST_SUITE_P(AllScreens, ScreenExitTest, ::testing::Range(size_t(0), Ways().size()));

}  // namespace
