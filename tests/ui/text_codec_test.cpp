/*
 * Checks text conversion between Windows-1252 and UTF-8 in both directions, checks that UTF-8 with
 * no code-page equivalent or with broken sequences is dropped, and checks how font point sizes
 * turn into pixels at 96 DPI.
 */
#include "ui/text_codec.h"

#include <gtest/gtest.h>

#include "ui/controls.h"

namespace {

TEST(TextCodec, Windows1252AndUtf8) {
  struct Case {
    std::string cp1252, utf8;
  } cases[] = {
      {"Plain", "Plain"},
      {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},                    // Latin-1 range
      {"\x80\x99\x9F", "\xE2\x82\xAC\xE2\x84\xA2\xC5\xB8"},  // the code page's own 0x80..0x9F
      {"\xA9 \xFF", "\xC2\xA9 \xC3\xBF"},
  };
  // Each pair must convert both ways, so every case is a lossless round trip.
  for (const auto& c : cases) {
    EXPECT_EQ(ui::Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(ui::Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

// Characters the code page cannot hold, and bytes that form no complete UTF-8 sequence, are left
// out while their neighbours are kept.
TEST(TextCodec, UnmappableAndBrokenInputIsDropped) {
  EXPECT_EQ(ui::Utf8ToCp1252("a\xE2\x9C\x93"
                             "b"),
            "ab");  // a tick mark
  EXPECT_EQ(ui::Utf8ToCp1252("a\xF0\x9F\x98\x80"
                             "b"),
            "ab");  // an emoji
  EXPECT_EQ(ui::Utf8ToCp1252("a\xC3"
                             "b\x80"
                             "c\xE2\x82"),
            "abc");  // cut and stray bytes
}

TEST(FontSize, PointsToPixelsAt96Dpi) {
  struct Case {
    double points;
    int pixels;
  } cases[] = {{8.25, 11}, {9.75, 13}, {11.25, 15}, {12, 16}, {14.25, 19}, {18, 24}};
  for (const auto& c : cases) {
    EXPECT_EQ((ui::Font{ui::Face::kDisplay, c.points, false}.PixelSize()), c.pixels) << c.points;
  }
}

}  // namespace
