// Places the options screen's controls inside picOptions. The bands of the
// control layer matter here: the thumbnail strips and the samples are panels,
// so the samples and the title bars cover the radios and strips beneath them.
#include <memory>

#include "core/control_places.h"
#include "core/forms.h"
#include "core/places.h"

namespace {

using control_places::PlaceControl;

namespace os = places::options_screen;

template <class T>
T& Add(ui::ControlArray<T>& array, const char* name, ui::Container& parent,
       const places::Place& at) {
  T& c = array.Add(std::make_unique<T>(name));
  PlaceControl(parent, c, at, true);
  return c;
}

// A transparent caption area that forwards its click to the radio or box under it.
void PutClickArea(ui::Container& parent, ui::Label& area, const places::Place& at) {
  PlaceControl(parent, area, at, true);
  area.Transparent = true;
  area.MousePointer = ui::Pointer::kHand;
}

void PutFrame(ui::Container& strip, ui::Shape& frame) {
  PlaceControl(strip, frame, {os::kFrameInset, os::kFrameInset, os::kFrameSize, os::kFrameSize},
               true);
  frame.BorderColor = ui::Rgb(255, 255, 0);
  frame.BorderWidth = os::kFrameBorder;
}

}  // namespace

void PutOptionsScreenControls(FrmMain& m) {
  ui::Panel& s = m.picOptions;
  for (int i = 0; i < 3; ++i) Add(m.imgGameType, "imgGameType", s, os::imgGameType(i));
  control_places::PutGroup(m, control_places::Group::kOptionsPictures);
  for (int i = 0; i < 3; ++i) {
    Add(m.imgOptTileSet, "imgOptTileSet", s, os::imgOptTileSet(i));
    Add(m.imgOptBackground, "imgOptBackground", s, os::imgOptBackground(i));
  }
  // The click areas come after the pictures, so they lie in front of them.
  for (int i = 0; i < 3; ++i) {
    PutClickArea(s, m.lblGameType.Add(std::make_unique<ui::Label>("lblGameType")),
                 os::lblGameType(i));
    PutClickArea(s, m.lblOptTileSet.Add(std::make_unique<ui::Label>("lblOptTileSet")),
                 os::lblOptTileSet(i));
    PutClickArea(s, m.lblOptBackground.Add(std::make_unique<ui::Label>("lblOptBackground")),
                 os::lblOptBackground(i));
  }
  control_places::PutGroup(m, control_places::Group::kOptionsCaptions);
  m.lblOptSoundFX.Transparent = m.lblOptMusic.Transparent = true;
  // The game-type radios stand in front of their captions: a caption click
  // empties the note, so the radio itself must take the press during a game
  // for "Game in Progress" to show.
  for (int i = 0; i < 3; ++i) m.imgGameType[i].ZOrder();

  control_places::PutGroup(m, control_places::Group::kOptionsStrips);
  PutFrame(m.lblOptionsTileSet, m.shpOptionsTileSet);
  PutFrame(m.imgTileSetSample, m.shpOptionsBackground);

  control_places::PutGroup(m, control_places::Group::kOptionsNote);
  m.lblOptionsNote.Transparent = true;
  m.lblOptionsNote.Alignment = ui::Align::kCenter;
  m.lblOptionsNote.WordWrap = false;
  m.lblOptionsNote.LabelFont = {ui::Face::kDisplay, 14.25, true};
  m.lblOptionsNote.ForeColor = ui::Rgb(255, 236, 170);

  control_places::PutGroup(m, control_places::Group::kOptionsButtons);
}
