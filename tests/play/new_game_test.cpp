/*
 * Tests the dealing of a new game. It covers PickDealLayout's choice of layout in each random mode
 * and AdvanceCycle's wrap. It also covers NewGame, ResetForNextGame and the Start button as they
 * load tile sets and backgrounds, set labels, fall back from settings out of range and carry an
 * armed aid into the next game. Layout drawing is tested on its own by passing a seeded
 * std::mt19937 through Uniform, so each run repeats the same draws. NewGameTest's Deal clears
 * ResetStartButtons before each NewGame call, and loaded pictures are compared pixel for pixel
 * with data files.
 */
#include "play/new_game.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "core/two_digits.h"
#include "platform/files.h"
#include "play/end_of_game.h"
#include "play/notes.h"
#include "play/pair_peek.h"
#include "support/tile_board.h"

namespace {

DrawBetween Uniform(std::mt19937& rng) {
  // Draws from [lo, hi], returning lo when hi < lo because uniform_int_distribution needs lo ≤ hi;
  // the lambda holds rng by reference, so rng must outlive it.
  return [&rng](int lo, int hi) {
    return hi < lo ? lo : std::uniform_int_distribution<int>(lo, hi)(rng);
  };
}

// The layout groups drawn by mode 6 in `n` deals.
std::map<int, int> GroupsDrawn(const std::array<int, 10>& choice, int n) {
  // A fixed seed makes the counts below repeat from run to run.
  std::mt19937 rng(7);
  std::map<int, int> groups;
  for (int k = 0; k < n; ++k) {
    const int layout = PickDealLayout(6, 1, choice, Uniform(rng));
    EXPECT_GE(layout, 1);
    EXPECT_LE(layout, 120);
    // Layouts 1–120 form ten groups of twelve: 1–12 is group 0 and 109–120 is group 9.
    ++groups[(layout - 1) / 12];
  }
  return groups;
}

TEST(PickDealLayout, ModeSixDrawsAMarkedGroupWithEqualChance) {
  std::array<int, 10> choice{};
  choice[3] = choice[7] = 1;
  choice[5] = 2;  // only 1 marks a group
  const auto two = GroupsDrawn(choice, 2000);
  ASSERT_EQ(two.size(), 2u);
  // Two marked groups over 2000 draws expect about 1000 each, and the bound of 900 allows for
  // spread.
  EXPECT_GT(two.at(3), 900);
  EXPECT_GT(two.at(7), 900);

  // With no group marked, every draw lands in group 0.
  EXPECT_EQ(GroupsDrawn({}, 200), (std::map<int, int>{{0, 200}})) << "none marked: group 0";

  std::array<int, 10> all;
  all.fill(1);
  const auto ten = GroupsDrawn(all, 5000);
  ASSERT_EQ(ten.size(), 10u);
  // Ten groups over 5000 draws average 500 each.
  for (const auto& [group, n] : ten) EXPECT_GT(n, 400) << "group " << group;
}

TEST(PickDealLayout, TheOtherModesDrawTheirClassOrKeepTheLayout) {
  const struct {
    int mode, lo, hi;
  } cases[] = {{0, 57, 57},  {1, 1, 120},   {2, 1, 12},  {3, 13, 72},
               {4, 73, 108}, {5, 109, 120}, {7, 57, 57}, {-1, 57, 57}};
  std::mt19937 rng(3);
  for (const auto& c : cases) {
    int lo = 999, hi = 0;
    for (int k = 0; k < 500; ++k) {
      // The group choice is empty here, so group marks play no part.
      const int layout = PickDealLayout(c.mode, 57, {}, Uniform(rng));
      lo = std::min(lo, layout);
      hi = std::max(hi, layout);
    }
    EXPECT_EQ(lo, c.lo) << "mode " << c.mode;
    EXPECT_EQ(hi, c.hi) << "mode " << c.mode;
  }
}

TEST(AdvanceCycle, WrapsAfterTheLast) {
  EXPECT_EQ(AdvanceCycle(5, 24), 6);
  // After the last value the cycle returns to 1, not 0.
  EXPECT_EQ(AdvanceCycle(24, 24), 1);
  EXPECT_EQ(AdvanceCycle(36, 36), 1);
}

class NewGameTest : public TileBoardTest {
 protected:
  ui::Picture PictureFile(int n) const {
    const auto path = platform::ResolveGamePath(f.dir.path(), "\\DATA\\TOVREK10.D" + TwoDigits(n));
    return path ? ui::Picture::Load(*path) : ui::Picture();
  }
  static bool SamePixels(const ui::Picture& a, const ui::Picture& b) {
    // Returns false unless both pictures have a surface, so a file that failed to load never
    // matches.
    return a.surface() && b.surface() && a.surface()->pixels == b.surface()->pixels;
  }
  void Deal() {
    g.play.ResetStartButtons = 0;
    NewGame(g);
  }
};

TEST_F(NewGameTest, ModeZeroDealsTheChosenLayoutAndKeepsTheLabels) {
  SetGameType(1);
  // Mode 0 keeps layout 57 (144 tiles) and leaves the label as it was set.
  g.shell.RandomLayoutOpt = 0;
  g.shell.CurLayout = 57;
  m.lblLayoutMain[0].SetCaption("as it was");
  Deal();
  EXPECT_EQ(g.shell.CurLayout, 57);
  EXPECT_EQ(g.board.TilesOnBoard, 144);
  EXPECT_EQ(m.lblLayoutMain[0].Caption(), "as it was");
  EXPECT_EQ(g.play.GameInProgress, 1);
  EXPECT_FALSE(m.imgbutStart.Visible());
  EXPECT_TRUE(m.imgbutEnd.Visible());
  EXPECT_FALSE(m.imgTile[1].Visible()) << "the tiles wait for Start to show them";
}

TEST_F(NewGameTest, ARandomModeNamesTheLayoutItDrew) {
  SetGameType(1);
  g.shell.RandomLayoutOpt = 6;
  g.shell.GroupChoice = {};
  // With only group 9 marked, the layout is 109 or higher and the board has 288 tiles.
  g.shell.GroupChoice[9] = 1;
  Deal();
  EXPECT_GE(g.shell.CurLayout, 109);
  EXPECT_EQ(g.board.TilesOnBoard, 288);
  EXPECT_EQ(m.lblLayoutMain[0].Caption(), g.board.LayoutName[g.shell.CurLayout]);
  EXPECT_EQ(m.lblLayoutMain[1].Caption(), m.lblLayoutMain[0].Caption());
}

TEST_F(NewGameTest, CyclesLoadTheirSetAndWrap) {
  SetGameType(1);
  g.shell.TileSetCycle = 24;
  g.shell.BackgroundCycle = 36;
  Deal();
  // The tile-set file is the cycle plus 36 (cycle 24 gives file 60, cycle 1 gives file 37), and
  // background cycle 36 gives file 36; both cycles then wrap to 1.
  EXPECT_TRUE(SamePixels(g.frmClips.clpTileSet.GetPicture(), PictureFile(60)));
  EXPECT_TRUE(SamePixels(m.picBoard.GetPicture(), PictureFile(36)));
  EXPECT_EQ(g.shell.TileSetCycle, 1);
  EXPECT_EQ(g.shell.BackgroundCycle, 1);
  EXPECT_TRUE(m.imgTile[1].GetPicture().SameAs(g.frmClips.clpTileSet.Cell(0)))
      << "the tiles take the new set";
  Deal();
  EXPECT_TRUE(SamePixels(g.frmClips.clpTileSet.GetPicture(), PictureFile(37)));
  EXPECT_EQ(g.shell.TileSetCycle, 2);
}

TEST_F(NewGameTest, WisdomKeepsItsLetterTiles) {
  SetGameType(3);
  // Type 3 keeps its own tile picture and does not advance the cycle, even with random tile sets
  // on.
  const ui::Picture letters = g.frmClips.clpTileSet.GetPicture();
  g.shell.TileSetCycle = 5;
  g.shell.TileSetRandom = 1;
  Deal();
  EXPECT_TRUE(g.frmClips.clpTileSet.GetPicture().SameAs(letters));
  EXPECT_EQ(g.shell.TileSetCycle, 5);
  EXPECT_EQ(m.lblScore[0].Caption(), "0");
  EXPECT_EQ(Note(), "11");
  EXPECT_EQ(m.lblBonus[0].Caption(), " 0");
  EXPECT_TRUE(m.lblBonus[0].Visible() && m.lblBonus[1].Visible());
}

TEST_F(NewGameTest, TheScoreLabelsFollowTheGameType) {
  const struct {
    int type;
    const char* dealt;
    const char* reset;
  } cases[] = {{1, "0", "Score"}, {2, "", ""}, {3, "0", "Score"}};
  for (const auto& c : cases) {
    SetGameType(c.type);
    Deal();
    EXPECT_EQ(m.lblScore[0].Caption(), c.dealt) << c.type;
    EXPECT_EQ(m.lblScore[1].Caption(), c.dealt) << c.type;
    // ResetForNextGame is called only once the game is marked over.
    g.play.GameInProgress = 0;
    ResetForNextGame(g);
    EXPECT_EQ(m.lblScore[0].Caption(), c.reset) << c.type;
  }
}

TEST_F(NewGameTest, SettingsOutOfRangeFallBack) {
  SetGameType(1);
  // All four settings are out of range.
  g.shell.RandomLayoutOpt = 9;
  g.shell.CurLayout = 999;
  g.shell.TileSetCycle = 30;
  g.shell.BackgroundCycle = -4;
  testing::internal::CaptureStderr();
  Deal();
  const std::string said = testing::internal::GetCapturedStderr();
  // The mode falls back to 0, the layout to 1 (72 tiles) and the tile-set cycle to 0, and stderr
  // names both the bad layout and the bad cycle.
  EXPECT_EQ(g.shell.RandomLayoutOpt, 0);
  EXPECT_EQ(g.shell.CurLayout, 1);
  EXPECT_EQ(g.board.TilesOnBoard, 72);
  EXPECT_EQ(m.lblLayoutMain[0].Caption(), g.board.LayoutName[1]);
  EXPECT_EQ(g.shell.TileSetCycle, 0);
  EXPECT_NE(said.find("layout 999"), std::string::npos) << said;
  EXPECT_NE(said.find("cycle 30"), std::string::npos) << said;
}

TEST_F(NewGameTest, TheResetOnlyBringsStartBackAndDealsNothing) {
  StartLayout(14, 1);
  const int tiles = g.board.TilesOnBoard;
  ClickTile(g.play.FreePairA[1]);
  const int selected = g.play.SelectedTile;
  g.play.PeekPending = 1;
  g.play.PushPending = 1;
  g.play.MixLeft = 0;
  g.shell.RandomLayoutOpt = 2;
  g.play.GameInProgress = 0;
  // The reset clears the selection and sets MixLeft to 2. It leaves the board, the layout number
  // and a pending Peek or Push as they were, and with a random mode the label reads "Random".
  ResetForNextGame(g);
  EXPECT_EQ(g.play.ResetStartButtons, 0);
  EXPECT_TRUE(m.imgbutStart.Visible());
  EXPECT_FALSE(m.imgbutEnd.Visible());
  EXPECT_EQ(g.shell.CurLayout, 14);
  EXPECT_EQ(g.board.TilesOnBoard, tiles);
  EXPECT_TRUE(m.imgTile[selected].Visible()) << "the tiles are not touched";
  EXPECT_EQ(m.lblLayoutMain[0].Caption(), "Random");
  EXPECT_EQ(g.play.TileSelected, 0);
  EXPECT_EQ(g.play.MixLeft, 2);
  EXPECT_EQ(g.play.PeekPending, 1);
  EXPECT_EQ(g.play.PushPending, 1);
}

TEST_F(NewGameTest, TheResetTakesDownAPairHintAndARefusedWord) {
  StartLayout(14, 1);
  const int t = g.play.FreePairA[1];
  g.play.PairHintFace = TagFace(m.imgTile[t].Tag);
  ShowTileState(g, t, kTileSelected);
  m.lblWord.Tag = "NOTACCEPTED";
  m.lblWord.SetForeColor(ui::Rgb(255, 0, 0));
  g.play.GameInProgress = 0;
  ResetForNextGame(g);
  EXPECT_EQ(g.play.PairHintFace, 0);
  EXPECT_TRUE(Shows(t, kTileNormal));
  EXPECT_EQ(m.lblWord.Tag, "");
  EXPECT_EQ(m.lblWord.ForeColor, ui::Rgb(192, 192, 192));
}

TEST_F(NewGameTest, AnAidArmedWhenTheGameEndsTakesTheFirstPressOfTheNext) {
  const struct {
    const char* aid;
    void (*arm)(Game&);
  } cases[] = {{"Peek", ArmPeek}, {"Pair", ArmPair}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aid);
    StartLayout(14, 1);
    c.arm(g);
    g.play.GameInProgress = 0;  // the game ends while the aid waits
    HideAllTiles(g);
    ResetForNextGame(g);
    // Start begins the next game with the aid still armed, so the first tile press goes to the aid
    // and uses one of its uses.
    f.ClickOn(m.imgbutStart);
    const int t = g.play.FreePairA[1];
    const int peek_left = g.play.PeekLeft, pair_left = g.play.PairLeft;
    ClickTile(t);
    EXPECT_EQ(g.play.TileSelected, 0) << "the press was not played";
    if (std::string(c.aid) == "Peek") {
      EXPECT_TRUE(m.picPeek.Visible());
      EXPECT_EQ(g.play.PeekPending, 0);
      EXPECT_EQ(g.play.PeekLeft, peek_left - 1);
    } else {
      EXPECT_EQ(g.play.PairHintFace, TagFace(m.imgTile[t].Tag));
      EXPECT_TRUE(Shows(t, kTileSelected));
      EXPECT_EQ(g.play.PairLeft, pair_left - 1);
    }
    // Reset again and shut the peek window so the next case starts from the same point.
    g.play.GameInProgress = 0;
    HideAllTiles(g);
    ResetForNextGame(g);
    m.picPeek.SetVisible(false);
  }
}

