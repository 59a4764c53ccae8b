/*
 * Builds the main and splash windows in code. Each constructor adds every control to its parent,
 * sets its place, size and starting visibility, then its font, colours and pointer. Put does the
 * adding for every control, and PutButton adds the hand pointer and, for the two-image form, a
 * greyed copy at the same place that starts hidden. Control arrays grow one element per AddElement
 * call, so the order of the calls fixes each element's index: the game panels, the tile template
 * and the shadow labels depend on it. The record table rows are made here, hidden and stacked on
 * one top.
 */
#include "shell/forms.h"

#include <initializer_list>
#include <memory>

namespace {

// Joins the control to its parent first, then moves it and sets its visibility, so a control that
// starts hidden is never placed visible.
void Put(ui::Container& parent, ui::Control& c, int left, int top, int width, int height,
         bool visible) {
  parent.Add(c);
  c.Move(left, top, width, height);
  c.SetVisible(visible);
}

// A plain image button: always visible and showing the hand pointer.
void PutButton(ui::Container& parent, ui::Image& button, int left, int top, int width,
               int height) {
  Put(parent, button, left, top, width, height, true);
  button.MousePointer = ui::Pointer::kHand;
}

// An image button and its greyed copy at one place; the copy starts hidden.
void PutButton(ui::Container& parent, ui::Image& button, ui::Image& greyed, int left, int top,
               int width, int height) {
  PutButton(parent, button, left, top, width, height);
  // The greyed copy goes through Put rather than PutButton, so it keeps the default pointer, and
  // it joins the parent after the button at the same rectangle.
  Put(parent, greyed, left, top, width, height, false);
}

// Appends one element built with the given name and returns it; callers count on the index being
// the number of earlier calls, e.g. the fourth panel added is picGamePanel[3].
template <class T>
T& AddElement(ui::ControlArray<T>& array, const std::string& name) {
  return array.Add(std::make_unique<T>(name));
}

// The record tables' row labels: hidden until their screen fills them.
struct TableColumn {
  // The array that receives one label per row of this column.
  LabelArray* labels;
  const char* name;
  int left, width;
  ui::Align align;
};

// Loops column by column, adding every row of one column before the next, so in each array the
// element index equals the row. Every row gets the same top and height; e.g. the scores table
// makes 6 columns × 10 rows = 60 hidden labels, all at top 155 and 24 high.
void PutTableRows(ui::Panel& screen, std::initializer_list<TableColumn> columns, int rows, int top,
                  int height, double points) {
  for (const TableColumn& c : columns) {
    for (int i = 0; i < rows; ++i) {
      auto& label = AddElement(*c.labels, c.name);
      // Every row of a column lands on the same spot, hidden; the rows are spread out elsewhere.
      Put(screen, label, c.left, top, c.width, height, false);
      label.LabelFont = {ui::Face::kDisplay, points, false};
      label.Alignment = c.align;
      label.WordWrap = false;
    }
  }
}

void PutRecordRows(FrmMain& m) {
  constexpr auto kCentre = ui::Align::kCenter, kRight = ui::Align::kRight;
  // Ten rows in six columns at 14.25 points; day, month and year are right-aligned, the rest
  // centred.
  PutTableRows(m.picScores,
               {{&m.lblScrRank, "lblScrRank", 99, 40, kCentre},
                {&m.lblScrName, "lblScrName", 145, 180, kCentre},
                {&m.lblScrScore, "lblScrScore", 326, 63, kCentre},
                {&m.lblScrDay, "lblScrDay", 394, 35, kRight},
                {&m.lblScrMonth, "lblScrMonth", 430, 49, kRight},
                {&m.lblScrYear, "lblScrYear", 478, 63, kRight}},
               10, 155, 24, 14.25);
  // The history table has fourteen rows in seven columns and a smaller 12-point font.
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

}  // namespace

FrmMain::FrmMain(ui::Application& app)
    : ui::Form(app, "frmMain", 800, 600),
      tmrAgility(app, "tmrAgility", 100, false),
      tmrPause(app, "tmrPause", 1000, false) {
  // Kept hidden while its controls are added.
  SetVisible(false);
  BackColor = ui::Rgb(0, 0, 0);

  // The board, with the hidden tile template.
  Put(*this, picBoard, 24, 24, 752, 482, true);
  // The first tile element, index 0, is hidden and only bordered; the board's playable tiles are
  // made from it.
  auto& tmpl = AddElement(imgTile, "imgTile");
  Put(picBoard, tmpl, 0, 0, 62, 62, false);
  tmpl.Border = true;

  // Game panels: index = game type; element 0 only keeps the numbering.
  for (int i = 0; i <= 3; ++i) {
    auto& p = AddElement(picGamePanel, "picGamePanel");
    Put(*this, p, 24, 507, 283, 69, false);
  }
  auto& finesse = picGamePanel[1];
  PutButton(finesse, imgMixFinesse, imgMixFinesseDIS, 9, 9, 65, 29);
  PutButton(finesse, imgUndo, imgUndoDIS, 78, 9, 65, 29);
  PutButton(finesse, imgPair, imgPairDIS, 147, 9, 65, 29);
  PutButton(finesse, imgPeek, imgPeekDIS, 216, 9, 65, 29);
  // Two lights under each of the four buttons, e.g. 11 and 42 both fall under the Mix button that
  // spans 9 to 74.
  const int finesse_lights[] = {11, 42, 80, 111, 149, 180, 218, 249};
  for (int x : finesse_lights) Put(finesse, AddElement(imgFinesseGreen, "imgFinesseGreen"), x, 44, 30, 16, true);
  // The peek panel starts hidden and covers the Peek button and its two lights (x 214 to 283, full
  // panel height).
  Put(finesse, picPeek, 214, 0, 69, 69, false);
  Put(picPeek, imgPeekTile, 4, 4, 60, 60, true);

  auto& agility = picGamePanel[2];
  PutButton(agility, imgMixAgility, imgMixAgilityDIS, 9, 9, 65, 29);
  PutButton(agility, imgPause, imgPauseDIS, 78, 9, 65, 29);
  // Reused below for Wisdom, whose four lights stand at the same places.
  const int agility_lights[] = {11, 42, 80, 111};
  for (int x : agility_lights) Put(agility, AddElement(imgAgilityGreen, "imgAgilityGreen"), x, 44, 30, 16, true);
  Put(agility, picPause, 150, 10, 13, 50, true);
  picPause.BackColor = ui::Rgb(0, 0, 0);
  // The pause bar fills its 13×50 panel exactly and starts hidden on the black background.
  Put(picPause, imgPauseBar, 0, 0, 13, 50, false);
  const int led_left[] = {175, 201, 227, 253};
  // Four LEDs 26 pixels apart, from 175 to 275.
  for (int x : led_left) Put(agility, AddElement(imgLED, "imgLED"), x, 14, 22, 42, true);

  auto& wisdom = picGamePanel[3];
  PutButton(wisdom, imgMixWisdom, imgMixWisdomDIS, 9, 9, 65, 29);
  PutButton(wisdom, imgPush, imgPushDIS, 78, 9, 65, 29);
  // Accept and Undo sit just below the word label (label bottom at 28, buttons from 29).
  PutButton(wisdom, imgAcceptWord, imgAcceptWordDIS, 155, 29, 89, 29);
  PutButton(wisdom, imgUndoWisdom, imgUndoWisdomDIS, 245, 29, 34, 29);
  for (int x : agility_lights) Put(wisdom, AddElement(imgWisdomGreen, "imgWisdomGreen"), x, 44, 30, 16, true);
  Put(wisdom, lblWord, 153, 6, 127, 22, true);
  lblWord.LabelFont = {ui::Face::kDisplay, 14.25, false};
  lblWord.Alignment = ui::Align::kCenter;
  lblWord.ForeColor = ui::Rgb(192, 192, 192);
  lblWord.WordWrap = false;

  // The note panel.
  Put(*this, picNote, 343, 518, 115, 48, true);
  picNote.BackColor = ui::Rgb(0, 0, 0);
  Put(picNote, imgBlueDigitA, 72, 11, 17, 24, false);
  Put(picNote, imgBlueDigitB, 88, 11, 15, 24, false);
  // Element 0 is the visible text and element 1 its black shadow; the shadow joins picNote first,
  // a few pixels right and one down.
  auto& bonus = AddElement(lblBonus, "lblBonus");
  auto& bonus_shadow = AddElement(lblBonus, "lblBonus");
  Put(picNote, bonus_shadow, 77, 21, 25, 22, false);
  Put(picNote, bonus, 73, 20, 28, 22, false);
  bonus.ForeColor = ui::Rgb(192, 192, 192);
  bonus_shadow.ForeColor = ui::Rgb(0, 0, 0);
  for (ui::Label* l : {&bonus, &bonus_shadow}) {
    l->LabelFont = {ui::Face::kDisplay, 12, false};
    l->Alignment = ui::Align::kCenter;
    l->WordWrap = false;
  }

  // The bottom bar: Start or End with the score, Layout with the layout's name, Menu.
  PutButton(*this, imgbutStart, imgbutStartDIS, 497, 516, 93, 29);
  // End shares Start's rectangle and starts hidden, so only one of the two shows at a time.
  PutButton(*this, imgbutEnd, imgEndDIS, 497, 516, 93, 29);
  imgbutEnd.SetVisible(false);
  PutButton(*this, imgButLayout, imgButLayoutDIS, 600, 516, 93, 29);
  PutButton(*this, imgButMenu, imgButMenuDIS, 703, 516, 64, 52);
  auto& score = AddElement(lblScore, "lblScore");
  // Element 1 is the shadow: one pixel right and down from the text (498,548 against 497,547),
  // black, and added to the window first.
  auto& score_shadow = AddElement(lblScore, "lblScore");
  Put(*this, score_shadow, 498, 548, 93, 19, true);
  Put(*this, score, 497, 547, 93, 19, true);
  score.LabelFont = {ui::Face::kDisplay, 12, false};
  // The score shadow uses 11.25 points against the text's 12.
  score_shadow.LabelFont = {ui::Face::kDisplay, 11.25, false};
  auto& layout = AddElement(lblLayoutMain, "lblLayoutMain");
  auto& layout_shadow = AddElement(lblLayoutMain, "lblLayoutMain");
  Put(*this, layout_shadow, 600, 548, 95, 18, true);
  Put(*this, layout, 599, 547, 95, 18, true);
  for (ui::Label* l : {&score, &score_shadow, &layout, &layout_shadow}) {
    l->Alignment = ui::Align::kCenter;
    l->WordWrap = false;
  }
  // The chained assignment gives both layout labels the same 12-point font.
  layout.LabelFont = layout_shadow.LabelFont = {ui::Face::kDisplay, 12, false};
  score.ForeColor = layout.ForeColor = ui::Rgb(255, 236, 170);
  score_shadow.ForeColor = layout_shadow.ForeColor = ui::Rgb(0, 0, 0);

  // The minimise spot ends at the window's right edge (775 + 25 = 800) and reaches one pixel above
  // the top.
  Put(*this, lblMinimize, 775, -1, 25, 22, true);
  lblMinimize.MousePointer = ui::Pointer::kHand;

  // Screens and the dialog backdrop stand above everything; all start hidden.
  for (ui::Panel* p : {&picHelp, &picHistory, &picScores, &picProfile, &picOptions, &picLayouts}) {
    // Each screen covers both board and bottom bar (24 + 552 = 576), while the backdrop below
    // covers only the board's 482 rows.
    Put(*this, *p, 24, 24, 752, 552, false);
  }
  // The thumbnails fill the top 448 rows of the layouts screen, which leaves the rows below it
  // free.
  Put(picLayouts, picThumbs, 0, 0, 752, 448, true);
  Put(*this, picBlack, 24, 24, 752, 482, false);

  // The menu is a child of the backdrop, so it shows only while picBlack does; the help code hides
  // both.
  Put(picBlack, picMenu, 241, 96, 272, 272, false);
  PutButton(picMenu, imgMenuScores, 38, 92, 93, 29);
  PutButton(picMenu, imgMenuOptions, 140, 92, 93, 29);
  PutButton(picMenu, imgMenuProfile, 38, 130, 93, 29);
  PutButton(picMenu, imgMenuHistory, 140, 130, 93, 29);
  PutButton(picMenu, imgMenuHelp, 38, 168, 93, 29);
  PutButton(picMenu, imgExit, 140, 168, 93, 29);
  PutButton(picMenu, imgCancel, 89, 206, 93, 29);

  for (ui::Panel* p : {&picExit, &picEnd, &picCongrats, &picNoMovesMix, &picNoMoves}) {
    // Five dialogs share one rectangle; only the new-high dialog below is taller, to make room for
    // the name box.
    Put(picBlack, *p, 268, 179, 216, 108, false);
  }
  Put(picBlack, picNewHigh, 268, 179, 216, 153, false);
  PutButton(picExit, imgExitYES, 36, 63, 64, 29);
  PutButton(picExit, imgExitNO, 116, 63, 64, 29);
  PutButton(picEnd, imgEndYES, 36, 63, 64, 29);
  PutButton(picEnd, imgEndNO, 116, 63, 64, 29);
  PutButton(picCongrats, imgCongratsOK, 76, 63, 64, 29);
  PutButton(picNoMovesMix, imgNoMovesMixOK, 76, 63, 64, 29);
  PutButton(picNoMoves, imgNoMovesOK, 76, 63, 64, 29);
  Put(picNewHigh, txtName, 33, 68, 149, 23, true);
  // Names are capped at 12 characters, typed in bold yellow on black.
  txtName.MaxLength = 12;
  txtName.BackColor = ui::Rgb(0, 0, 0);
  txtName.ForeColor = ui::Rgb(255, 255, 0);
  txtName.BoxFont = {ui::Face::kDisplay, 12, true};
  PutButton(picNewHigh, imgNewHighOK, imgNewHighOKDIS, 76, 104, 64, 29);
  // The greyed OK copy is shown from the start, so the new-high dialog opens with OK disabled.
  imgNewHighOKDIS.SetVisible(true);

  PutRecordRows(*this);
}

// The splash window shows the logo at start and keeps the title hidden; its two timers are built
// with the window.
FrmSplash::FrmSplash(ui::Application& app)
    : ui::Form(app, "frmSplash", 800, 600),
      tmrLogo(app, "tmrLogo", 4500, false),
      tmrTitle(app, "tmrTitle", 4000, false) {
  SetVisible(false);
  BackColor = ui::Rgb(0, 0, 0);
  Put(*this, imgLogo, 80, 133, 640, 270, true);
  Put(*this, imgTitle, 67, 30, 665, 508, false);
}
