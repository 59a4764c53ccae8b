/*
 * Tests loading the layout data file into a LayoutCatalogue. FileWithLayout1 writes a tile list
 * into the layout 1 slots of an otherwise zero catalogue and encodes it with EncodeLayoutData, so
 * each refused case differs from a good file by one broken rule. The first test checks that every
 * refused file leaves all four group tables zeroed, keeps the built-in origins, names both the
 * path and the reason on stderr, and leaves the file on disk as it was. The second test loads the
 * generated file and validates every layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/builtin_layouts.h"
#include "board/layout_catalogue.h"
#include "board/layout_loader.h"
#include "board/layout_positions.h"
#include "board/layout_validate.h"
#include "layout_fixtures.h"
#include "support/temp_dir.h"

namespace {

// A whole file whose layout 1 holds `tiles` and every other slot zeros.
std::string FileWithLayout1(const std::vector<TilePos>& tiles) {
  // A default catalogue supplies full-size tables, so the encoded bytes always have the whole file
  // length whatever the tile list.
  LayoutCatalogue cat;
  // Layout 1's triples begin at element 1 of LayoutData72, as the placement test's table pointers
  // also show.
  std::size_t i = 1;
  for (const TilePos& t : tiles) {
    // Each tile writes elements i, i+1 and i+2, so the loop stops before a triple would run past
    // the table and drops any tiles that do not fit.
    if (i + 2 >= cat.LayoutData72.size()) break;
    cat.LayoutData72[i++] = static_cast<std::int16_t>(t.col);
    cat.LayoutData72[i++] = static_cast<std::int16_t>(t.row);
    cat.LayoutData72[i++] = static_cast<std::int16_t>(t.layer);
  }
  const std::vector<std::uint8_t> bytes = EncodeLayoutData(cat);
  return std::string(bytes.begin(), bytes.end());
}

// LayoutOffset is left out on purpose, since the origins must survive a failed load.
bool AllZero(const LayoutCatalogue& cat) {
  auto zero = [](const std::vector<std::int16_t>& t) {
    return std::all_of(t.begin(), t.end(), [](std::int16_t v) { return v == 0; });
  };
  return zero(cat.LayoutData72) && zero(cat.LayoutData144) && zero(cat.LayoutData216) &&
         zero(cat.LayoutData288);
}

TEST(LoadLayoutDataFromFile, RefusesABadFileAndKeepsTheTablesEmpty) {
  const std::vector<TilePos> slab = Slab72();
  struct Case {
    const char* what;
    std::function<std::string()> contents;  // nullptr: no file at all
    const char* expected;
  } cases[] = {
      {"missing", nullptr, "missing"},
      {"empty", [] { return std::string(); }, "0 bytes instead of 124416"},
      {"short", [] { return std::string(kLayoutDataFileBytes - 2, '\0'); },
       "124414 bytes instead of 124416"},
      {"long", [] { return std::string(kLayoutDataFileBytes + 1, '\0'); },
       "124417 bytes, more than the 124416"},
      {"all zeros", [] { return std::string(kLayoutDataFileBytes, '\0'); },
       "layout 1 Apex: tile (0,0,0): anchor outside"},
      {"only layout 1 good", [&] { return FileWithLayout1(slab); },
       "layout 2 Bottles: tile (0,0,0)"},
      {"out of bounds",
       [&] {
         // Slab72 puts tile 5 at (11,1,1); layer 12 is above the nine allowed layers, so only the
         // anchor check can fail.
         auto t = slab;
         t[5] = {11, 1, 12};
         return FileWithLayout1(t);
       },
       "layout 1 Apex: tile (11,1,12): anchor outside"},
      {"overlapping",
       [&] {
         auto t = slab;
         // Tile 1 of the slab is (3,1,1); moving it to column 2 makes it cover half of the tile at
         // (1,1,1).
         t[1] = {2, 1, 1};
         return FileWithLayout1(t);
       },
       "layout 1 Apex: tile (2,1,1): overlaps tile (1,1,1)"},
      {"floating tile",
       [&] {
         auto t = slab;
         // The last slab tile is (23,11,1); lifting it to layer 2 at row 14 puts it where nothing
         // lies below.
         t.back() = {1, 14, 2};
         return FileWithLayout1(t);
       },
       "layout 1 Apex: tile (1,14,2): rests on no tile of layer 1"},
      {"layer going down",
       [&] {
         auto t = slab;
         // Tile 0 becomes a layer-2 tile, so the next tile, (3,1,1) on layer 1, comes after a
         // higher layer.
         t[0] = {2, 1, 2};
         return FileWithLayout1(t);
       },
       "layout 1 Apex: tile (3,1,1): placed after a tile of layer 2"},
  };
  for (const Case& c : cases) {
    // A fresh folder per case keeps one case's file from being seen by the next.
    TempDir dir;
    const std::filesystem::path file = dir.path() / "TOVREK10.DAT";
    // A case with no contents writes nothing, which makes the missing-file case.
    if (c.contents) dir.Write("TOVREK10.DAT", c.contents());
    LayoutCatalogue cat;
    cat.LayoutData144[7] = 5;  // left over from before: must not survive a failed load
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadLayoutDataFromFile(cat, file)) << c.what;
    const std::string err = testing::internal::GetCapturedStderr();
    // The message must name the full path as well as the reason.
    EXPECT_NE(err.find(file.string()), std::string::npos) << c.what << ": " << err;
    EXPECT_NE(err.find(c.expected), std::string::npos) << c.what << ": " << err;
    EXPECT_TRUE(AllZero(cat)) << c.what;
    EXPECT_EQ(cat.LayoutOffset[14], "0330") << c.what << ": the built-in layouts need origins";
    // Read only: a missing file is not created, a bad one is left as it was.
    if (c.contents) {
      // contents() is called again; each lambda builds the same string every time, so this is the
      // size that was written.
      EXPECT_EQ(std::filesystem::file_size(file), c.contents().size()) << c.what;
    } else {
      EXPECT_FALSE(std::filesystem::exists(file)) << c.what;
    }
  }
}

// The file the build generates from data/layouts.
TEST(ShippedLayoutData, LoadsAndEveryLayoutPasses) {
  const std::filesystem::path folder = GAME_DIR;
  if (!std::filesystem::exists(folder / "TOVREK10.DAT")) {
    GTEST_SKIP() << "no TOVREK10.DAT in " << folder << " (assets not generated)";
  }
  LayoutCatalogue cat;
  ASSERT_TRUE(LoadLayoutDataFromFile(cat, folder / "TOVREK10.DAT"));
  EXPECT_EQ(cat.LayoutOffset[14], "0330");
  for (int n = 1; n <= kLayoutCount; ++n) {
    const std::vector<TilePos> tiles = LayoutPositions(cat, n);
    const std::vector<std::string> problems = ValidateLayout(n, tiles);
    // The streamed message is built only when the expectation fails, that is when problems is
    // non-empty, so front() then has an element.
    EXPECT_TRUE(problems.empty()) << "layout " << n << ": " << problems.front();
    // The slots of the built-in layouts hold their run positions, so the file is whole.
    const std::span<const std::int16_t> triples = LayoutTriples(std::as_const(cat), n);
    // Three elements per tile, so a slot of the right length holds exactly the layout's tile
    // count.
    ASSERT_EQ(triples.size(), 3 * tiles.size()) << n;
    if (IsBuiltinLayout(n)) {
      for (std::size_t k = 0; k < tiles.size(); ++k) {
        EXPECT_EQ((TilePos{triples[3 * k], triples[3 * k + 1], triples[3 * k + 2]}), tiles[k]) << n;
      }
    }
  }
}

}  // namespace
