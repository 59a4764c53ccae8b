/*
 * Tests the picture strips held by FrmClips and the loading of numbered picture files. kShapes
 * gives each strip's grid and cell size, reached through a pointer to member, and Numbered builds
 * pictures whose pixels encode their own position, so a cell's offset can be checked. The tests
 * cover each cell's shape and order, empty cells out of range or after Release, loading the tile
 * set and background, one message per unreadable file, and refusing files over the size bound
 * before they are read.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <iterator>
#include <string>

#include "board/picture_files.h"
#include "core/form_art.h"
#include "platform/platform.h"
#include "support/game_fixture.h"

namespace {

// The strips as the game reads them: name, rows, columns and cell size.
struct Shape {
  // A pointer to member, so one table can reach every strip of any FrmClips.
  ui::PictureStrip FrmClips::*strip;
  const char* name;
  int rows, columns, cell_w, cell_h;
};

// A strip's full picture is columns*cell_w by rows*cell_h pixels; for the tile set that is 12*60
// by 9*60.
constexpr Shape kShapes[] = {
    {&FrmClips::clpTileSet, "clpTileSet", 9, 12, 60, 60},
    {&FrmClips::clpTileSample, "clpTileSample", 2, 12, 60, 60},
    {&FrmClips::clpNotes, "clpNotes", 13, 1, 115, 48},
    {&FrmClips::clpDigits, "clpDigits", 1, 11, 22, 42},
    {&FrmClips::clpBlueDigitsA, "clpBlueDigitsA", 10, 1, 17, 24},
    {&FrmClips::clpBlueDigitsB, "clpBlueDigitsB", 10, 1, 15, 24},
    {&FrmClips::clpButtons, "clpButtons", 12, 10, 115, 29},
    {&FrmClips::clpBackName, "clpBackName", 38, 1, 220, 26},
    {&FrmClips::clpTileName, "clpTileName", 26, 1, 190, 30},
    {&FrmClips::clpButGroupOff, "clpButGroupOff", 1, 10, 30, 62},
    {&FrmClips::clpButGroupOn, "clpButGroupOn", 1, 10, 30, 62},
};

// A strip picture of the given shape in which every pixel tells its own place.
ui::Picture Numbered(int w, int h) {
  ui::Surface s(w, h);
  for (int y = 0; y < h; ++y) {
    // Red and green hold x and y modulo 256, and blue holds their high parts. For example (300,10)
    // gives Rgb(44,10,16).
    for (int x = 0; x < w; ++x) s.at(x, y) = ui::Rgb(x % 256, y % 256, (x / 256) * 16 + y / 256);
  }
  return ui::Picture(std::move(s));
}

TEST(PictureStrips, EachStripHasItsShapeAndTheFixedOnesTheirPictures) {
  GameFixture f;
  FrmClips& c = f.game->frmClips;
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    ui::PictureStrip& strip = c.*s.strip;
    EXPECT_EQ(strip.Name, s.name);
    EXPECT_EQ(strip.Rows(), s.rows);
    EXPECT_EQ(strip.Columns(), s.columns);
    // The three screen strips come with their screens; every other one is there from the start.
    const std::string name = s.name;
    // These three strips start empty, so each gets a numbered picture of exactly its strip size
    // before a cell is taken.
    if (name == "clpButtons" || name == "clpBackName" || name == "clpTileName") {
      EXPECT_TRUE(strip.GetPicture().empty());
      strip.SetPicture(Numbered(s.columns * s.cell_w, s.rows * s.cell_h));
    }
    // Taking the last cell, index rows*columns-1, shows the strip has the full expected size.
    const ui::Picture last = strip.Cell(s.rows * s.columns - 1);
    EXPECT_EQ(last.Width(), s.cell_w);
    EXPECT_EQ(last.Height(), s.cell_h);
  }
  for (const ui::Picture* p :
       {&c.imgWisdomTile, &c.imgGreenLight[0], &c.imgGreenLight[1], &c.imgOptGame[1],
        &c.imgOption[0], &c.imgChooseLayout[1], &c.imgRandomLayout[0]}) {
    EXPECT_FALSE(p->empty());
  }
  EXPECT_EQ(c.imgBackgrounds.Width(), 720);
  EXPECT_EQ(c.imgGreenLight[1].Width(), 30);
}

TEST(PictureStrips, CellsCountAlongTheRowsThenDown) {
  GameFixture f;
  FrmClips& c = f.game->frmClips;
  // Cell 36 of the tile set is the first of its fourth row: face 1 lit up.
  const ui::Picture hover1 = c.clpTileSet.Cell(36);
  EXPECT_EQ(hover1.x(), 0);
  EXPECT_EQ(hover1.y(), 180);
  // 1150 by 348 is ten columns of 115 by twelve rows of 29.
  c.clpButtons.SetPicture(Numbered(1150, 348));
  for (int j : {0, 4, 11}) {
    for (int g : {0, 3, 9}) {
      // Index g + 10*j is column g of row j, because cells count along a row first.
      const ui::Picture cell = c.clpButtons.Cell(g + 10 * j);
      EXPECT_EQ(cell.x(), 115 * g);
      EXPECT_EQ(cell.y(), 29 * j);
    }
  }
}

TEST(PictureStrips, ACellBeyondTheStripOrOfAReleasedStripIsEmpty) {
  GameFixture f;
  FrmClips& c = f.game->frmClips;
  // clpNotes has 13 cells, 0 to 12, so 13 and -1 both fall outside.
  EXPECT_TRUE(c.clpNotes.Cell(13).empty());
  EXPECT_TRUE(c.clpNotes.Cell(-1).empty());
  const ui::Picture kept = c.clpNotes.Cell(4);
  c.clpNotes.Release();
  EXPECT_TRUE(c.clpNotes.Cell(4).empty());
  EXPECT_EQ(kept.Width(), 115);  // a cell taken earlier stays valid
}

TEST(PictureFiles, TheTileSetAndTheBackgroundComeFromTheirNumberedFiles) {
  GameFixture f;
  Game& g = *f.game;
  LoadTileSetStrip(g, 89);
  // 720 is twelve columns of 60.
  EXPECT_EQ(g.frmClips.clpTileSet.GetPicture().Width(), 720);
  LoadBoardBackground(g, 36);
  EXPECT_EQ(g.frmMain.picBoard.GetPicture().Width(), 752);
  EXPECT_EQ(g.frmMain.picBoard.GetPicture().Height(), 482);
}

// A tile set that does not load gives way to the next that does (see
// tests/shell/damaged_pictures_test.cpp); these leave their picture empty.
TEST(PictureFiles, AFileThatCannotBeReadLeavesAnEmptyPictureAndOneMessage) {
  GameFixture f(false);
  Game& g = *f.game;
  f.dir.Write("data/tovrek10.d07", "not a picture at all");
  const struct {
    const char* what;
    void (*load)(Game&);
    bool (*empty)(const Game&);
  } cases[] = {
      {"not a tile set", [](Game& g) { LoadTileSetStrip(g, 5); },
       [](const Game& g) { return g.frmClips.clpTileSet.GetPicture().empty(); }},
      {"damaged background", [](Game& g) { LoadBoardBackground(g, 7); },
       [](const Game& g) { return g.frmMain.picBoard.GetPicture().empty(); }},
      {"missing background", [](Game& g) { LoadBoardBackground(g, 8); },
       [](const Game& g) { return g.frmMain.picBoard.GetPicture().empty(); }},
      {"no such background", [](Game& g) { LoadBoardBackground(g, 37); },
       [](const Game& g) { return g.frmMain.picBoard.GetPicture().empty(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both pictures are filled before each case, so an empty result shows that the load cleared
    // them.
    g.frmClips.clpTileSet.SetPicture(Numbered(720, 540));
    g.frmMain.picBoard.SetPicture(Numbered(752, 482));
    testing::internal::CaptureStderr();
    c.load(g);
    const std::string err = testing::internal::GetCapturedStderr();
    // Exactly one newline on stderr means exactly one message per failed load.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(c.empty(g));
  }
}

TEST(PictureFiles, AFileOverThePictureBoundIsRefusedBeforeItIsRead) {
  namespace fs = std::filesystem;
  const std::string png = Slurp(fs::path(GAME_DIR) / "DATA" / "TOVREK10.D37");
  ASSERT_FALSE(png.empty()) << "the program folder has not been generated";
  GameFixture f(false);
  Game& g = *f.game;
  constexpr std::uintmax_t kBound = platform::kMaxPictureFileBytes;
  // A real picture padded (sparsely) to the size: libpng stops at its end, so
  // only the bound tells a file past it from one within.
  const struct {
    const char* file;
    std::uintmax_t size;
    bool loads;
    ui::Picture (*load)(Game&);
  } cases[] = {
      {"DATA/TOVREK10.D37", kBound, true, [](Game& g) { return LoadPictureFile(g, 37); }},
      {"DATA/TOVREK10.D38", kBound + 1, false, [](Game& g) { return LoadPictureFile(g, 38); }},
      {"DATA/TOVREK10.D01", std::uintmax_t(4) << 30, false,
       [](Game& g) { return LoadPictureFile(g, 1); }},
      {"art/imgLogo.png", kBound + 1, false, [](Game& g) { return LoadArt(g, "imgLogo"); }},
  };
  struct rusage before {};
  ::getrusage(RUSAGE_SELF, &before);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // resize_file grows the written copy of the real picture to the case's size, past the
    // picture's own end.
    fs::resize_file(f.dir.Write(c.file, png), c.size);
    testing::internal::CaptureStderr();
    const ui::Picture p = c.load(g);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(!p.empty(), c.loads) << err;
    if (!c.loads) {
      EXPECT_NE(err.find(std::to_string(c.size) + " bytes, more than"), std::string::npos) << err;
    }
  }
  // The 4 GB file was refused on its size alone.
  struct rusage after {};
  ::getrusage(RUSAGE_SELF, &after);
  // ru_maxrss counts kilobytes on Linux, so peak memory may grow by less than 64 MiB. That is far
  // below the 4 GiB a read would need.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes";
}

}  // namespace
