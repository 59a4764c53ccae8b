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

#include "core/layout_tables.h"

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
