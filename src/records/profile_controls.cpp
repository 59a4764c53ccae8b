// The profile screen's lists, figures, graph and buttons, placed on its panel
// when the main window is built. Their text and pictures are set when the
// screen opens.
#include <memory>
#include <string>

#include "core/control_places.h"
#include "core/forms.h"
#include "core/places.h"

namespace {

using control_places::PlaceControl;

namespace ps = places::profile_screen;

constexpr ui::Argb kSilver = ui::Rgb(192, 192, 192), kBlack = ui::Rgb(0, 0, 0);
constexpr ui::Argb kYellow = ui::Rgb(255, 255, 0);

places::Place Shifted(const places::Place& at) {
  return {at.left + 1, at.top + 1, at.width, at.height};
}

template <class T>
T& Next(ui::ControlArray<T>& array, const std::string& name) {
  return array.Add(std::make_unique<T>(name));
}

void PutButton(ui::Container& parent, ui::Image& button, const places::Place& at) {
  PlaceControl(parent, button, at);
  button.MousePointer = ui::Pointer::kHand;
}

// A transparent click area without text: the words are in the screen picture.
void PutCaption(ui::Container& parent, ui::Label& label, const places::Place& at) {
  PlaceControl(parent, label, at);
  label.Transparent = true;
  label.MousePointer = ui::Pointer::kHand;
}

// A centred figure over its black shadow one pixel right and down; the shadow
// is added first so that it lies beneath.
void PutFigure(ui::Container& parent, ui::Label& label, ui::Label& shadow, const places::Place& at,
               ui::Font font, bool visible) {
  PlaceControl(parent, shadow, Shifted(at), visible);
  PlaceControl(parent, label, at, visible);
  for (ui::Label* l : {&shadow, &label}) {
    l->LabelFont = font;
    l->Alignment = ui::Align::kCenter;
    l->WordWrap = false;
    l->Transparent = true;
  }
  label.ForeColor = kSilver;
  shadow.ForeColor = kBlack;
}

void PutLists(FrmMain& m) {
  Next(m.cboPlayerList, "cboPlayerList");
  for (int k = 1; k <= 12; ++k) {
    auto& list = Next(m.cboPlayerList, "cboPlayerList");
    PlaceControl(m.picProfile, list, ps::cboPlayerList(k));
    list.BoxFont = {ui::Face::kBoldSans, 8.25, true};
    list.ForeColor = kYellow;
    list.BackColor = kBlack;
    list.MousePointer = ui::Pointer::kHand;
  }
}

void PutFigures(FrmMain& m) {
  const ui::Font display{ui::Face::kDisplay, 12, false};
  const ui::Font small_bold{ui::Face::kBoldSans, 9.75, true};
  for (LabelArray* a : {&m.lblProScore, &m.lblProScoreShadow, &m.lblStatA, &m.lblStatAShadow,
                        &m.lblStatB, &m.lblStatBShadow}) {
    Next(*a, "");  // element 0 is unused
  }
  for (int r = 1; r <= 10; ++r) {
    PutFigure(m.picProfile, Next(m.lblProScore, "lblProScore"),
              Next(m.lblProScoreShadow, "lblProScoreShadow"), ps::lblProScore(r), display, false);
    const ui::Font font = r == 10 ? small_bold : display;
    PutFigure(m.picProfile, Next(m.lblStatA, "lblStatA"), Next(m.lblStatAShadow, "lblStatAShadow"),
              ps::lblStat(ps::kStatALeft, r), font, true);
    PutFigure(m.picProfile, Next(m.lblStatB, "lblStatB"), Next(m.lblStatBShadow, "lblStatBShadow"),
              ps::lblStat(ps::kStatBLeft, r), font, true);
  }
  // Only the lowest-score row answers the pointer.
  m.lblStatA[9].MousePointer = m.lblStatB[9].MousePointer = ui::Pointer::kHand;
  Next(m.lblOptLowScore, "");
  Next(m.imgOptLowScore, "");
  for (int k = 1; k <= 4; ++k) {
    PutCaption(m.picProfile, Next(m.lblOptLowScore, "lblOptLowScore"), ps::lblOptLowScore(k));
    PlaceControl(m.picProfile, Next(m.imgOptLowScore, "imgOptLowScore"), ps::imgOptLowScore(k),
                 false);
  }
  control_places::PutGroup(m, control_places::Group::kProfileNote);
  m.lblProNote.LabelFont = display;
  m.lblProNote.Alignment = ui::Align::kCenter;
  m.lblProNote.WordWrap = false;
  m.lblProNote.ForeColor = ui::Rgb(255, 236, 170);
}

void PutGraph(FrmMain& m) {
  control_places::PutGroup(m, control_places::Group::kProfileGraph);
  for (ui::Line* line : {&m.linBotY, &m.linTopY, &m.linRightX, &m.linLeftX}) {
    m.picGraph.Add(*line);
    line->BorderWidth = 2;
    line->SetVisible(false);
  }
  const ui::Font display{ui::Face::kDisplay, 12, false};
  auto& layout = Next(m.lblGraphLayout, "lblGraphLayout");
  auto& layout_shadow = Next(m.lblGraphLayout, "lblGraphLayout");
  PutFigure(m.picProfile, layout, layout_shadow, ps::lblGraphLayout, display, false);
  auto& score = Next(m.lblGraphScore, "lblGraphScore");
  auto& score_shadow = Next(m.lblGraphScore, "lblGraphScore");
  PutFigure(m.picProfile, score, score_shadow, ps::lblGraphScore, display, false);
  Next(m.imgGraphType, "");
  Next(m.lblGraphType, "");
  for (int k = 1; k <= 2; ++k) {
    PutButton(m.picProfile, Next(m.imgGraphType, "imgGraphType"), ps::imgGraphType[size_t(k)]);
    PutCaption(m.picProfile, Next(m.lblGraphType, "lblGraphType"), ps::lblGraphType[size_t(k)]);
  }
}

// The bevel strips and colour marks are pictures of their own rather than
// part of the screen picture, so that they can be hidden or moved with the
// controls they frame. Added first, they lie beneath the lists and readouts.
void PutDecoration(FrmMain& m) {
  for (int k = 0; k < ps::kBevelStrips; ++k) {
    PlaceControl(m.picProfile, Next(m.picBevel, "picBevel"), ps::picBevel(k));
  }
  Next(m.imgPlayerMark, "");
  for (int r = 1; r <= 10; ++r) {
    PlaceControl(m.picProfile, Next(m.imgPlayerMark, "imgPlayerMark"),
                 ps::imgPlayerMark(ps::cboPlayerList(r).top));
  }
}

}  // namespace

void PutProfileScreenControls(FrmMain& m) {
  PutDecoration(m);
  Next(m.imgGameTypeProfile, "");
  Next(m.lblGameTypeProfile, "");
  for (int k = 1; k <= 3; ++k) {
    PutButton(m.picProfile, Next(m.imgGameTypeProfile, "imgGameTypeProfile"),
              ps::imgGameTypeProfile[size_t(k)]);
    PutCaption(m.picProfile, Next(m.lblGameTypeProfile, "lblGameTypeProfile"),
               ps::lblGameTypeProfile[size_t(k)]);
  }
  PutLists(m);
  PutFigures(m);
  PutGraph(m);
  control_places::PutGroup(m, control_places::Group::kProfileButtons);
}