class StartButton : public TileBoardTest {};

TEST_F(StartButton, TheRightButtonDoesNothing) {
  SetGameType(1);
  const int left = m.imgbutStart.Left();
  const int x = m.imgbutStart.ScreenLeft() + 20, y = m.imgbutStart.ScreenTop() + 10;
  // A right-button press neither moves Start nor sets ButtonDown.
  f.app.InjectMouseDown(x, y, ui::kRightButton);
  EXPECT_EQ(m.imgbutStart.Left(), left);
  EXPECT_EQ(g.shell.ButtonDown, 0);
  f.app.InjectMouseUp(x, y, ui::kRightButton);
  EXPECT_EQ(g.play.GameInProgress, 0);
  EXPECT_TRUE(m.imgbutStart.Visible());
  EXPECT_EQ(Note(), "4");
}

TEST_F(StartButton, ALeftReleaseAnywhereDeals) {
  SetGameType(1);
  g.shell.CurLayout = 3;
  const int left = m.imgbutStart.Left();
  f.app.InjectMouseDown(m.imgbutStart.ScreenLeft() + 5, m.imgbutStart.ScreenTop() + 5);
  // A left press moves Start one pixel right; the release, even away from the button, moves it
  // back and deals.
  EXPECT_EQ(m.imgbutStart.Left(), left + 1);
  f.app.InjectMouseUp(100, 100);
  EXPECT_EQ(m.imgbutStart.Left(), left);
  EXPECT_EQ(g.play.GameInProgress, 1);
  // Layout 3 deals 72 tiles, so tile 73 stays hidden.
  EXPECT_EQ(g.board.TilesOnBoard, 72);
  EXPECT_TRUE(m.imgTile[72].Visible());
  EXPECT_FALSE(m.imgTile[73].Visible());
  EXPECT_EQ(Note(), "6");
  // In this game type the clock is set to 7500 but not started.
  EXPECT_EQ(g.play.AgilityClock, 7500);
  EXPECT_FALSE(m.tmrAgility.Enabled());
  EXPECT_FALSE(m.imgMixFinesseDIS.Visible()) << "the aids are usable";
}

TEST_F(StartButton, AgilityStartsTheClock) {
  StartLayout(3, 2);
  EXPECT_TRUE(m.tmrAgility.Enabled());
  // One second of time takes the clock from 7500 to 7490.
  f.app.AdvanceTime(1000);
  EXPECT_EQ(g.play.AgilityClock, 7490);
}

}  // namespace
