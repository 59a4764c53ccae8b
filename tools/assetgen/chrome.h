// The windows' own pictures (the "chrome"): main window frame, game panels,
// buttons with their greyed copies, lights, notes, digits, dialogs, menu,
// strips of the hidden picture window and the splash pictures. One palette and
// one button painter keep them in one style.
#pragma once

#include <string>
#include <vector>

#include "core/places.h"
#include "paint.h"

namespace art {

namespace colours {
inline constexpr Argb kFrameTop = Hex(0x232B42), kFrameBottom = Hex(0x121725);
inline constexpr Argb kPanelTop = Hex(0x2E3852), kPanelBottom = Hex(0x1A2032);
inline constexpr Argb kGold = Hex(0xE2B95E), kGoldDeep = Hex(0x8C6A26), kGoldLight = Hex(0xFFE7A8);
inline constexpr Argb kCream = Hex(0xFFF4DA);
inline constexpr Argb kWell = Hex(0x0B0E17);
inline constexpr Argb kJadeTop = Hex(0x41B08A), kJadeBottom = Hex(0x1B5E47);
inline constexpr Argb kLacquerTop = Hex(0xD4503E), kLacquerBottom = Hex(0x86221A);
inline constexpr Argb kGreyTop = Hex(0x6E727C), kGreyBottom = Hex(0x43464E);
inline constexpr Argb kNoteRed = Hex(0xFF5E4E), kNoteBlue = Hex(0x5CBAFF);
inline constexpr Argb kLedOn = Hex(0xFF4A2A), kLedOff = Hex(0x3A120C), kLedGlass = Hex(0x120806);
// Around the small controls that later screens hold (radios, group buttons):
// the base colour those screens are painted in.
inline constexpr Argb kScreen = Hex(0x1E2538);
}  // namespace colours

enum class Tone { kJade, kLacquer };

// A bevelled button of the place's size, painted over what lies beneath it
// (`under` is the container's picture), so its rounded corners blend in.
Surface PaintButton(const Surface& under, places::Place at, const std::string& caption, Tone tone,
                    bool greyed);
// The plate of a panel or dialog: lacquered indigo with a gold rim.
void PaintPlate(Surface& s, double x, double y, double w, double h, double r);
// A recess for a control, a little larger than its place.
void PaintSlot(Surface& s, places::Place p, int margin, Argb inside);
// One line of caption text in the display typeface, centred on (cx, cy).
void Caption(Surface& s, const std::string& text, int px, Argb fill, double cx, double cy);

struct NamedPicture {
  std::string name;  // the control that shows it
  Surface picture;
};
using Pictures = std::vector<NamedPicture>;

// Each adds its pictures to the list, in the order they are drawn.
void DrawMainWindow(Pictures& out);      // frmMain, main buttons and their greyed copies
void DrawGamePanels(Pictures& out);      // panels, aid buttons, lights, peek window, pause gauge
void DrawNotesAndDigits(Pictures& out);  // clpNotes, clpDigits, clpBlueDigitsA/B
void DrawDialogs(Pictures& out);         // picBlack, menu, exit and end-of-game dialogs
void DrawSmallControls(Pictures& out);   // radios, check box, chooser buttons, group strips
void DrawSplash(Pictures& out);          // imgLogo, imgTitle

const Surface* Find(const Pictures& list, const std::string& name);

}  // namespace art
