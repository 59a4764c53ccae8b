// The dialog backdrop, the main menu with its buttons, the exit confirmation
// and the end-of-game dialogs with their buttons and the name box's well.
#include "chrome.h"

namespace art {

using namespace colours;
namespace bd = places::backdrop;
namespace dl = places::dialogs;
namespace mn = places::menu;
using places::Place;

namespace {

// The full-size backdrop behind every dialog: d is 0 at the centre and 1 at the corners, since
// hypot(1, 1) / √2 = 1, and the mix is bent by the power 1.3.
Surface Backdrop() {
  const Place& at = places::main_window::picBlack;
  Surface s(at.width, at.height, 0);
  const double cx = at.width / 2.0, cy = at.height / 2.0;
  for (int y = 0; y < at.height; ++y)
    for (int x = 0; x < at.width; ++x) {
      double d = std::hypot((x - cx) / cx, (y - cy) / cy) / std::sqrt(2.0);
      s.at(x, y) = Mix(Hex(0x161C2C), Hex(0x030408), std::pow(d, 1.3));
    }
  return s;
}

// A dialog plate cut from the backdrop, so its rounded corners sit on it.
Surface Plate(const Surface& backdrop, Place at) {
  // The place must be in the backdrop's coordinates; the soft shadow goes down first, one and two
  // pixels off, and the plate is painted over it.
  Surface s = Crop(backdrop, {at.left, at.top, at.width, at.height});
  FillRoundRect(s, 1, 2, at.width - 1, at.height - 2, 9, WithAlpha(0xFF000000u, 0.6));
  PaintPlate(s, 0, 0, at.width - 1, at.height - 1, 9);
  return s;
}

// One confirmation or notice; buttons holds each button's control name and its place inside the
// dialog.
struct Dialog {
  const char* name;
  Place at;
  const char* line1;
  const char* line2;
  std::vector<std::pair<const char*, Place>> buttons;
};

Surface DialogPicture(const Surface& backdrop, const Dialog& d) {
  Surface s = Plate(backdrop, d.at);
  double cx = d.at.width / 2.0;
  // Only the first character of line2 is tested: with one line the title sits at y 31, with two
  // the lines sit at 22 and 45.
  bool two = *d.line2 != 0;
  double first_y = two ? 22 : 31;
  int px = FitPx(d.line1, Font::kDisplayBold, 21, d.at.width - 24);
  Caption(s, d.line1, px, kGoldLight, cx, first_y);
  if (two)
    Caption(s, d.line2, FitPx(d.line2, Font::kDisplayBold, 16, d.at.width - 24), kCream, cx, 45);
  // Only the slots go onto the plate; the buttons become separate pictures painted over it, so the
  // slots must be there before PaintButton samples the plate beneath them.
  for (const auto& [name, at] : d.buttons) PaintSlot(s, at, 2, kWell);
  return s;
}

}  // namespace

void DrawDialogs(Pictures& out) {
  Surface backdrop = Backdrop();

  // The menu: a title, then the buttons in their slots.
  Surface menu = Plate(backdrop, bd::picMenu);
  Caption(menu, "MAIN MENU", 26, kGoldLight, bd::picMenu.width / 2.0, 40);
  Line(menu, 60, 64, bd::picMenu.width - 60, 64, 1.2, WithAlpha(kGold, 0.7));
  for (double x : {52.0, bd::picMenu.width - 52.0})
    FillPolygon(menu, {{x, 60}, {x + 4, 64}, {x, 68}, {x - 4, 64}}, kGold);
  // captions is matched to menu_buttons by index, so both lists must keep the same order and
  // length.
  const std::pair<const char*, Place> menu_buttons[] = {{"imgMenuScores", mn::imgMenuScores},
                                                        {"imgMenuOptions", mn::imgMenuOptions},
                                                        {"imgMenuProfile", mn::imgMenuProfile},
                                                        {"imgMenuHistory", mn::imgMenuHistory},
                                                        {"imgMenuHelp", mn::imgMenuHelp},
                                                        {"imgExit", mn::imgExit},
                                                        {"imgCancel", mn::imgCancel}};
  const char* captions[] = {"SCORES", "OPTIONS", "PROFILE", "HISTORY", "HELP", "EXIT", "CANCEL"};
  // Every slot is painted before any button, because each PaintButton takes the menu as it stands
  // as the picture beneath.
  for (const auto& [name, at] : menu_buttons) PaintSlot(menu, at, 2, kWell);
  for (size_t i = 0; i < std::size(menu_buttons); ++i) {
    const auto& [name, at] = menu_buttons[i];
    // EXIT alone wears lacquer; every other menu button is jade.
    Tone tone = std::string(name) == "imgExit" ? Tone::kLacquer : Tone::kJade;
    out.push_back({name, PaintButton(menu, at, captions[i], tone, false)});
  }

  const Dialog dialogs[] = {
      {"picExit",
       bd::picExit,
       "EXIT THE GAME?",
       "",
       {{"imgExitYES", dl::imgExitYES}, {"imgExitNO", dl::imgExitNO}}},
      {"picEnd",
       bd::picEnd,
       "END THIS GAME?",
       "",
       {{"imgEndYES", dl::imgEndYES}, {"imgEndNO", dl::imgEndNO}}},
      {"picCongrats",
       bd::picCongrats,
       "CONGRATULATIONS!",
       "",
       {{"imgCongratsOK", dl::imgCongratsOK}}},
      {"picNoMovesMix",
       bd::picNoMovesMix,
       "NO MOVES LEFT",
       "USE 'MIX' BUTTON",
       {{"imgNoMovesMixOK", dl::imgNoMovesMixOK}}},
      {"picNoMoves", bd::picNoMoves, "NO MOVES LEFT", "", {{"imgNoMovesOK", dl::imgNoMovesOK}}},
  };
  for (const Dialog& d : dialogs) {
    Surface pic = DialogPicture(backdrop, d);
    for (const auto& [name, at] : d.buttons) {
      std::string n = name;
      // The caption comes from the name's ending: YES, then NO, otherwise OK.
      const char* caption = n.ends_with("YES") ? "YES" : n.ends_with("NO") ? "NO" : "OK";
      // The YES that ends the program wears the menu EXIT's colour.
      Tone tone = n == "imgExitYES" ? Tone::kLacquer : Tone::kJade;
      out.push_back({n, PaintButton(pic, at, caption, tone, false)});
    }
    // The dialog is moved into the list only after all its buttons have been painted from it.
    out.push_back({d.name, std::move(pic)});
  }

  // The new-high-score box: two lines, the name box's well, OK and its greyed copy.
  Surface high = Plate(backdrop, bd::picNewHigh);
  double cx = bd::picNewHigh.width / 2.0;
  Caption(high, "NEW HIGH SCORE!", 21, kGoldLight, cx, 24);
  Caption(high, "ENTER YOUR NAME:", 15, kCream, cx, 50);
  // The name box's well is black inside, unlike the buttons' wells.
  PaintSlot(high, dl::txtName, 2, 0xFF000000u);
  PaintSlot(high, dl::imgNewHighOK, 2, kWell);
  out.push_back({"imgNewHighOK", PaintButton(high, dl::imgNewHighOK, "OK", Tone::kJade, false)});
  out.push_back({"imgNewHighOKDIS", PaintButton(high, dl::imgNewHighOK, "OK", Tone::kJade, true)});
  out.push_back({"picNewHigh", std::move(high)});
  // menu and backdrop are moved out last, after every button and plate has been painted from them.
  out.push_back({"picMenu", std::move(menu)});
  out.push_back({"picBlack", std::move(backdrop)});
}

}  // namespace art
