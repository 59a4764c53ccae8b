// What the game knows of its 120 layouts before a deal: number, group, class,
// tile count, name, board origin, and the tile positions of the layouts that
// are not built in, read from the layout data file TOVREK10.DAT.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Game;

inline constexpr int kLayoutCount = 120;

// Sizes of the four position tables without their unused element 0, and of the
// file that holds them one after the other as little-endian 16-bit integers.
inline constexpr std::size_t kLayoutData72Count = 2592;
inline constexpr std::size_t kLayoutData144Count = 25920;
inline constexpr std::size_t kLayoutData216Count = 23328;
inline constexpr std::size_t kLayoutData288Count = 10368;
inline constexpr std::size_t kLayoutDataFileBytes =
    2 * (kLayoutData72Count + kLayoutData144Count + kLayoutData216Count + kLayoutData288Count);
static_assert(kLayoutDataFileBytes == 124416);

// Tables indexed from 1 as the layouts are numbered; element 0 carries nothing.
struct LayoutCatalogue {
  std::array<std::string, kLayoutCount + 1> LayoutName;
  std::array<std::string, kLayoutCount + 1> LayoutOffset;  // origin "XXYY" in board pixels
  std::vector<std::int16_t> LayoutData72 = std::vector<std::int16_t>(kLayoutData72Count + 1);
  std::vector<std::int16_t> LayoutData144 = std::vector<std::int16_t>(kLayoutData144Count + 1);
  std::vector<std::int16_t> LayoutData216 = std::vector<std::int16_t>(kLayoutData216Count + 1);
  std::vector<std::int16_t> LayoutData288 = std::vector<std::int16_t>(kLayoutData288Count + 1);
};

// 1..12 give 0, 13..24 give 1, ... 109..120 give 9; anything else gives 0.
int GetLayoutGroup(int layout);
// 72, 144, 216 or 288 by group; 0 outside 1..120.
int LayoutTileCount(int layout);
// 1 for layouts 1..12, 2 for 13..72, 3 for 73..108, 4 for 109..120; 0 outside.
int LayoutClass(int layout);

void InitLayoutNames(LayoutCatalogue& cat);

// The board origin of a layout as its four-digit text ("0330": X 3, Y 30), the
// pixel position of a tile at column 1, row 1, layer 1; empty outside 1..120.
std::string_view LayoutOrigin(int layout);
void FillLayoutOffsets(LayoutCatalogue& cat);

struct BoardOrigin {
  int x = 0;
  int y = 0;
};
// X from the first two digits, Y from the last two; {0, 0} for a text that is not four digits.
BoardOrigin ParseLayoutOffset(std::string_view offset);

// The first table element of a layout's (column, row, layer) triples, counted
// from 1 within its group's table; 0 outside 1..120.
int LayoutFirstElement(int layout);
// The 3 x tile-count elements of a layout in its group's table; empty outside 1..120.
std::span<const std::int16_t> LayoutTriples(const LayoutCatalogue& cat, int layout);
std::span<std::int16_t> LayoutTriples(LayoutCatalogue& cat, int layout);

void ClearLayoutData(LayoutCatalogue& cat);
// Fills the four tables from the whole file image. A buffer of any other size
// than kLayoutDataFileBytes is refused and the tables are left as they were.
bool DecodeLayoutData(std::span<const std::uint8_t> bytes, LayoutCatalogue& cat);
// The file image of the four tables (for the layout compiler).
std::vector<std::uint8_t> EncodeLayoutData(const LayoutCatalogue& cat);

// Reads and checks a layout data file. On any problem (missing, wrong size, a
// layout that fails the layout checks) it writes the reason, the file and the
// first bad layout to standard error, leaves the tables all zero and returns
// false, with the same line in `why` when given. The origins are filled
// either way: the built-in layouts need them.
bool LoadLayoutDataFromFile(LayoutCatalogue& cat, const std::filesystem::path& file,
                            std::string* why = nullptr);

// Start-up: the names, then the data file "TOVREK10.DAT" of the program folder.
void InitLayoutNames(Game& g);
bool LoadLayoutData(Game& g, std::string* why = nullptr);
