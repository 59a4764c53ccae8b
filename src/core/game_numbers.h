// The game's numbered tables, named once: game types, faces, sets, notes,
// picture files and the Agility clock. The game and assetgen both take their
// numbers from here, so a picture is drawn under the number it is read by.
#pragma once

#include <array>
#include <string_view>

// The game types, as the settings, the options file and the record tables
// number them. Settings stay plain integers; compare them with these names.
enum GameTypeNumber : int { kFinesse = 1, kAgility = 2, kWisdom = 3 };
inline constexpr int kGameTypes = 3;

inline constexpr int kFaces = 36;        // tile faces 1..36
inline constexpr int kTileSets = 24;     // tile sets 1..24
inline constexpr int kBackgrounds = 36;  // backgrounds 1..36

// The Agility clock at the start of a game, in ticks of 100 ms.
inline constexpr int kStartClock = 7500;

// The notes of the note strip, in strip order (cell n is note n).
enum NoteNumber : int {
  kNotePairMismatch = 0,
  kNoteBlocked = 1,
  kNoteAllUndone = 2,
  kNoteGameOver = 3,
  kNoteClickStart = 4,
  kNoteClickTile = 5,
  kNoteMovesLeft = 6,
  kNoteSameFaceBonus = 7,
  kNoteWonBonus = 8,
  kNoteTooShort = 9,
  kNoteNotAccepted = 10,
  kNoteLastWordScored = 11,
  kNoteWon = 12,
};
inline constexpr int kNoteCount = 13;

// Each note's two lines as the strip shows them (the second may be empty).
struct NoteText {
  std::string_view line1, line2;
};
inline constexpr std::array<NoteText, kNoteCount> kNoteTexts{{
    {"PAIR DOES", "NOT MATCH"},
    {"TILE IS", "BLOCKED"},
    {"ALL TILES", "UNDONE"},
    {"GAME OVER", ""},
    {"CLICK START", "TO BEGIN"},
    {"CLICK ON", "ANY TILE"},
    {"MOVES", "LEFT"},
    {"SAME PAIR", "BONUS!"},
    {"YOU WON!", "BONUS!"},
    {"3 LETTERS", "MINIMUM"},
    {"WORD NOT", "ACCEPTED"},
    {"LAST WORD", "SCORED"},
    {"YOU WON!", ""},
}};

// The numbered picture files "\DATA\TOVREK10.Dnn".
namespace picture_file {
inline constexpr int kFirstBackground = 1;   // backgrounds 1..36 are files 1..36
inline constexpr int kFirstTileSet = 37;     // tile sets 1..24 are files 37..60
inline constexpr int kFirstThumbSheet = 61;  // layout group g (0..9) is file 61 + g
inline constexpr int kFirstHelpPage = 71;    // help pages 1..4 are files 71..74
inline constexpr int kOptionsScreen = 76;
inline constexpr int kTileSetStrip = 77;
inline constexpr int kBackgroundStrip = 78;
inline constexpr int kWisdomSample = 79;
inline constexpr int kHistoryScreen = 80;
inline constexpr int kScoresScreen = 81;
inline constexpr int kProfileScreen = 82;
inline constexpr int kGraphPicture = 83;
inline constexpr int kLayoutsScreen = 84;
inline constexpr int kBackgroundNames = 86;
inline constexpr int kTileSetNames = 87;
inline constexpr int kLayoutButtons = 88;
inline constexpr int kLetterTiles = 89;
}  // namespace picture_file
