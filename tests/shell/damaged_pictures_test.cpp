// Picture files that do not load, as a player meets them: one box naming the
// file once a run, a board that is never dealt without a tile set, start-up
// stopped when no tile set loads at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "board/picture_files.h"
#include "core/game_numbers.h"
#include "core/two_digits.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string DataFile(int number) {
  return "DATA/TOVREK10.D" + TwoDigits(number);
}

// True when `p` shows the pixels of the generated picture file `number`.
bool ShowsFile(const ui::Picture& p, int number) {
  const ui::Picture want = ui::Picture::Load(fs::path(GAME_DIR) / DataFile(number));
  if (p.empty() || want.empty() || p.Width() != want.Width() || p.Height() != want.Height()) {
    return false;
  }
  for (int x = 5; x < want.Width(); x += 37) {
    for (int y = 5; y < want.Height(); y += 41) {
      if (p.At(x, y) != want.At(x, y)) return false;
    }
  }
  return true;
}

class DamagedPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(GAME_DIR) / "TOVREK10.DAT")) {
      GTEST_SKIP() << "the program folder has not been generated";
    }
  }

  // A program folder whose picture files `cut` are cut to 1,000 bytes and
  // `missing` are not there, with an options file of the given game type.
  void Build(const std::vector<int>& cut, int game_type = 1, const std::vector<int>& missing = {}) {
    f = std::make_unique<GameFixture>([&](const fs::path& folder) {
      for (int n : cut) GameFixture::CutGeneratedFile(folder, DataFile(n), 1000);
      for (int n : missing) fs::remove(folder / DataFile(n));
      options_.assign(492, '\0');
      options_[0] = char(game_type);
      std::ofstream(folder / "tovrek10-cnf", std::ios::binary) << options_;
    });
    testing::internal::CaptureStderr();
    f->StartUp();
    stderr_ = testing::internal::GetCapturedStderr();
  }

  Game& g() { return *f->game; }
  FrmMain& m() { return f->game->frmMain; }
  const std::vector<platform::FakePlatform::Message>& Boxes() const { return f->platform.messages; }
  void Contains(const std::string& text, const std::string& part) const {
    EXPECT_NE(text.find(part), std::string::npos) << "\"" << part << "\" not in:\n" << text;
  }
  std::string PathOf(int number) const { return (f->dir.path() / DataFile(number)).string(); }
  // Every tile dealt shows a cell of the strip, and the strip shows `file`.
  void ExpectDealtWith(int file) {
    EXPECT_TRUE(ShowsFile(g().frmClips.clpTileSet.GetPicture(), file)) << file;
    int shown = 0;
    for (int i = 1; i < m().imgTile.Count(); ++i) {
      if (!m().imgTile[i].Visible()) continue;
      ++shown;
      EXPECT_FALSE(m().imgTile[i].GetPicture().empty()) << "tile " << i;
    }
    EXPECT_GT(shown, 0);
  }
  void EndAndStartAgain() {
    f->ClickOn(m().imgbutEnd);
    f->ClickOn(m().imgEndYES);
    ASSERT_TRUE(m().imgbutStart.Visible());
    f->ClickOn(m().imgbutStart);
  }

  std::unique_ptr<GameFixture> f;
  std::string options_, stderr_;
};

TEST_F(DamagedPictures, ADamagedTileSetIsToldOnceAndTheNextSetIsDealt) {
  Build({37});
  ASSERT_TRUE(m().Visible());
  ASSERT_EQ(Boxes().size(), 1u);
  Contains(Boxes()[0].text, PathOf(37));
  Contains(Boxes()[0].text, "Tile set 2 is used in place of tile set 1.");
  Contains(stderr_, PathOf(37));
  EXPECT_EQ(g().shell.TileSet, 1) << "the player's choice stays";

  f->ClickOn(m().imgbutStart);
  ExpectDealtWith(38);
  f->Screenshot("damaged-tile-set-dealt");

  // A new deal, and one that cycles back to the damaged set, box no more.
  EndAndStartAgain();
  g().shell.TileSetCycle = 1;
  EndAndStartAgain();
  ExpectDealtWith(38);
  EXPECT_EQ(g().shell.TileSetCycle, 2);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Slurp(f->dir.path() / "tovrek10-cnf"), options_)
      << "the options file is not rewritten for a picture";
}

