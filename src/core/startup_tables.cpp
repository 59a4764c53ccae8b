/*
 * Fills the start-up tables from the constant arrays below: the letter of each Wisdom face and the
 * face of the letter after it, word points, month names, graph colours and rank points. Rank
 * points are a class multiplier times a place factor, and each layout then gets a copy of its
 * class's row. FillBlockedWords fills the refused-word table separately.
 */
#include "core/startup_tables.h"

#include "core/layout_tables.h"

namespace {

constexpr int kLetters = 26;

// Faces 27..36 repeat the letters a word needs most.
constexpr char kExtraLetters[] = "AEIOUAEIST";

// Indexed by word length, so lengths 0 to 2 score nothing and a 9-letter word scores 15.
constexpr int kWordScores[] = {0, 0, 0, 2, 3, 5, 7, 9, 12, 15};

constexpr const char* kMonths[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr ui::Argb kPlayerColours[] = {
    ui::Rgb(77, 77, 77),   ui::Rgb(240, 0, 0),     ui::Rgb(0, 240, 0),     ui::Rgb(240, 0, 240),
    ui::Rgb(240, 240, 0),  ui::Rgb(0, 240, 240),   ui::Rgb(255, 115, 0),   ui::Rgb(66, 114, 235),
    ui::Rgb(169, 105, 86), ui::Rgb(255, 255, 255), ui::Rgb(160, 160, 160),
};

// A place in a harder class of layouts is worth more.
constexpr int kClassMultiplier[] = {0, 3, 5, 7, 9};
// Place 1 earns the most. Worked through the loop below, class 2 place 1 gives 5 * 15 = 75, and
// class 4 place 10 gives 9 * 1 = 9.
constexpr int kPlaceFactor[] = {0, 15, 9, 8, 7, 6, 5, 4, 3, 2, 1};

}  // namespace

void FillStartupTables(StartupTables& t) {
  t.LetterOfFace[0] = "";
  t.NextLetterFace[0] = 0;
  for (int f = 1; f <= 36; ++f) {
    // Faces 1..26 are A..Z and face 27 takes kExtraLetters[0]. For Z the next face is (25 + 1) %
    // 26 + 1 = 1, the face of A; an extra face holding E gives 5 + 1 = 6, the face of F.
    const char letter = f <= kLetters ? static_cast<char>('A' + f - 1) : kExtraLetters[f - 27];
    t.LetterOfFace[f] = std::string(1, letter);
    // The face of the following letter among faces 1..26, Z wrapping to A.
    t.NextLetterFace[f] = (letter - 'A' + 1) % kLetters + 1;
  }
  for (int n = 0; n <= 9; ++n) t.WordScore[n] = kWordScores[n];
  for (int m = 0; m <= 12; ++m) t.MonthName[m] = kMonths[m];
  for (int r = 0; r <= 10; ++r) t.PlayerColour[r] = kPlayerColours[r];
  // Row 0 and column 0 must stay 0 because the loops below start at 1.
  for (auto& row : t.RankPointBase) row.fill(0);
  for (int c = 1; c <= 4; ++c) {
    for (int p = 1; p <= 10; ++p) t.RankPointBase[c][p] = kClassMultiplier[c] * kPlaceFactor[p];
  }
  // Each layout's row is copied from its class's row, so all layouts of one class score a place
  // alike.
  for (int layout = 0; layout <= kLayoutCount; ++layout) {
    const int c = LayoutClass(layout);  // 0 for layout 0, so that row stays 0
    for (int p = 0; p <= 10; ++p) t.RankPoints[layout][p] = t.RankPointBase[c][p];
  }
}

void FillBlockedWords(StartupTables& t) {
  for (auto& w : t.BlockedWord) w.clear();
  t.BlockedWord[1] = std::string(1, static_cast<char>(70)) + "UCK";
  t.BlockedWord[2] = std::string(1, static_cast<char>(83)) + "HIT";
}
