// Step "help": the four help pages (picture files 71..74), the tabs that
// choose them, the uninstall tab and the Back button (art/<control>.png).
// The tabs and Back are painted into every page too, so a pressed button
// shows its own face beneath it; the credits page paints the maker's name
// where the game puts its link.
#include <iostream>
#include <string>
#include <vector>

#include "art_files.h"
#include "asset_step.h"
#include "chrome.h"
#include "contact_sheet.h"
#include "shell/help_screen.h"

namespace art {
namespace {

using namespace colours;
namespace hp = places::help_screen;
using places::Place;

constexpr int kWidth = 752, kHeight = 552;
constexpr int kTextLeft = 44, kTextRight = kWidth - 44;
constexpr int kTermWidth = 112;  // the bold word that leads a described entry
// The Writer's cursor starts at kBodyTop, and MakeHelpScreen reports any page whose cursor ends
// below kBodyBottom. The last page is checked against a smaller limit, so its credits have room.
constexpr int kBodyTop = 104, kBodyBottom = 496;
constexpr int kBodyPx = 16, kHeadingPx = 18;
constexpr Argb kLink = Hex(0x8FD0FF);

// Index 0 is empty so that tab number k reads kTabCaptions[k]. Entries 1 to 4 are both the page
// titles and the tab captions, and entry 5 is the uninstall tab.
const char* const kTabCaptions[] = {"", "HOW TO PLAY", "AIDS", "SCORING", "SCREENS", "UNINSTALL"};

// One line of text whose baseline does not depend on its letters: the ink is
// measured together with a bar that spans the font's full height.
void TextLine(Surface& s, const std::string& text, Font font, int px, Argb fill, int x, int top) {
  // Draws nothing for empty text, which also keeps the "|" prefix from being measured alone.
  if (text.empty()) return;
  // TextInk trims to the ink, so a word without ascenders would sit higher than one with them. The
  // bar's ink always reaches the font's full height, so its top row marks a fixed line top.
  const Surface bar = TextInk("|", font, px, fill);
  const Surface both = TextInk("|" + text, font, px, fill);
  const Surface alone = TextInk(text, font, px, fill);
  // Text that renders no ink, such as spaces only, is dropped rather than cropped to a negative
  // width.
  if (both.width == 0 || alone.width == 0) return;
  int bar_top = 0;
  // Scans rows from the top, looking only at the bar's columns, for the first pixel with alpha
  // above 8. If no row has one, bar_top ends at both.height.
  for (bool found = false; bar_top < both.height && !found;) {
    for (int x0 = 0; x0 < bar.width && !found; ++x0) found = A(both.at(x0, bar_top)) > 8;
    if (!found) ++bar_top;
  }
  // The bar is the leftmost ink of "|" + text, so dropping the extra columns on the left leaves
  // the text at the height it had beside the bar.
  const int cut = both.width - alone.width;
  Surface ink = Crop(both, {cut, 0, alone.width, both.height});
  // The shadow goes first, one pixel down and right at 70% black. Subtracting bar_top puts the
  // bar's top row, and so every line's top, at the given top.
  Blit(s, Tinted(ink, WithAlpha(0xFF000000u, 0.7)), x + 1, top - bar_top + 1);
  Blit(s, ink, x, top - bar_top);
}

// Greedy word wrap to the width, measured on the ink.
std::vector<std::string> Wrap(const std::string& text, Font font, int px, int width) {
  // Words are split at single spaces, so two spaces in a row give an empty word.
  std::vector<std::string> lines;
  std::string line;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(i, end - i);
    // Skips the space. After the last word i becomes size() + 1, which ends the loop.
    i = end + 1;
    const std::string candidate = line.empty() ? word : line + " " + word;
    // The first word of a line is always taken, even if it is wider than the width, so a line
    // never stays empty. For example, if "aa bb" fits and "aa bb cc" does not, "aa bb" is pushed
    // and "cc" starts the next line.
    if (line.empty() || TextInk(candidate, font, px, 0xFFFFFFFFu).width <= width) {
      line = candidate;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The body of a page, written top to bottom.
class Writer {
 public:
  explicit Writer(Surface& s) : s_(s) {}

  // A heading takes 6 pixels above it and its size plus 10 below it, so 34 pixels in all at 18 px.
  void Heading(const std::string& text) {
    y_ += 6;
    TextLine(s_, text, Font::kDisplayBold, kHeadingPx, kGoldLight, kTextLeft, y_);
    y_ += kHeadingPx + 10;
  }
  void Para(const std::string& text) { Block(text, kTextLeft, kTextRight - kTextLeft); }
  // A bold term in its own column, its description beside it.
  void Entry(const std::string& term, const std::string& text) {
    TextLine(s_, term, Font::kDisplayBold, kBodyPx, kGold, kTextLeft + 8, y_);
    const int left = kTextLeft + kTermWidth;
    Block(text, left, kTextRight - left);
  }
  void Gap(int px) { y_ += px; }
  int Y() const { return y_; }
  bool Fits() const { return y_ <= kBodyBottom; }

 private:
  // Each wrapped line advances the cursor by kBodyPx + 5 = 21 pixels, and the block adds 5 more at
  // its end. A three-line paragraph therefore takes 68 pixels.
  void Block(const std::string& text, int left, int width) {
    for (const std::string& line : Wrap(text, Font::kDisplay, kBodyPx, width)) {
      TextLine(s_, line, Font::kDisplay, kBodyPx, kCream, left, y_);
      y_ += kBodyPx + 5;
    }
    y_ += 5;
  }

  Surface& s_;
  int y_ = kBodyTop;
};

// Draws a double gold frame, the title centred at y 74, and a rule at y 92 with a diamond at each
// end, at x 56 and 696. The body starts just below, at kBodyTop.
Surface PageBase(const std::string& title) {
  Surface s(kWidth, kHeight, kScreen);
  StrokeRoundRect(s, 1.5, 1.5, kWidth - 3, kHeight - 3, 10, 2.0, kGold);
  StrokeRoundRect(s, 6.5, 6.5, kWidth - 13, kHeight - 13, 7, 1.0, WithAlpha(kGold, 0.35));
  Caption(s, title, 24, kGoldLight, kWidth / 2.0, 74);
  Line(s, 60, 92, kWidth - 60, 92, 1.2, WithAlpha(kGold, 0.6));
  for (double x : {56.0, kWidth - 56.0}) {
    FillPolygon(s, {{x, 88.0}, {x + 4, 92.0}, {x, 96.0}, {x - 4, 92.0}}, kGold);
  }
  return s;
}

void HowToPlay(Writer& w) {
  w.Heading("THE AIM");
  w.Para(
      "Press START to deal a layout of stacked tiles. Click two free tiles with the same face "
      "to take them off the board. A tile is free when no tile lies on it and it is not held in "
      "on both its left and its right side. Clear the whole board to win.");
  w.Para(
      "The note under the board shows the moves left. When no free pair is left, the game offers "
      "a Mix while you have one; without one the game is over. END gives a game up.");
  w.Heading("THREE GAME TYPES");
  w.Entry("FINESSE",
          "Play with care: every pair scores, pairs of one face in a row earn a bonus, and so "
          "does a cleared board. Aids: Mix, Undo, Pair and Peek.");
  w.Entry("AGILITY",
          "Race the clock: 12 minutes 30 seconds run down, and the time left when the board is "
          "empty is your score. Aids: Mix and Pause.");
  w.Entry("WISDOM",
          "The tiles carry letters. Click free tiles to spell a word of 3 letters or more and "
          "press ACCEPT: a word the dictionary knows leaves the board and scores by its length. "
          "Aids: Mix and Push.");
  w.Para("Choose the game type on the options screen: MENU, then OPTIONS.");
}

void Aids(Writer& w) {
  w.Para(
      "Each aid can be used twice a game; the two green lights under its button show the uses "
      "left. Pair, Peek and Push first ask you to click a tile.");
  w.Entry("MIX",
          "Every game type. Deals the faces of the tiles on the board anew: each tile keeps its "
          "place, the faces change places. Your way out when no free pair is left.");
  w.Entry("UNDO",
          "Finesse. Puts the last pair you took back on the board. Its points stay, but a run "
          "of pairs of one face starts again.");
  w.Entry("PAIR",
          "Finesse. Click any tile: every tile with its face lights up, so you see where its "
          "partners are.");
  w.Entry("PEEK",
          "Finesse. Click any tile, even a covered one: its face shows large in a small window "
          "on the panel. Click the window to close it.");
  w.Entry("PAUSE", "Agility. Stops the clock for 10 seconds; the bar beside it shows the rest.");
  w.Entry("PUSH",
          "Wisdom. Click a tile: its letter becomes the next one of the alphabet, and Z becomes "
          "A.");
  w.Para(
      "In Wisdom the small button beside ACCEPT takes back the last letter you picked, as often "
      "as you like.");
}

void Scoring(Writer& w) {
  w.Entry("FINESSE",
          "2 points a pair. Two pairs of one face in a row add 1 to 3 points, three in a row 5 "
          "to 9, four in a row 14 to 22. A cleared board adds an end bonus: 5 to 78 points with "
          "72 tiles, 8 to 16 with 144, 21 to 39 with 216 and 41 to 79 with 288.");
  w.Entry("AGILITY",
          "The clock starts at 7500 tenths of a second. The time left when you clear the board "
          "is your score. At 0 the clock stays at 0.");
  w.Entry("WISDOM",
          "A word of 3 letters scores 2, 4 letters 3, 5 letters 5, 6 letters 7, 7 letters 9, 8 "
          "letters 12, and 9 or more 15. An empty board adds 10 to 20 points with 72 tiles, 25 "
          "to 35 with 144, 40 to 50 with 216 and 55 to 65 with 288. A word that leaves one or "
          "two tiles ends the game.");
  w.Heading("HIGH SCORES");
  w.Para(
      "The best 10 scores of every game type and layout are kept. A score that makes the top 10 "
      "asks for your name, up to 12 letters. Every game that ends with points goes into the "
      "history.");
}

void Screens(Writer& w) {
  w.Entry("MENU",
          "Opens scores, options, profile, history, help and exit. The Agility clock stops "
          "while the menu or a screen is open.");
  w.Entry("LAYOUT",
          "120 layouts in 10 groups of 12, with 72 to 288 tiles: pick one by its picture, or "
          "let the game choose in one of six random ways.");
  w.Entry("OPTIONS",
          "Game type, music, sound effects, 24 tile sets and 36 backgrounds, each kept, taken "
          "in turn or drawn at random for every game.");
  w.Entry("RECORDS",
          "SCORES shows the top 10 of each layout, HISTORY your last games, PROFILE each "
          "player's statistics and rank graph.");
  w.Entry("UNINSTALL",
          "The red tab ends the game at once, without saving, and starts the uninstaller "
          "if one came with the game. This copy has none: the tab just ends the game.");
}

// The credits under the screens page, with the maker's name where the link lies.
void Credits(Surface& s) {
  // Y 392 lies below the 372 limit that MakeHelpScreen keeps for the last page's text.
  Caption(s, "QUENDRIC MAHJONGG 1.1", 18, kGoldLight, kWidth / 2.0, 392);
  const Place& link = hp::lblYurelDostrik;
  // "Made by" ends 10 pixels left of the link's place, and both lines start 6 pixels below its
  // top.
  TextLine(s, "Made by", Font::kDisplay, kBodyPx, kCream,
           link.left - TextInk("Made by", Font::kDisplay, kBodyPx, kCream).width - 10,
           link.top + 6);
  // The name is shrunk from kBodyPx until it fits in the link's width minus 4. It is then centred
  // by its ink width and underlined over that width at 22.5 pixels below the link's top.
  const int px = FitPx("Yurel Dostrik", Font::kDisplayBold, kBodyPx, link.width - 4);
  const int ink_width = TextInk("Yurel Dostrik", Font::kDisplayBold, px, kLink).width;
  const int x = link.left + (link.width - ink_width) / 2;
  TextLine(s, "Yurel Dostrik", Font::kDisplayBold, px, kLink, x, link.top + 6);
  Line(s, x, link.top + 22.5, x + ink_width, link.top + 22.5, 1.0, kLink);
  Caption(s, "Click the name to visit the maker's web page.", 14, WithAlpha(kCream, 0.8),
          kWidth / 2.0, 466);
}

// Paints the tabs and Back into the page; their faces become the controls' pictures.
void PaintButtons(Surface& page, Pictures* out) {
  // Lists the tabs 1 to kUninstallTab first, then Back, so index i is tab i + 1.
  std::vector<std::pair<std::string, Place>> buttons;
  for (int k = 1; k <= kUninstallTab; ++k) {
    buttons.push_back({"imgHelpBut" + std::to_string(k), hp::imgHelpBut(k)});
  }
  buttons.push_back({"imgBackToGame", hp::imgBackToGame});
  // Every well is painted before any face, so each face is painted on a page that already holds
  // its own well.
  for (const auto& [name, at] : buttons) PaintSlot(page, at, 2, kWell);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const auto& [name, at] = buttons[i];
    const bool uninstall = i + 1 == size_t(kUninstallTab);
    // Indices below kUninstallTab take their tab caption, and the last index is Back. Only the
    // uninstall tab is lacquer; the rest are jade.
    const std::string caption = i < size_t(kUninstallTab) ? kTabCaptions[i + 1] : "BACK TO GAME";
    Surface face = PaintButton(page, at, caption, uninstall ? Tone::kLacquer : Tone::kJade, false);
    Blit(page, face, at.left, at.top);
    // The face is both painted into the page and, when out is given, kept as the control's own
    // picture.
    if (out) out->push_back({name, std::move(face)});
  }
}

bool MakeHelpScreen(const assetgen::AssetContext& ctx) {
  using Body = void (*)(Writer&);
  // Page p uses bodies[p - 1], so the order here must match the tab captions 1 to 4.
  const Body bodies[] = {HowToPlay, Aids, Scoring, Screens};
  Pictures buttons;
  std::vector<SheetItem> pages;
  bool ok = true;
  for (int p = 1; p <= kHelpPages; ++p) {
    Surface page = PageBase(kTabCaptions[p]);
    // Every page gets the same buttons, so only page 1's faces are collected; collecting on each
    // page would save the controls again.
    PaintButtons(page, p == 1 ? &buttons : nullptr);
    Writer w(page);
    bodies[p - 1](w);
    // The last page's text must end by 372, leaving the space below for Credits.
    const int bottom = p == kHelpPages ? 372 : kBodyBottom;
    // An overflowing page is reported and fails the step, but it is still saved and added to the
    // sheet.
    if (w.Y() > bottom) {
      std::cerr << "assetgen: help page " << p << " runs " << w.Y() - bottom
                << " pixels past its end\n";
      ok = false;
    }
    if (p == kHelpPages) Credits(page);
    // The save comes before "&& ok", so every file is still written after an earlier failure. Page
    // p goes to picture file kFirstHelpPage + p - 1.
    ok = SavePng(page, PictureFile(ctx, picture_file::kFirstHelpPage + p - 1)) && ok;
    pages.push_back({"picHelp" + std::to_string(p), std::move(page)});
  }
  for (const auto& b : buttons) ok = SavePng(b.picture, ControlPicture(ctx, b.name)) && ok;
  WriteContactSheet(pages, 1600, 0.5, ctx.sheets_dir / "help_screen.png");
  return ok;
}

// A namespace-scope object, so it is built during static initialization with the step's name, its
// number and MakeHelpScreen.
assetgen::AssetStep step("help", 30, MakeHelpScreen);

}  // namespace
}  // namespace art
