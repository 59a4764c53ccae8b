// The tile sets: twelve drawings of the 36 faces, each in a light and a dark
// colouring, each face in three states (normal, hover, selected), and the
// Wisdom letter tiles.
#pragma once

#include <array>
#include <string>

#include "core/game_numbers.h"
#include "paint.h"

namespace art {

inline constexpr int kTile = 60;  // a cell of a tile-set strip
inline constexpr int kDepth = 5;  // the side edge on the left and bottom
using ::kFaces;
// The face that stands for a set on the options screen: five circles show the
// set's circle symbol, its three inks, its face and its edge at once.
inline constexpr int kSampleFace = 5;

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

// What the faces are drawn with. Two sets share a drawing only as a light and
// a dark version of it; every other pair of sets differs here.
enum class DotKind { kCoin, kDisc, kRing, kFlower, kGem, kCash, kStar, kTarget, kHex, kPearl };
enum class BambooKind { kSticks, kStalks, kLeaves, kBars, kBeads };
enum class NumeralKind { kSansSeal, kSerifRound, kComicBrush, kMonoSquare, kSerifBanner, kOutline };
enum class WindKind { kCompass, kArrow, kDisc, kEdge };
enum class DragonKind { kFlame, kSeal, kShield };
enum class BonusKind { kPetals, kTulip, kDaisy };  // the flower (face 35) and the sun (36)

struct Drawing {
  std::string name;
  DotKind dots;
  BambooKind bamboo;
  NumeralKind numerals;
  WindKind winds;
  DragonKind dragons;
  BonusKind bonus;
  double corner = 5;           // the face's corner radius
  double rim = 1.6;            // width of the lit and shaded rim
  bool index = false;          // a small numeral in the corner of the circles and bamboo
  bool two_tone_edge = false;  // the edge shows a face-coloured slab over a coloured back
};

struct TileStyle {
  std::string name;
  Drawing drawing;
  Argb face_top, face_bottom;  // the face's gradient
  Argb side;                   // the edge the layers' offset shows
  Texture texture;
  Argb red, green, blue, dark;  // the four inks of the faces
  Argb select;                  // the frame and tint of a selected tile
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
