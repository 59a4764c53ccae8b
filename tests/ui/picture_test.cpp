// Pictures as shared values, strip cells, and picture files.
#include "ui/picture.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "support/temp_dir.h"

namespace {

// A w x h picture whose pixel (x, y) encodes its own position.
ui::Picture Numbered(int w, int h) {
  // Red holds x and green holds y, with blue fixed at 7, so each pixel of a cut-out tells where it
  // came from.
  ui::Surface s(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) s.at(x, y) = ui::Rgb(x, y, 7);
  }
  return ui::Picture(std::move(s));
}

// A 40 x 30 picture split into 4 columns and 3 rows gives 10 x 10 cells; cell n is at column n % 4
// and row n / 4, so cell 11 starts at 30,20, while 12 and -1 are outside the strip.
TEST(PictureStrip, CellsAreNumberedAcrossThenDown) {
  ui::PictureStrip strip;
  strip.SetPicture(Numbered(40, 30));
  strip.SetColumns(4);
  strip.SetRows(3);
  struct Case {
    int n;
    int x, y;  // top-left of the cell; -1: the empty picture
  } cases[] = {{0, 0, 0}, {3, 30, 0}, {4, 0, 10}, {11, 30, 20}, {12, -1, -1}, {-1, -1, -1}};
  for (const auto& c : cases) {
    const ui::Picture cell = strip.Cell(c.n);
    if (c.x < 0) {
      EXPECT_TRUE(cell.empty()) << c.n;
      continue;
    }
    ASSERT_EQ(cell.Width(), 10) << c.n;
    ASSERT_EQ(cell.Height(), 10) << c.n;
    EXPECT_EQ(cell.At(0, 0), ui::Rgb(c.x, c.y, 7)) << c.n;
    EXPECT_EQ(cell.At(9, 9), ui::Rgb(c.x + 9, c.y + 9, 7)) << c.n;
    // Reading a pixel outside the picture gives 0.
    EXPECT_EQ(cell.At(10, 0), 0u) << c.n;  // outside the cell
  }
}

// Cells and their copies share pixels with the picture they were cut from, so they keep showing
// them after the strip lets go of its picture; cell 5 is at column 1, row 1, which starts at
// 10,10.
TEST(PictureStrip, CellOutlivesTheStripsPicture) {
  ui::PictureStrip strip;
  strip.SetPicture(Numbered(40, 30));
  strip.SetColumns(4);
  strip.SetRows(3);
  const ui::Picture cell = strip.Cell(5);
  const ui::Picture copy = cell;  // no pixels copied
  EXPECT_TRUE(copy.SameAs(cell));
  strip.Release();
  EXPECT_TRUE(strip.Cell(5).empty());
  strip.SetPicture(Numbered(8, 8));
  EXPECT_EQ(cell.At(0, 0), ui::Rgb(10, 10, 7));
  EXPECT_EQ(copy.At(9, 9), ui::Rgb(19, 19, 7));
}

// Sub clips the requested rectangle to the picture: x 15..24 and y -5..4 shrink to 15..19 and
// 0..4, giving 5 x 5 starting at 15,0. A rectangle wholly outside the picture, or any rectangle
// taken from the empty picture, gives the empty picture.
TEST(Picture, SubIsClippedToThePicture) {
  const ui::Picture p = Numbered(20, 20);
  const ui::Picture s = p.Sub(15, -5, 10, 10);
  EXPECT_EQ(s.Width(), 5);
  EXPECT_EQ(s.Height(), 5);
  EXPECT_EQ(s.At(0, 0), ui::Rgb(15, 0, 7));
  EXPECT_TRUE(p.Sub(30, 0, 5, 5).empty());
  EXPECT_TRUE(ui::Picture().Sub(0, 0, 5, 5).empty());
}

// The format is recognised from the file's bytes, not from its name, and the alpha channel is
// kept, so a pixel with alpha 0x80 makes the loaded picture not opaque.
TEST(Picture, LoadsByContentWhateverTheName) {
  TempDir dir;
  ui::Surface s(3, 2, ui::Rgb(10, 20, 30));
  s.at(2, 1) = 0x80FF0000u;  // half-transparent red survives the round trip
  const auto file = dir.path() / "TOVREK10.D07";
  ASSERT_TRUE(ui::Picture(s).SavePng(file));
  const ui::Picture back = ui::Picture::Load(file);
  ASSERT_EQ(back.Width(), 3);
  ASSERT_EQ(back.Height(), 2);
  EXPECT_EQ(back.At(0, 0), ui::Rgb(10, 20, 30));
  EXPECT_EQ(back.At(2, 1), 0x80FF0000u);
  EXPECT_FALSE(back.Opaque());
}

// Decode takes the bytes from memory; the name passed in shows up in the message written to
// stderr.
TEST(Picture, DecodesBytesInMemoryByContent) {
  TempDir dir;
  ui::Surface s(3, 2, ui::Rgb(10, 20, 30));
  s.at(2, 1) = 0x80FF0000u;
  const auto file = dir.path() / "TOVREK10.D07";
  ASSERT_TRUE(ui::Picture(s).SavePng(file));
  const std::string text = Slurp(file);
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  const ui::Picture back = ui::Picture::Decode(bytes, "TOVREK10.D07");
  ASSERT_EQ(back.Width(), 3);
  EXPECT_EQ(back.At(0, 0), ui::Rgb(10, 20, 30));
  EXPECT_EQ(back.At(2, 1), 0x80FF0000u);

  // Cut short, not a picture, nothing: the empty picture, with the reason.
  const std::vector<std::uint8_t> garbage = {'n', 'o', 't'};
  // Each of these inputs fails: the first half of a valid file, three bytes of text, and an empty
  // span. Each one gives the empty picture, a non-empty reason, and a line "name: reason" on
  // stderr.
  for (std::span<const std::uint8_t> part :
       {std::span<const std::uint8_t>(bytes).first(bytes.size() / 2),
        std::span<const std::uint8_t>(garbage), std::span<const std::uint8_t>()}) {
    std::string error;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ui::Picture::Decode(part, "TOVREK10.D07", &error).empty()) << part.size();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(error.empty()) << part.size();
    EXPECT_NE(err.find("TOVREK10.D07: " + error), std::string::npos) << err;
  }
}

// A missing file, a file holding only the bytes in `png_start`, and a text file all load as the
// empty picture.
TEST(Picture, UnreadableFileGivesTheEmptyPicture) {
  TempDir dir;
  const std::string png_start = "\x89PNG\r\n\x1a\n";
  for (const auto& file : {dir.path() / "missing.png", dir.Write("short.png", png_start),
                           dir.Write("text.bmp", "not a picture")}) {
    EXPECT_TRUE(ui::Picture::Load(file).empty()) << file;
  }
}

}  // namespace
