/*
 * Builds the main and splash windows by adding each control and placing it from the places tables,
 * single controls through PutGroup's rows and control arrays element by element. The order of
 * AddElement calls fixes each array index, so element 0 of a pair is the text and element 1 its
 * shadow, as SetLabelPair expects. The last argument of PlaceControl is whether the control starts
 * visible: the tile template, the screens and the dialogs start hidden. The full screens and the
 * backdrop are placed after the game controls, and each screen's own controls are added once its
 * panel is in place.
 */
#include "core/forms.h"

#include <initializer_list>
#include <memory>

#include "core/control_places.h"
#include "core/places.h"

namespace {

using control_places::PlaceControl;

namespace mw = places::main_window;
namespace fp = places::finesse_panel;
namespace ap = places::agility_panel;
namespace wp = places::wisdom_panel;
namespace np = places::note_panel;
namespace bd = places::backdrop;
using control_places::Group;
using control_places::PutGroup;

// Places an image button visible and gives it the hand pointer; the press behaviour is wired
// elsewhere.
void PutButton(ui::Container& parent, ui::Image& button, const places::Place& at) {
  PlaceControl(parent, button, at, true);
  button.MousePointer = ui::Pointer::kHand;
}

// Appends a new control of type T, built from `name`, to the array and returns it, so every
// element of one array shares the control's name and the call order gives the index.
template <class T>
T& AddElement(ui::ControlArray<T>& array, const std::string& name) {
  return array.Add(std::make_unique<T>(name));
}

// The record tables' row labels: hidden until their screen fills them.
struct TableColumn {
  LabelArray* labels;
  const char* name;
  int left, width;
  ui::Align align;
};

// Fills the columns one after the other, so each array gets elements 0..rows-1, all at the same
// top for now. For the scores table that is 6 columns of 10 rows: 60 hidden labels, each 24 high
// at y 155 in 14.25-point type.
void PutTableRows(ui::Panel& screen, std::initializer_list<TableColumn> columns, int rows, int top,
                  int height, double points) {
  for (const TableColumn& c : columns) {
    for (int i = 0; i < rows; ++i) {
      auto& label = AddElement(*c.labels, c.name);
      PlaceControl(screen, label, {c.left, top, c.width, height}, false);
      label.LabelFont = {ui::Face::kDisplay, points, false};
      label.Alignment = c.align;
      label.WordWrap = false;
    }
  }
}

// The scores table gets 10 rows (0..9) and the history table 14 (0..13), the counts the other
// screens index by.
void PutRecordRows(FrmMain& m) {
  constexpr auto kCentre = ui::Align::kCenter, kRight = ui::Align::kRight;
  PutTableRows(m.picScores,
               {{&m.lblScrRank, "lblScrRank", 99, 40, kCentre},
                {&m.lblScrName, "lblScrName", 145, 180, kCentre},
                {&m.lblScrScore, "lblScrScore", 326, 63, kCentre},
                {&m.lblScrDay, "lblScrDay", 394, 35, kRight},
                {&m.lblScrMonth, "lblScrMonth", 430, 49, kRight},
                {&m.lblScrYear, "lblScrYear", 478, 63, kRight}},
               10, 155, 24, 14.25);
  PutTableRows(m.picHistory,
               {{&m.lblHisName, "lblHisName", 63, 145, kCentre},
                {&m.lblHisRank, "lblHisRank", 229, 38, kCentre},
                {&m.lblHisLayout, "lblHisLayout", 299, 145, kCentre},
                {&m.lblHisScore, "lblHisScore", 460, 77, kCentre},
                {&m.lblHisDay, "lblHisDay", 543, 33, kRight},
                {&m.lblHisMonth, "lblHisMonth", 575, 44, kRight},
                {&m.lblHisYear, "lblHisYear", 620, 54, kRight}},
               14, 121, 21, 12);
}

// The layout chooser: thumbnail click areas and cursor frame on the sheet,
// mode radios and group buttons at the foot, and the random options, which
// the sheet covers in choose mode (panels stand above images and labels).
void PutLayoutChooser(FrmMain& m) {
  namespace lc = places::layout_chooser;
  // Twelve click areas, one per thumbnail on the sheet, visible inside picThumbs.
  for (int i = 0; i < 12; ++i) {
    auto& area = AddElement(m.lblThumbs, "lblThumbs");
    PlaceControl(m.picThumbs, area, lc::lblThumbs(i), true);
    area.MousePointer = ui::Pointer::kHand;
  }
  // The cursor frame starts hidden; it is drawn as a yellow border only.
  PlaceControl(m.picThumbs, m.shpLayoutCursor, lc::shpLayoutCursor, false);
  m.shpLayoutCursor.BorderColor = ui::Rgb(255, 255, 0);
  m.shpLayoutCursor.BorderWidth = lc::kCursorBorder;
  PutGroup(m, Group::kLayoutModes);
  // Ten group buttons, 0..9, one per layout group.
  for (int g = 0; g < 10; ++g) {
    PutButton(m.picLayouts, AddElement(m.imgButGroups, "imgButGroups"), lc::imgButGroups(g));
  }
  for (int k = 0; k < 6; ++k) {
    PlaceControl(m.picLayouts, AddElement(m.imgOptRandomLayout, "imgOptRandomLayout"),
                 lc::imgOptRandomLayout[size_t(k)], true);
  }
  for (int k = 0; k < 6; ++k) {
    auto& area = AddElement(m.lblOptRandom, "lblOptRandom");
    PlaceControl(m.picLayouts, area, lc::lblOptRandom(k), true);
    area.MousePointer = ui::Pointer::kHand;
  }
  PutGroup(m, Group::kRandomOk);
}

}  // namespace

