// The large-font layout: on a desktop whose logical resolution is not 96 dots
// per inch, the main window's controls get explicit pixel places, sizes and
// (smaller) font sizes once, as the last step of start-up. The control layer
// itself always works at 96 dots per inch, so this only pins the values down
// and applies the layout's few small differences of its own.
#pragma once

struct Game;

namespace large_font {

// The resolution the window's layout is drawn for; any other runs the fix.
inline constexpr int kDesignDpi = 96;

// Font sizes in points that the label arrays take in the large-font layout
// (single labels have theirs in their rows of core/control_places).
inline constexpr double kScorePoints = 11;       // lblScore(0), lblScore(1)
inline constexpr double kLayoutNamePoints = 10;  // lblLayoutMain(0), lblLayoutMain(1)
inline constexpr double kBonusPoints = 11;       // lblBonus(0), lblBonus(1)
inline constexpr double kScoresRowPoints = 11;   // the six scores row arrays
inline constexpr double kHistoryRowPoints = 11;  // the seven history row arrays

}  // namespace large_font

// Sets the main window's controls to the large-font layout. Runs at most once,
// at the end of InitProgram, and only when the desktop is not at 96 dpi.
void FixLayoutForLargeFonts(Game& g);
