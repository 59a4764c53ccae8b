// The inks of the 36 faces, drawn in one of the tile drawings; shared by the
// tile body code (tile_draw.cpp) and the faces (tile_faces.cpp).
#pragma once

#include "tile_art.h"

namespace art::tiles {

// The face: a rounded square raised above its left and bottom edge, so that a
// tile one layer up (6 pixels right and up) seems to stand on the one below.
inline constexpr double kFx = kDepth, kFy = 0, kFw = kTile - kDepth, kFh = kTile - kDepth;
inline constexpr double kCx = kFx + kFw / 2, kCy = kFy + kFh / 2;

struct Inks {
  Argb red, green, blue, dark, light, gold;
};

bool DarkFace(const TileStyle& st);
Inks InksOf(const TileStyle& st);

// Face 1..36 in the drawing's symbols, onto a transparent 60 x 60 surface.
void DrawFaceInk(Surface& s, int face, const Drawing& d, const Inks& k);

}  // namespace art::tiles
