// The layout tables every part of the game reads: how many layouts there are,
// the group, class and tile count of each, and the catalogue of names, origins
// and tile positions that the board fills at start-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

constexpr bool ValidLayoutNumber(int layout) {
  return layout >= 1 && layout <= kLayoutCount;
}

// 1..12 give 0, 13..24 give 1, ... 109..120 give 9; anything else gives 0.
constexpr int GetLayoutGroup(int layout) {
  return ValidLayoutNumber(layout) ? (layout - 1) / 12 : 0;
}

// 72, 144, 216 or 288 by group; 0 outside 1..120.
constexpr int LayoutTileCount(int layout) {
  if (!ValidLayoutNumber(layout)) return 0;
  const int group = GetLayoutGroup(layout);
  if (group == 0) return 72;
  if (group <= 5) return 144;
  if (group <= 8) return 216;
  return 288;
}

// 1 for layouts 1..12, 2 for 13..72, 3 for 73..108, 4 for 109..120; 0 outside.
constexpr int LayoutClass(int layout) {
  if (!ValidLayoutNumber(layout)) return 0;
  if (layout <= 12) return 1;
  if (layout <= 72) return 2;
  if (layout <= 108) return 3;
  return 4;
}
