/*
 * Tests the layout catalogue: how a layout number maps to its group, class, tile count, name and
 * origin, where its position triples sit in the four tables, and how the layout data file decodes
 * into those tables and encodes back from them.
 */
#include "board/layout_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

TEST(LayoutCatalogue, GroupClassAndTileCountAtTheBoundaries) {
  struct Case {
    int layout, group, layout_class, tiles;
  } cases[] = {
      {0, 0, 0, 0},     {1, 0, 1, 72},    {12, 0, 1, 72},   {13, 1, 2, 144}, {24, 1, 2, 144},
      {25, 2, 2, 144},  {72, 5, 2, 144},  {73, 6, 3, 216},  {84, 6, 3, 216}, {85, 7, 3, 216},
      {108, 8, 3, 216}, {109, 9, 4, 288}, {120, 9, 4, 288}, {121, 0, 0, 0},  {-1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Groups hold twelve layouts each, (layout - 1) / 12, so 85 gives 7; numbers outside 1..120
    // give 0 for group, class and count.
    EXPECT_EQ(GetLayoutGroup(c.layout), c.group) << c.layout;
    // Classes 1 to 4 cover layouts 1-12, 13-72, 73-108 and 109-120, with 72, 144, 216 and 288
    // tiles.
    EXPECT_EQ(LayoutClass(c.layout), c.layout_class) << c.layout;
    EXPECT_EQ(LayoutTileCount(c.layout), c.tiles) << c.layout;
  }
}

TEST(LayoutCatalogue, NamesAndOrigins) {
  LayoutCatalogue cat;
  InitLayoutNames(cat);
  FillLayoutOffsets(cat);
  EXPECT_EQ(cat.LayoutName[0], "");
  EXPECT_EQ(cat.LayoutName[1], "Apex");
  EXPECT_EQ(cat.LayoutName[13], "Archway");
  EXPECT_EQ(cat.LayoutName[93], "Fungi");
  EXPECT_EQ(cat.LayoutName[120], "Triangle");
  EXPECT_EQ(cat.LayoutOffset[0], "");
  for (int n = 1; n <= kLayoutCount; ++n) {
    EXPECT_FALSE(cat.LayoutName[n].empty()) << n;
    EXPECT_EQ(cat.LayoutOffset[n].size(), 4u) << n;
  }

  struct Case {
    int layout;
    const char* text;
    int x, y;
  } cases[] = {
      {14, "0330", 3, 30}, {79, "3220", 32, 20}, {1, "1127", 11, 27}, {120, "0530", 5, 30}};
  for (const Case& c : cases) {
    EXPECT_EQ(cat.LayoutOffset[c.layout], c.text) << c.layout;
    // An origin is four digits, the first two for x and the last two for y, so 3220 gives x 32 and
    // y 20.
    const BoardOrigin o = ParseLayoutOffset(cat.LayoutOffset[c.layout]);
    EXPECT_EQ(o.x, c.x) << c.layout;
    EXPECT_EQ(o.y, c.y) << c.layout;
  }
  EXPECT_EQ(LayoutOrigin(0), "");
  EXPECT_EQ(LayoutOrigin(121), "");
  // A wrong length, a letter or a sign each give the origin 0,0.
  for (const char* bad : {"", "033", "03300", "03a0", "-330"}) {
    const BoardOrigin o = ParseLayoutOffset(bad);
    EXPECT_EQ(o.x, 0) << bad;
    EXPECT_EQ(o.y, 0) << bad;
  }
}

TEST(LayoutCatalogue, ElementRangesOfLayouts) {
  LayoutCatalogue cat;
  struct Case {
    int layout;
    const std::vector<std::int16_t>* table;
    int first, last;
  } cases[] = {
      {1, &cat.LayoutData72, 1, 216},    {12, &cat.LayoutData72, 2377, 2592},
      {13, &cat.LayoutData144, 1, 432},  {72, &cat.LayoutData144, 25489, 25920},
      {73, &cat.LayoutData216, 1, 648},  {108, &cat.LayoutData216, 22681, 23328},
      {109, &cat.LayoutData288, 1, 864}, {120, &cat.LayoutData288, 9505, 10368},
  };
  for (const Case& c : cases) {
    // Each layout takes three elements per tile from a 1-based table: layout 108 is the 36th
    // 216-tile layout, so it runs from 35 * 648 + 1 = 22681 to 36 * 648 = 23328.
    EXPECT_EQ(LayoutFirstElement(c.layout), c.first) << c.layout;
    const std::span<const std::int16_t> triples =
        LayoutTriples(static_cast<const LayoutCatalogue&>(cat), c.layout);
    // The span must point into the catalogue's own table at the layout's first element, not into a
    // copy.
    EXPECT_EQ(triples.data(), c.table->data() + c.first) << c.layout;
    EXPECT_EQ(triples.size(), static_cast<std::size_t>(c.last - c.first + 1)) << c.layout;
  }
  EXPECT_TRUE(LayoutTriples(cat, 0).empty());
  EXPECT_TRUE(LayoutTriples(cat, 121).empty());
  EXPECT_EQ(LayoutFirstElement(0), 0);
}

TEST(LayoutDataCodec, DecodesKnownIntegersIntoTheirTables) {
  std::vector<std::uint8_t> file(kLayoutDataFileBytes, 0);
  LayoutCatalogue cat;
  struct Case {
    std::size_t offset;
    std::uint8_t lo, hi;
    const std::vector<std::int16_t>* table;
    std::size_t index;
    std::int16_t value;
  } cases[] = {
      {0, 0x05, 0x00, &cat.LayoutData72, 1, 5},
      {5182, 0x34, 0x12, &cat.LayoutData72, 2592, 0x1234},
      {5184, 0xFE, 0xFF, &cat.LayoutData144, 1, -2},
      {57022, 0x00, 0x80, &cat.LayoutData144, 25920, -32768},
      {57024, 0x17, 0x00, &cat.LayoutData216, 1, 23},
      {103678, 0x09, 0x00, &cat.LayoutData216, 23328, 9},
      {103680, 0x0E, 0x00, &cat.LayoutData288, 1, 14},
      {124414, 0xFF, 0x7F, &cat.LayoutData288, 10368, 32767},
  };
  // The file holds the four tables back to back from element 1, two bytes per element with the low
  // byte first. The 144 table starts at byte 2592 * 2 = 5184, so its element 25920 sits at 5184 +
  // 2 * 25919 = 57022.
  for (const Case& c : cases) {
    file[c.offset] = c.lo;
    file[c.offset + 1] = c.hi;
  }
  ASSERT_TRUE(DecodeLayoutData(file, cat));
  for (const Case& c : cases) EXPECT_EQ((*c.table)[c.index], c.value) << "byte " << c.offset;
  // Element 0 of each table has no bytes in the file and stays 0, and only the two written
  // elements per table are nonzero.
  for (const auto* table :
       {&cat.LayoutData72, &cat.LayoutData144, &cat.LayoutData216, &cat.LayoutData288}) {
    EXPECT_EQ((*table)[0], 0);
    EXPECT_EQ(std::count(table->begin(), table->end(), 0),
              static_cast<std::ptrdiff_t>(table->size()) - 2);
  }
  // Encoding the decoded tables must give back the same bytes.
  EXPECT_EQ(EncodeLayoutData(cat), file);
}

TEST(LayoutDataCodec, RefusesABufferOfAnyOtherSize) {
  LayoutCatalogue cat;
  cat.LayoutData72[1] = 7;
  for (std::size_t size : {std::size_t{0}, kLayoutDataFileBytes - 1, kLayoutDataFileBytes + 1}) {
    const std::vector<std::uint8_t> file(size, 1);
    // An empty buffer, or one a byte short or long, is refused, and the tables keep their old
    // contents.
    EXPECT_FALSE(DecodeLayoutData(file, cat)) << size;
    EXPECT_EQ(cat.LayoutData72[1], 7) << size;
  }
}

}  // namespace