TEST_F(DamagedPictures, StartUpGathersWhatItFindsIntoOneBox) {
  // Tile sets 1 to 8 (the second missing) and background 1: nine files, five
  // of them named.
  Build({37, 39, 40, 41, 42, 43, 44, 1}, kFinesse, {38});
  ASSERT_TRUE(m().Visible());
  ASSERT_EQ(Boxes().size(), 1u);
  const std::string& text = Boxes()[0].text;
  for (int n : {37, 38, 39, 40, 41}) Contains(text, PathOf(n));
  Contains(text, PathOf(38) + ": missing");
  EXPECT_EQ(text.find(PathOf(42)), std::string::npos) << text;
  Contains(text, "and 4 more");
  Contains(text, "Tile set 9 is used in place of tile set 1.");
  Contains(text, "Background 1 shows as a plain colour.");
  f->ClickOn(m().imgbutStart);
  ExpectDealtWith(45);
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(DamagedPictures, WithoutAnyTileSetTheStartUpStopsWithAMessage) {
  std::vector<int> every_set(kTileSets);
  for (int k = 0; k < kTileSets; ++k) every_set[std::size_t(k)] = 37 + k;
  Build(every_set);
  EXPECT_FALSE(m().Visible());
  EXPECT_TRUE(f->app.Quitting());
  EXPECT_FALSE(f->platform.game_mode) << "the desktop's own mode is back";
  ASSERT_EQ(Boxes().size(), 1u);
  const std::string& text = Boxes()[0].text;
  Contains(text, "cannot start: none of its tile sets can be loaded");
  Contains(text, PathOf(37));
  Contains(text, "and 19 more");
}

TEST_F(DamagedPictures, ADamagedBackgroundLeavesAPlainBoardAndOneBox) {
  Build({5});
  EXPECT_TRUE(Boxes().empty());
  g().shell.BackgroundCycle = 5;  // the next deals show backgrounds 5 and 6
  f->ClickOn(m().imgbutStart);
  ASSERT_EQ(Boxes().size(), 1u);
  Contains(Boxes()[0].text, PathOf(5));
  Contains(Boxes()[0].text, "Background 5 shows as a plain colour.");
  EXPECT_TRUE(m().picBoard.GetPicture().empty());
  // Between the tiles the board shows its own colour.
  const ui::Surface& screen = f->app.Render();
  const int x = m().picBoard.ScreenLeft() + 3, y = m().picBoard.ScreenTop() + 3;
  ASSERT_EQ(f->app.HitTest(x, y), &m().picBoard);
  EXPECT_EQ(screen.at(x, y), m().picBoard.BackColor);
  ExpectDealtWith(37);

  EndAndStartAgain();
  EXPECT_TRUE(ShowsFile(m().picBoard.GetPicture(), 6));
  g().shell.BackgroundCycle = 5;
  EndAndStartAgain();
  EXPECT_TRUE(m().picBoard.GetPicture().empty());
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(DamagedPictures, TheOptionsScreenShowsTheSetThatStandsInAndCancelPutsThePlaySetBack) {
  Build({37, 41});
  ASSERT_EQ(Boxes().size(), 1u);  // tile set 1, at start-up
  f->ClickOn(m().imgbutStart);
  f->ClickOn(m().imgButMenu);
  f->ClickOn(m().imgMenuOptions);
  ASSERT_TRUE(m().picOptions.Showing());
  const auto press_set = [&](int set) {
    const auto& strip = m().lblOptionsTileSet;
    f->app.InjectClick(strip.ScreenLeft() + 60 * ((set - 1) % 12) + 30,
                       strip.ScreenTop() + 60 * ((set - 1) / 12) + 30);
    ASSERT_EQ(g().shell.OptTileSet, set);
  };
  // Set 5 was not told of yet: a box, and the sample shows the set used for it.
  press_set(5);
  ASSERT_EQ(Boxes().size(), 2u);
  Contains(Boxes()[1].text, PathOf(41));
  Contains(Boxes()[1].text, "Tile set 6 is used in place of tile set 5.");
  EXPECT_TRUE(ShowsFile(g().frmClips.clpTileSet.GetPicture(), 42));
  EXPECT_FALSE(m().imgTileSetSample.GetPicture().empty());
  press_set(1);  // told at start-up
  EXPECT_TRUE(ShowsFile(g().frmClips.clpTileSet.GetPicture(), 38));
  EXPECT_EQ(Boxes().size(), 2u);

  f->ClickOn(m().imgButOptionsCancel);
  ExpectDealtWith(38);
  EXPECT_EQ(g().frmClips.clpTileSet.Rows(), 9);

  // Accepted, the damaged set stays the player's choice; the board takes the next.
  f->ClickOn(m().imgButMenu);
  f->ClickOn(m().imgMenuOptions);
  press_set(5);
  f->ClickOn(m().imgButOptionsAccept);
  EXPECT_EQ(g().shell.TileSet, 5);
  ExpectDealtWith(42);
  EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(DamagedPictures, ScreensAndWindowArtAreToldOnceInOneBox) {
  // The main window's own art is told with start-up's pictures.
  f = std::make_unique<GameFixture>([&](const fs::path& folder) {
    GameFixture::CutGeneratedFile(folder, "art/imgbutStart.png", 1000);
    GameFixture::CutGeneratedFile(folder, DataFile(picture_file::kOptionsScreen), 1000);
    GameFixture::CutGeneratedFile(folder, DataFile(picture_file::kTileSetNames), 1000);
  });
  testing::internal::CaptureStderr();
  f->StartUp();
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(m().Visible());
  ASSERT_EQ(Boxes().size(), 1u);
  Contains(Boxes()[0].text, (f->dir.path() / "art/imgbutStart.png").string());
  Contains(Boxes()[0].text, "The game shows a plain colour where a picture is missing.");

  // Two of the options screen's six pictures: one box as it opens, and the
  // screen still works; opened again, it says nothing more.
  for (int visit = 1; visit <= 2; ++visit) {
    f->ClickOn(m().imgButMenu);
    f->ClickOn(m().imgMenuOptions);
    ASSERT_TRUE(m().picOptions.Showing()) << visit;
    f->ClickOn(m().imgButOptionsCancel);
    ASSERT_FALSE(m().picOptions.Showing()) << visit;
  }
  ASSERT_EQ(Boxes().size(), 2u);
  Contains(Boxes()[1].text, PathOf(picture_file::kOptionsScreen));
  Contains(Boxes()[1].text, PathOf(picture_file::kTileSetNames));
  EXPECT_EQ(Boxes()[1].text.find(PathOf(picture_file::kBackgroundNames)), std::string::npos);
}

TEST_F(DamagedPictures, WisdomWithoutItsLettersShowsTheTileSetAndSaysSoOnce) {
  Build({89}, kWisdom);
  ASSERT_TRUE(m().Visible());
  ASSERT_EQ(Boxes().size(), 1u);
  Contains(Boxes()[0].text, PathOf(89));
  Contains(Boxes()[0].text, "Wisdom's tiles show tile set 1 in place of their letters");
  f->ClickOn(m().imgbutStart);
  ExpectDealtWith(37);
  // The options screen loads the letters again when it closes.
  f->ClickOn(m().imgButMenu);
  f->ClickOn(m().imgMenuOptions);
  f->ClickOn(m().imgButOptionsAccept);
  ExpectDealtWith(37);
  EXPECT_EQ(Boxes().size(), 1u);
}

}  // namespace
