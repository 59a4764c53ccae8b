/*
 * Tests ParseLayoutText, which turns a text drawing of a layout into its number, name and tile
 * positions, or into errors tagged with their line. In each layer's grid an 'X' anchors a tile
 * whose other half-cells must be 'x', and a tile's position is the column and row of its 'X'. The
 * tests cover the placement order, half-cell offsets, each error message and the limit of sixteen
 * rows per layer.
 */
#include "board/layout_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every line gets a newline, so no errors join to "" and one error to "text\n".
std::string Join(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(ParseLayoutText, ReadsTilesInPlacementOrder) {
  // CRLF endings, comments, blank lines and trailing spaces are all mixed in, and none of them may
  // raise an error.
  const ParsedLayoutText p = ParseLayoutText(
      "# Two tiles side by side and one across them on top.\r\n"
      "layout 13 Archway\r\n"
      "\n"
      "layer 1\n"
      ".........\n"
      ".XxXx\n"
      ".xxxx\n"
      "\n"
      "layer 2\n"
      "# the cap\n"
      "\n"
      "..Xx\n"
      "..xx   \n");
  EXPECT_EQ(Join(p.errors), "");
  EXPECT_EQ(p.layout.number, 13);
  EXPECT_EQ(p.layout.name, "Archway");
  // The cap lands on row 1 of layer 2, so one of the two lines between 'layer 2' and '..Xx' counts
  // as that layer's row 0.
  const std::vector<TilePos> want = {{1, 1, 1}, {3, 1, 1}, {2, 1, 2}};
  EXPECT_EQ(p.layout.tiles, want);
}

TEST(ParseLayoutText, HalfTileOffsetsAndReadingOrder) {
  const ParsedLayoutText p = ParseLayoutText(
      "layout 1 Apex\n"
      "layer 1\n"
      "..Xx\n"
      "Xxxx\n"
      "xxXx\n"
      "..xx\n");
  EXPECT_EQ(Join(p.errors), "");
  // Tiles come in reading order, row by row and left to right, so (0,1) follows (2,0) although its
  // column is smaller. Anchors on odd and even columns give half-tile offsets.
  const std::vector<TilePos> want = {{2, 0, 1}, {0, 1, 1}, {2, 2, 1}};
  EXPECT_EQ(p.layout.tiles, want);
}

TEST(ParseLayoutText, ReportsErrorsWithTheirLine) {
  const std::string head = "layout 1 Apex\nlayer 1\n";
  struct Case {
    const char* what;
    std::string text;
    const char* expected;
  } cases[] = {
      {"unknown character", head + ".Xx?\n.xx\n", "line 3: column 3: '?' is not one of"},
      {"incomplete tile", head + ".Xx\n.x.\n",
       "line 3: tile at column 1, row 0 of layer 1 is incomplete: half-cell (2,1) must be 'x'"},
      {"tile cut by the last row", head + "Xx\n",
       "line 3: tile at column 0, row 0 of layer 1 is incomplete"},
      {"stray x", head + "Xxx\nxx.\n", "line 3: column 2: 'x' belongs to no tile"},
      {"overlapping tiles", head + ".Xx\nXxx\nxx.\n",
       "line 4: tile at column 0, row 1 of layer 1 overlaps another tile at half-cell (1,1)"},
      {"anchor on an anchor", head + "XXx\nxxx\n",
       "line 3: tile at column 0, row 0 of layer 1 "
       "is incomplete: half-cell (1,0) must be 'x'"},
      {"line too long", head + std::string(26, '.') + "\n", "line 3: longer than 25 characters"},
      {"layers going down", head + "Xx\nxx\nlayer 3\nlayer 2\n",
       "line 6: layer 2 after layer 3; layers go from the bottom up"},
      {"layer out of range", head + "layer 10\n", "line 3: expected 'layer N' with N from 1 to 9"},
      {"no layout line", "layer 1\nXx\nxx\n", "line 3: no 'layout N Name' line"},
      {"layout line without a name", "layout 4\n", "line 1: expected 'layout N Name'"},
      {"layout line after a layer", "layer 1\nlayout 1 Apex\n",
       "line 2: the 'layout' line must come before the first layer"},
      {"text before the first layer", "layout 1 Apex\nXx\n",
       "line 2: expected 'layout N Name' or 'layer N'"},
  };
  for (const Case& c : cases) {
    // Only looks for the expected message among the errors, since one fault can raise several.
    const std::string errors = Join(ParseLayoutText(c.text).errors);
    EXPECT_NE(errors.find(c.expected), std::string::npos)
        << c.what << ": want \"" << c.expected << "\", got:\n"
        << errors;
  }
}

TEST(ParseLayoutText, AtMostSixteenRowsPerLayer) {
  std::string text = "layout 1 Apex\nlayer 1\n";
  for (int i = 0; i < 17; ++i) text += ".\n";
  EXPECT_EQ(Join(ParseLayoutText(text).errors), "line 19: layer 1 has more than 16 rows\n");
  // Blank rows at the end of a layer do not count.
  text = "layout 1 Apex\nlayer 1\n";
  // Sixteen rows plus two blank lines would make eighteen, but trailing blanks are dropped, so the
  // layer passes.
  for (int i = 0; i < 16; ++i) text += ".\n";
  text += "\n\nlayer 2\n";
  EXPECT_EQ(Join(ParseLayoutText(text).errors), "");
}

}  // namespace
