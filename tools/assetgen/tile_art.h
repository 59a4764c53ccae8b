// The tile sets: 24 styles of the same 36 faces, each face in three states
// (normal, hover, selected), and the Wisdom letter tiles.
#pragma once

#include <array>
#include <string>

#include "paint.h"

namespace art {

inline constexpr int kTile = 60;  // a cell of a tile-set strip
inline constexpr int kDepth = 5;  // the side edge on the left and bottom
inline constexpr int kFaces = 36;

enum class Texture {
  kPlain,
  kGrain,
  kMarble,
  kFibre,
  kGloss,
  kSpeckle,
  kStalks,
  kFrost,
  kBrushed,
  kPearl
};

struct TileStyle {
  std::string name;
  Argb face_top, face_bottom;  // the face's gradient
  Argb side;                   // the edge the layers' offset shows
  Texture texture;
  Argb red, green, blue, dark;  // the four inks of the faces
  Argb select;                  // the frame of a selected tile
  bool glow = false;            // inks glow (dark faces)
  Argb inner_line = 0;          // an engraved line inside the face's edge; 0: none
};

// The 24 tile sets, set s at index s - 1 (picture file 36 + s).
const std::array<TileStyle, 24>& TileStyles();
// The style of the Wisdom letter tiles (picture file 89).
const TileStyle& LetterStyle();

enum class TileState { kNormal = 0, kHover = 1, kSelected = 2 };

// One 60 x 60 tile of face 1..36 in a state.
Surface DrawTile(const TileStyle& style, int face, TileState state);
// One 60 x 60 letter tile of face 1..36 (the letter the Wisdom tables give the face).
Surface DrawLetterTile(int face, TileState state);
// A whole set: 12 columns by 9 rows, cell (face - 1) + 36 x state.
Surface DrawTileSet(const TileStyle& style);
Surface DrawLetterSet();

// The letter of a Wisdom tile's face, as the game's tables give it.
std::string LetterOfFace(int face);

}  // namespace art
