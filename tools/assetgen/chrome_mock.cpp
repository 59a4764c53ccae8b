// Mock-ups of the main window put together from the generated pictures at the
// places the forms use: the contact sheet's way of showing that slots,
// captions and click areas line up before the game itself draws them.
#include "chrome_mock.h"

#include "background_art.h"
#include "tile_art.h"

namespace art {

using namespace colours;
namespace mw = places::main_window;

namespace {

void Put(Surface& screen, const Pictures& pics, const std::string& name, places::Place at,
         int dx = 0, int dy = 0) {
  // Blits a named picture at a place, shifted by dx, dy when the place is relative to a container
  // such as the game panel or a dialog; when Find gives null nothing is drawn.
  if (const Surface* p = Find(pics, name)) Blit(screen, *p, at.left + dx, at.top + dy);
}

void Label(Surface& s, const std::string& text, places::Place at, int px, Argb colour) {
  TextStyle st{Font::kDisplay, px, colour};
  // Labels get a black shadow under their text.
  st.shadow = 0xFF000000u;
  TextCentered(s, text, st, at.left + at.width / 2.0, at.top + at.height / 2.0);
}

// A three-layer pile as the board places tiles (origin 11,27), with one tile
// hovered and two selected, so the states can be judged in place.
void Board(Surface& screen, const TileStyle& style, int background) {
  // Background numbers start at 1, hence the index background - 1.
  Surface board = DrawBackground(BackgroundStyles()[background - 1], background);
  const Surface set = DrawTileSet(style);
  struct T {
    int c, r, z;
  };
  // Layer 1 holds 7 rows of 12 tiles (84), layer 2 5 rows of 8 (40), layer 3 3 rows of 4 (12),
  // plus one on top: 137 tiles, indices 0 to 136, so 130 lies in layer 3, 121 in layer 2 and 136
  // is the top tile.
  std::vector<T> tiles;
  for (int r = 1; r <= 13; r += 2)
    for (int c = 1; c <= 23; c += 2) tiles.push_back({c, r, 1});
  for (int r = 3; r <= 11; r += 2)
    for (int c = 5; c <= 19; c += 2) tiles.push_back({c, r, 2});
  for (int r = 5; r <= 9; r += 2)
    for (int c = 9; c <= 15; c += 2) tiles.push_back({c, r, 3});
  tiles.push_back({12, 7, 4});
  int i = 0;
  for (const T& t : tiles) {
    // Tiles step 30 px per column and row from (11, 27), and each layer shifts 6 px right and 6
    // up: the top tile (12, 7, 4) lands at left 11 + 330 + 18 = 359, top 27 + 180 - 18 = 189.
    int left = 11 + 30 * (t.c - 1) + 6 * (t.z - 1), top = 27 + 30 * (t.r - 1) - 6 * (t.z - 1);
    // The face, 1 to 36, comes from hashing the tile's index.
    int face = int(Hash(std::uint32_t(i), 5u, 9u) % 36) + 1;
    TileState state = i == 130                 ? TileState::kHover
                      : (i == 121 || i == 136) ? TileState::kSelected
                                               : TileState::kNormal;
    // A dark 62-px square sits behind each tile, which is blitted one pixel in.
    FillRect(board, {left, top, 62, 62}, Hex(0x101010));
    // The set holds 36 faces per state in rows of 12, so a cell is face - 1 plus 36 times the
    // state's value, at column cell % 12 and row cell / 12 in tile units.
    const int cell = face - 1 + 36 * int(state);
    Blit(board, Crop(set, {(cell % 12) * kTile, (cell / 12) * kTile, kTile, kTile}), left + 1,
         top + 1);
    ++i;
  }
  Blit(screen, board, mw::picBoard.left, mw::picBoard.top);
}

Surface Screen(const Pictures& pics) {
  // Every mock starts from the main window picture over black.
  Surface screen(800, 600, 0xFF000000u);
  Put(screen, pics, "frmMain", mw::frmMain);
  return screen;
}

void BottomBar(Surface& s, const Pictures& pics, int game_type, bool greyed) {
  // Panels are named picGamePanel followed by the game type; greyed swaps in the DIS copies of the
  // main buttons.
  const std::string panel = "picGamePanel" + std::to_string(game_type);
  Put(s, pics, panel, mw::picGamePanel);
  Put(s, pics, greyed ? "imgbutStartDIS" : "imgbutStart", mw::imgbutStart);
  Put(s, pics, greyed ? "imgButLayoutDIS" : "imgButLayout", mw::imgButLayout);
  Put(s, pics, greyed ? "imgButMenuDIS" : "imgButMenu", mw::imgButMenu);
  Label(s, "Score", mw::lblScore0, 16, Hex(0xE8E8E8));
  Label(s, "Apex", mw::lblLayoutMain0, 16, Hex(0xE8E8E8));
}

void Note(Surface& s, const Pictures& pics, int n) {
  // clpNotes is a vertical strip of notes, each picNote's height, and n picks the row.
  const Surface* strip = Find(pics, "clpNotes");
  if (!strip) return;
  const auto& at = mw::picNote;
  Blit(s, Crop(*strip, {0, n * at.height, at.width, at.height}), at.left, at.top);
}

void Cell(Surface& s, const Surface* strip, int cell, places::Place at, int ox, int oy) {
  // The same for any vertical strip whose frames are the place's height, with ox, oy the
  // container's origin.
  if (strip)
    Blit(s, Crop(*strip, {0, cell * at.height, at.width, at.height}), ox + at.left, oy + at.top);
}

}  // namespace

std::vector<Surface> MockScreens(const Pictures& pics) {
  std::vector<Surface> shots;
  // Panel controls are placed relative to the game panel, so every blit of one adds this origin.
  const int px = mw::picGamePanel.left, py = mw::picGamePanel.top;

  // Finesse during a game: aids usable, lights lit, moves left on the note.
  Surface a = Screen(pics);
  Board(a, TileStyles()[0], 1);
  BottomBar(a, pics, 1, false);
  namespace fp = places::finesse_panel;
  for (auto [n, at] : {std::pair{"imgMixFinesse", fp::imgMixFinesse},
                       {"imgUndo", fp::imgUndo},
                       {"imgPair", fp::imgPair},
                       {"imgPeekDIS", fp::imgPeek}})
    Put(a, pics, n, at, px, py);
  for (int i = 0; i < 7; ++i) Put(a, pics, "imgGreenLight1", fp::imgFinesseGreen[i], px, py);
  Note(a, pics, 6);
  namespace np = places::note_panel;
  Cell(a, Find(pics, "clpBlueDigitsA"), 1, np::imgBlueDigitA, mw::picNote.left, mw::picNote.top);
  Cell(a, Find(pics, "clpBlueDigitsB"), 2, np::imgBlueDigitB, mw::picNote.left, mw::picNote.top);
  shots.push_back(std::move(a));

  // Agility, paused: LED at 7500, gauge partly drained; Start greyed by a dialog.
  Surface b = Screen(pics);
  Board(b, TileStyles()[6], 9);
  BottomBar(b, pics, 2, true);
  namespace ap = places::agility_panel;
  Put(b, pics, "imgMixAgilityDIS", ap::imgMixAgility, px, py);
  Put(b, pics, "imgPauseDIS", ap::imgPause, px, py);
  for (int i = 0; i < 4; ++i)
    Put(b, pics, i < 3 ? "imgGreenLight0" : "", ap::imgAgilityGreen[i], px, py);
  Put(b, pics, "picPause", ap::picPause, px, py);
  // Drawing the gauge 15 px shorter and 15 px lower leaves its top uncovered, which shows it
  // partly drained.
  if (const Surface* bar = Find(pics, "imgPauseBar"))
    Blit(b, Crop(*bar, {0, 0, bar->width, bar->height - 15}), px + ap::picPause.left,
         py + ap::picPause.top + 15);
  const Surface* led = Find(pics, "clpDigits");
  const int digits[4] = {7, 5, 0, 0};
  // The digit strip's frames are 22 px wide, with digit d starting at x = (d + 1) * 22, so 7
  // starts at 176.
  for (int k = 0; k < 4; ++k)
    if (led)
      Blit(b, Crop(*led, {(digits[k] + 1) * 22, 0, 22, 42}), px + ap::imgLED[k].left,
           py + ap::imgLED[k].top);
  Note(b, pics, 4);
  Put(b, pics, "picBlack", mw::picBlack);
  namespace bd = places::backdrop;
  // Dialog places are relative to picBlack and their buttons relative to the dialog, so both
  // origins are added.
  const int bx = mw::picBlack.left, by = mw::picBlack.top;
  Put(b, pics, "picNewHigh", bd::picNewHigh, bx, by);
  namespace dl = places::dialogs;
  Put(b, pics, "imgNewHighOKDIS", dl::imgNewHighOK, bx + bd::picNewHigh.left,
      by + bd::picNewHigh.top);
  shots.push_back(std::move(b));

  // Wisdom with a word on the line and the menu open.
  Surface c = Screen(pics);
  Board(c, TileStyles()[5], 17);
  BottomBar(c, pics, 3, true);
  namespace wp = places::wisdom_panel;
  for (auto [n, at] : {std::pair{"imgMixWisdomDIS", wp::imgMixWisdom},
                       {"imgPushDIS", wp::imgPush},
                       {"imgAcceptWordDIS", wp::imgAcceptWord},
                       {"imgUndoWisdomDIS", wp::imgUndoWisdom}})
    Put(c, pics, n, at, px, py);
  for (int i = 0; i < 4; ++i) Put(c, pics, "imgGreenLight0", wp::imgWisdomGreen[i], px, py);
  TextStyle word{Font::kDisplay, 19, Hex(0xC0C0C0)};
  TextCentered(c, "QUEST", word, px + wp::lblWord.left + wp::lblWord.width / 2.0,
               py + wp::lblWord.top + wp::lblWord.height / 2.0);
  Note(c, pics, 11);
  TextStyle bonus{Font::kDisplay, 16, Hex(0xC0C0C0), 0xFF000000u};
  TextCentered(c, " 5", bonus, mw::picNote.left + np::lblBonus0.left + np::lblBonus0.width / 2.0,
               mw::picNote.top + np::lblBonus0.top + np::lblBonus0.height / 2.0);
  Put(c, pics, "picBlack", mw::picBlack);
  Put(c, pics, "picMenu", bd::picMenu, bx, by);
  namespace mn = places::menu;
  for (auto [n, at] : {std::pair{"imgMenuScores", mn::imgMenuScores},
                       {"imgMenuOptions", mn::imgMenuOptions},
                       {"imgMenuProfile", mn::imgMenuProfile},
                       {"imgMenuHistory", mn::imgMenuHistory},
                       {"imgMenuHelp", mn::imgMenuHelp},
                       {"imgExit", mn::imgExit},
                       {"imgCancel", mn::imgCancel}})
    Put(c, pics, n, at, bx + bd::picMenu.left, by + bd::picMenu.top);
  shots.push_back(std::move(c));

  // Finesse with the Peek window open, then the end-game confirmation over it.
  Surface d = Screen(pics);
  Board(d, TileStyles()[9], 24);
  BottomBar(d, pics, 1, true);
  for (auto [n, at] : {std::pair{"imgMixFinesseDIS", fp::imgMixFinesse},
                       {"imgUndoDIS", fp::imgUndo},
                       {"imgPairDIS", fp::imgPair},
                       {"imgPeekDIS", fp::imgPeek}})
    Put(d, pics, n, at, px, py);
  for (int i = 0; i < 8; ++i)
    Put(d, pics, i % 2 ? "" : "imgGreenLight0", fp::imgFinesseGreen[i], px, py);
  Put(d, pics, "picPeek", fp::picPeek, px, py);
  const Surface set = DrawTileSet(TileStyles()[9]);
  const auto& pt = places::peek_window::imgPeekTile;
  // The peek tile is cell 31 of the set: column 31 % 12 = 7, row 31 / 12 = 2.
  Blit(d, Crop(set, {(31 % 12) * kTile, (31 / 12) * kTile, kTile, kTile}),
       px + fp::picPeek.left + pt.left, py + fp::picPeek.top + pt.top);
  Note(d, pics, 7);
  Put(d, pics, "picBlack", mw::picBlack);
  Put(d, pics, "picEnd", bd::picEnd, bx, by);
  Put(d, pics, "imgEndYES", dl::imgEndYES, bx + bd::picEnd.left, by + bd::picEnd.top);
  Put(d, pics, "imgEndNO", dl::imgEndNO, bx + bd::picEnd.left, by + bd::picEnd.top);
  shots.push_back(std::move(d));
  return shots;
}

}  // namespace art
