// The scores and history screens' radios, captions and buttons, placed on
// their panels when the main window is built. The row labels of both tables
// are built with the rest of the form.
#include <memory>
#include <string>

#include "core/control_places.h"
#include "core/forms.h"
#include "core/places.h"

namespace {

using control_places::PlaceControl;

namespace ss = places::scores_screen;
namespace hs = places::history_screen;

void PutButton(ui::Container& parent, ui::Image& button, const places::Place& at) {
  PlaceControl(parent, button, at);
  button.MousePointer = ui::Pointer::kHand;
}

template <class T>
T& Next(ui::ControlArray<T>& array, const std::string& name) {
  return array.Add(std::make_unique<T>(name));
}

// A transparent caption without text: the words are in the screen picture.
void PutCaption(ui::Container& parent, ui::Label& label, const places::Place& at) {
  PlaceControl(parent, label, at);
  label.Transparent = true;
  label.MousePointer = ui::Pointer::kHand;
}

void PutScoresControls(FrmMain& m) {
  ui::Panel& s = m.picScores;
  for (int k = 0; k <= 3; ++k) {
    auto& radio = Next(m.imgGameTypeScores, "imgGameTypeScores");
    auto& caption = Next(m.lblGameTypeScores, "lblGameTypeScores");
    if (k == 0) continue;  // keeps the numbering by game type
    PutButton(s, radio, ss::imgGameTypeScores[k]);
    PutCaption(s, caption, ss::lblGameTypeScores[k]);
  }
  control_places::PutGroup(m, control_places::Group::kScoresTitle);
  m.lblScrTitle.LabelFont = {ui::Face::kDisplay, 18, false};
  m.lblScrTitle.Alignment = ui::Align::kCenter;
  m.lblScrTitle.ForeColor = ui::Rgb(255, 236, 170);
  m.lblScrTitle.WordWrap = false;
  for (int j = 0; j < 12; ++j)
    PutButton(s, Next(m.imgScrLayout, "imgScrLayout"), ss::imgScrLayout(j));
  for (int g = 0; g < 10; ++g)
    PutButton(s, Next(m.imgButGrpScr, "imgButGrpScr"), ss::imgButGrpScr(g));
  control_places::PutGroup(m, control_places::Group::kScoresButtons);
  // The place numbers never change.
  for (int k = 0; k < m.lblScrRank.Count(); ++k) m.lblScrRank[k].SetCaption(std::to_string(k + 1));
}

void PutHistoryControls(FrmMain& m) {
  ui::Panel& h = m.picHistory;
  for (int k = 0; k <= 3; ++k) {
    auto& radio = Next(m.imgGameTypeHistory, "imgGameTypeHistory");
    auto& caption = Next(m.lblGameTypeHistory, "lblGameTypeHistory");
    if (k == 0) continue;
    PutButton(h, radio, hs::imgGameTypeHistory[k]);
    PutCaption(h, caption, hs::lblGameTypeHistory[k]);
  }
  for (int k = 0; k < 3; ++k) {
    PutButton(h, Next(m.imgHisView, "imgHisView"), hs::imgHisView[k]);
    PutCaption(h, Next(m.lblHisView, "lblHisView"), hs::lblHisView[k]);
    PutButton(h, Next(m.imgHisPage, "imgHisPage"), hs::imgHisPage[k]);
  }
  control_places::PutGroup(m, control_places::Group::kHistoryButtons);
  m.lblPage.Transparent = true;
  for (LabelArray* column : {&m.lblHisName, &m.lblHisRank, &m.lblHisLayout, &m.lblHisScore,
                             &m.lblHisDay, &m.lblHisMonth, &m.lblHisYear}) {
    for (int r = 0; r < column->Count(); ++r) (*column)[r].ForeColor = ui::Rgb(224, 224, 224);
  }
}

}  // namespace

void PutRecordScreenControls(FrmMain& m) {
  PutScoresControls(m);
  PutHistoryControls(m);
}
