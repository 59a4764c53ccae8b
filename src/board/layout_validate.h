// The checks every layout must pass before the game deals it: tile count,
// bounds, no overlap, every tile resting on the layer below, bottom layer
// first, inside the board and centred on it, and enough free tiles to start.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "board/layout_positions.h"

inline constexpr int kMinFreeTilesAtDeal = 8;
// How far the left and right margins of a layout may differ, in pixels.
inline constexpr int kMaxMarginDifference = 12;

// The problems of a layout, each naming the tile at fault where there is one
// ("tile (5,4,2): rests on no tile of layer 1"); empty when the layout is good.
std::vector<std::string> ValidateLayout(int layout, std::span<const TilePos> tiles);