// Both timers are built stopped: tmrAgility runs at 100 ms, the tick of the Agility clock, and
// tmrPause at one second.
FrmMain::FrmMain(ui::Application& app)
    : ui::Form(app, "frmMain", 800, 600),
      tmrAgility(app, "tmrAgility", 100, false),
      tmrPause(app, "tmrPause", 1000, false) {
  // The window stays hidden while it is built.
  SetVisible(false);
  BackColor = ui::Rgb(0, 0, 0);

  // The board, with the hidden tile template.
  PlaceControl(*this, picBoard, mw::picBoard, true);
  // Element 0 of imgTile, placed hidden at the board's corner with a 62×62 size and a border.
  auto& tmpl = AddElement(imgTile, "imgTile");
  PlaceControl(picBoard, tmpl, {0, 0, 62, 62}, false);
  tmpl.Border = true;

  // Game panels: index = game type; element 0 only keeps the numbering.
  for (int i = 0; i <= 3; ++i) {
    auto& p = AddElement(picGamePanel, "picGamePanel");
    PlaceControl(*this, p, mw::picGamePanel, false);
  }
  auto& finesse = picGamePanel[1];
  PutGroup(*this, Group::kFinesseButtons);
  for (const auto& at : fp::imgFinesseGreen) {
    PlaceControl(finesse, AddElement(imgFinesseGreen, "imgFinesseGreen"), at, true);
  }
  PutGroup(*this, Group::kPeekWindow);

  auto& agility = picGamePanel[2];
  PutGroup(*this, Group::kAgilityButtons);
  for (const auto& at : ap::imgAgilityGreen) {
    PlaceControl(agility, AddElement(imgAgilityGreen, "imgAgilityGreen"), at, true);
  }
  PutGroup(*this, Group::kPauseGauge);
  // The pause gauge's panel is black behind its bar.
  picPause.BackColor = ui::Rgb(0, 0, 0);
  for (const auto& at : ap::imgLED) PlaceControl(agility, AddElement(imgLED, "imgLED"), at, true);

  auto& wisdom = picGamePanel[3];
  PutGroup(*this, Group::kWisdomButtons);
  for (const auto& at : wp::imgWisdomGreen) {
    PlaceControl(wisdom, AddElement(imgWisdomGreen, "imgWisdomGreen"), at, true);
  }
  PutGroup(*this, Group::kWordLine);
  lblWord.LabelFont = {ui::Face::kDisplay, 14.25, false};
  lblWord.Alignment = ui::Align::kCenter;
  lblWord.ForeColor = ui::Rgb(192, 192, 192);
  lblWord.WordWrap = false;

  // The note panel.
  PutGroup(*this, Group::kNotePanel);
  picNote.BackColor = ui::Rgb(0, 0, 0);
  // lblBonus 0 is added first, so it is the text and the second element is the shadow; the shadow
  // is placed before it.
  auto& bonus = AddElement(lblBonus, "lblBonus");
  auto& bonus_shadow = AddElement(lblBonus, "lblBonus");
  PlaceControl(picNote, bonus_shadow, np::lblBonus1, false);
  PlaceControl(picNote, bonus, np::lblBonus0, false);
  bonus.ForeColor = ui::Rgb(192, 192, 192);
  bonus_shadow.ForeColor = ui::Rgb(0, 0, 0);
  for (ui::Label* l : {&bonus, &bonus_shadow}) {
    l->LabelFont = {ui::Face::kDisplay, 12, false};
    l->Alignment = ui::Align::kCenter;
    l->WordWrap = false;
  }

  // The bottom bar: Start or End with the score, Layout with the layout's name, Menu.
  PutGroup(*this, Group::kBottomBar);
  // Same pairing as the bonus labels: element 0 is the score, element 1 its shadow, and the shadow
  // is placed first.
  auto& score = AddElement(lblScore, "lblScore");
  auto& score_shadow = AddElement(lblScore, "lblScore");
  PlaceControl(*this, score_shadow, mw::lblScore1, true);
  PlaceControl(*this, score, mw::lblScore0, true);
  score.LabelFont = {ui::Face::kDisplay, 12, false};
  score_shadow.LabelFont = {ui::Face::kDisplay, 11.25, false};
  auto& layout = AddElement(lblLayoutMain, "lblLayoutMain");
  auto& layout_shadow = AddElement(lblLayoutMain, "lblLayoutMain");
  PlaceControl(*this, layout_shadow, mw::lblLayoutMain1, true);
  PlaceControl(*this, layout, mw::lblLayoutMain0, true);
  for (ui::Label* l : {&score, &score_shadow, &layout, &layout_shadow}) {
    l->Alignment = ui::Align::kCenter;
    l->WordWrap = false;
  }
  // Both layout labels take 12-point type; the score pair keeps its own sizes set above.
  layout.LabelFont = layout_shadow.LabelFont = {ui::Face::kDisplay, 12, false};
  score.ForeColor = layout.ForeColor = ui::Rgb(255, 236, 170);
  score_shadow.ForeColor = layout_shadow.ForeColor = ui::Rgb(0, 0, 0);

  PutGroup(*this, Group::kMinimize);

  // Screens and the dialog backdrop stand above everything; all start hidden.
  for (ui::Panel* p : {&picHelp, &picHistory, &picScores, &picProfile, &picOptions, &picLayouts}) {
    PlaceControl(*this, *p, mw::fullScreen, false);
  }
  // picThumbs is visible within picLayouts, so it shows whenever the layout screen does.
  PlaceControl(picLayouts, picThumbs, places::layout_chooser::picThumbs, true);
  // The hidden backdrop that the menu and every dialog below are placed inside.
  PlaceControl(*this, picBlack, mw::picBlack, false);

  PlaceControl(picBlack, picMenu, bd::picMenu, false);
  PutGroup(*this, Group::kMenu);

  PlaceControl(picBlack, picExit, bd::picExit, false);
  PlaceControl(picBlack, picEnd, bd::picEnd, false);
  PlaceControl(picBlack, picCongrats, bd::picCongrats, false);
  PlaceControl(picBlack, picNoMovesMix, bd::picNoMovesMix, false);
  PlaceControl(picBlack, picNoMoves, bd::picNoMoves, false);
  PlaceControl(picBlack, picNewHigh, bd::picNewHigh, false);
  PutGroup(*this, Group::kDialogs);
  // A name typed for a new high score holds at most 12 characters.
  txtName.MaxLength = 12;
  txtName.BackColor = ui::Rgb(0, 0, 0);
  txtName.ForeColor = ui::Rgb(255, 255, 0);
  txtName.BoxFont = {ui::Face::kDisplay, 12, true};
  imgNewHighOKDIS.SetVisible(true);  // OK stays greyed until a name is typed

  // Each screen's own controls go onto panels already placed above.
  PutRecordRows(*this);
  PutRecordScreenControls(*this);
  PutLayoutChooser(*this);
  PutOptionsScreenControls(*this);
  PutProfileScreenControls(*this);
  PutHelpScreenControls(*this);
}

// The logo shows from the start and the title starts hidden; both timers are built stopped, the
// logo's at 4.5 s and the title's at 4 s.
FrmSplash::FrmSplash(ui::Application& app)
    : ui::Form(app, "frmSplash", 800, 600),
      tmrLogo(app, "tmrLogo", 4500, false),
      tmrTitle(app, "tmrTitle", 4000, false) {
  SetVisible(false);
  BackColor = ui::Rgb(0, 0, 0);
  PlaceControl(*this, imgLogo, places::splash::imgLogo, true);
  PlaceControl(*this, imgTitle, places::splash::imgTitle, false);
}
