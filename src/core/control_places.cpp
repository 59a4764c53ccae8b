/*
 * Holds one table of the main window's single controls and puts them on their forms. Each Row
 * names its group, a member pointer to the control, an optional greyed copy, the host container,
 * its 96-dpi place, start flags and its large-font changes. PutGroup walks the whole table in
 * order for one group, finds each host with HostOf, and adds the control and then its greyed copy
 * through Put. Rows exposes the same table so the large-font layout can re-place the controls. A
 * static_assert checks at compile time that font sizes and greyed copies sit only on controls that
 * can take them.
 */
#include "core/control_places.h"

#include <algorithm>

namespace control_places {
namespace {

using G = Group;
using R = Refit;
using F = FrmMain;

namespace mw = places::main_window;
namespace fp = places::finesse_panel;
namespace ap = places::agility_panel;
namespace wp = places::wisdom_panel;
namespace np = places::note_panel;
namespace mn = places::menu;
namespace dl = places::dialogs;
namespace lc = places::layout_chooser;
namespace ss = places::scores_screen;
namespace hs = places::history_screen;
namespace os = places::options_screen;
namespace ps = places::profile_screen;
namespace hp = places::help_screen;

// kForm has neither a panel nor a game panel, so HostOf gives the main window itself. kFinesse,
// kAgility and kWisdom pick picGamePanel 1, 2 and 3.
constexpr Host kForm{};
constexpr Host kFinesse{nullptr, 1}, kAgility{nullptr, 2}, kWisdom{nullptr, 3};
// kNone marks a row without a greyed copy, and PutGroup then adds nothing extra.
constexpr ui::Image F::*kNone = nullptr;
// kShown is 0, so a button (the hand flag alone) starts shown with the hand pointer; adding
// kHidden, as the End button does, starts it hidden.
constexpr unsigned kButton = kHand;

// A host written {&F::picX} places the control inside that panel of the main window. Where a panel
// and its children share a group (picPeek with imgPeekTile, picPause with imgPauseBar, picNote
// with its digits, picBackSample with imgSingleTile), the panel's row comes first. Within a group,
// table order is the order the controls join their containers. large_at is given only for txtName
// and lblOptionsNote, and large_points only for four labels.
constexpr Row kRows[] = {
    {G::kFinesseButtons, &F::imgMixFinesse, &F::imgMixFinesseDIS, kFinesse, fp::imgMixFinesse,
     kButton, R::kLeftTop},
    {G::kFinesseButtons, &F::imgUndo, &F::imgUndoDIS, kFinesse, fp::imgUndo, kButton, R::kLeftTop},
    {G::kFinesseButtons, &F::imgPair, &F::imgPairDIS, kFinesse, fp::imgPair, kButton, R::kLeftTop},
    {G::kFinesseButtons, &F::imgPeek, &F::imgPeekDIS, kFinesse, fp::imgPeek, kButton, R::kLeftTop},
    {G::kPeekWindow, &F::picPeek, kNone, kFinesse, fp::picPeek, kHidden, R::kLeftTop},
    {G::kPeekWindow,
     &F::imgPeekTile,
     kNone,
     {&F::picPeek},
     places::peek_window::imgPeekTile,
     kShown,
     R::kLeftTop},

    {G::kAgilityButtons, &F::imgMixAgility, &F::imgMixAgilityDIS, kAgility, ap::imgMixAgility,
     kButton, R::kLeftTop},
    {G::kAgilityButtons, &F::imgPause, &F::imgPauseDIS, kAgility, ap::imgPause, kButton,
     R::kLeftTop},
    {G::kPauseGauge, &F::picPause, kNone, kAgility, ap::picPause, kShown, R::kWhole},
    {G::kPauseGauge,
     &F::imgPauseBar,
     kNone,
     {&F::picPause},
     places::pause_gauge::imgPauseBar,
     kHidden,
     R::kLeftTop},

    {G::kWisdomButtons, &F::imgMixWisdom, &F::imgMixWisdomDIS, kWisdom, wp::imgMixWisdom, kButton,
     R::kLeftTop},
    {G::kWisdomButtons, &F::imgPush, &F::imgPushDIS, kWisdom, wp::imgPush, kButton, R::kLeftTop},
    {G::kWisdomButtons, &F::imgAcceptWord, &F::imgAcceptWordDIS, kWisdom, wp::imgAcceptWord,
     kButton, R::kLeftTop},
    {G::kWisdomButtons, &F::imgUndoWisdom, &F::imgUndoWisdomDIS, kWisdom, wp::imgUndoWisdom,
     kButton, R::kLeftTop},
    {G::kWordLine, &F::lblWord, kNone, kWisdom, wp::lblWord, kShown, R::kWhole, std::nullopt, 11},

    {G::kNotePanel, &F::picNote, kNone, kForm, mw::picNote, kShown, R::kLeftTop},
    {G::kNotePanel,
     &F::imgBlueDigitA,
     kNone,
     {&F::picNote},
     np::imgBlueDigitA,
     kHidden,
     R::kLeftTop},
    {G::kNotePanel,
     &F::imgBlueDigitB,
     kNone,
     {&F::picNote},
     np::imgBlueDigitB,
     kHidden,
     R::kLeftTop},

    {G::kBottomBar, &F::imgbutStart, &F::imgbutStartDIS, kForm, mw::imgbutStart, kButton,
     R::kLeftTop},
    {G::kBottomBar, &F::imgbutEnd, &F::imgEndDIS, kForm, mw::imgbutEnd, kButton | kHidden,
     R::kLeftTop},
    {G::kBottomBar, &F::imgButLayout, &F::imgButLayoutDIS, kForm, mw::imgButLayout, kButton,
     R::kLeftTop},
    {G::kBottomBar, &F::imgButMenu, &F::imgButMenuDIS, kForm, mw::imgButMenu, kButton, R::kLeftTop},
    {G::kMinimize, &F::lblMinimize, kNone, kForm, mw::lblMinimize, kHand, R::kWhole},

    {G::kMenu, &F::imgMenuScores, kNone, {&F::picMenu}, mn::imgMenuScores, kButton, R::kLeftTop},
    {G::kMenu, &F::imgMenuOptions, kNone, {&F::picMenu}, mn::imgMenuOptions, kButton, R::kLeftTop},
    {G::kMenu, &F::imgMenuProfile, kNone, {&F::picMenu}, mn::imgMenuProfile, kButton, R::kLeftTop},
    {G::kMenu, &F::imgMenuHistory, kNone, {&F::picMenu}, mn::imgMenuHistory, kButton, R::kLeftTop},
    {G::kMenu, &F::imgMenuHelp, kNone, {&F::picMenu}, mn::imgMenuHelp, kButton, R::kLeftTop},
    {G::kMenu, &F::imgExit, kNone, {&F::picMenu}, mn::imgExit, kButton, R::kLeftTop},
    {G::kMenu, &F::imgCancel, kNone, {&F::picMenu}, mn::imgCancel, kButton, R::kLeftTop},

    {G::kDialogs, &F::imgExitYES, kNone, {&F::picExit}, dl::imgExitYES, kButton, R::kLeftTop},
    {G::kDialogs, &F::imgExitNO, kNone, {&F::picExit}, dl::imgExitNO, kButton, R::kLeftTop},
    {G::kDialogs, &F::imgEndYES, kNone, {&F::picEnd}, dl::imgEndYES, kButton, R::kLeftTop},
    {G::kDialogs, &F::imgEndNO, kNone, {&F::picEnd}, dl::imgEndNO, kButton, R::kLeftTop},
    {G::kDialogs,
     &F::imgCongratsOK,
     kNone,
     {&F::picCongrats},
     dl::imgCongratsOK,
     kButton,
     R::kLeftTop},
    {G::kDialogs,
     &F::imgNoMovesMixOK,
     kNone,
     {&F::picNoMovesMix},
     dl::imgNoMovesMixOK,
     kButton,
     R::kLeftTop},
    {G::kDialogs,
     &F::imgNoMovesOK,
     kNone,
     {&F::picNoMoves},
     dl::imgNoMovesOK,
     kButton,
     R::kLeftTop},
    // The name box keeps its font at large fonts but is a little wider and taller.
    {G::kDialogs,
     &F::txtName,
     kNone,
     {&F::picNewHigh},
     dl::txtName,
     kShown,
     R::kWhole,
     places::Place{29, 66, 156, 24}},
    {G::kDialogs,
     &F::imgNewHighOK,
     &F::imgNewHighOKDIS,
     {&F::picNewHigh},
     dl::imgNewHighOK,
     kButton,
     R::kLeftTop},

    {G::kLayoutModes,
     &F::imgButChooseLayout,
     kNone,
     {&F::picLayouts},
     lc::imgButChooseLayout,
     kButton,
     R::kLeftTop},
    {G::kLayoutModes,
     &F::imgButRandomLayout,
     kNone,
     {&F::picLayouts},
     lc::imgButRandomLayout,
     kButton,
     R::kLeftTop},
    {G::kRandomOk, &F::imgRandomOk, kNone, {&F::picLayouts}, lc::imgRandomOk, kButton, R::kLeftTop},

    {G::kScoresTitle,
     &F::lblScrTitle,
     kNone,
     {&F::picScores},
     ss::lblScrTitle,
     kShown,
     R::kWhole,
     std::nullopt,
     16},
    {G::kScoresButtons,
     &F::imgButPlayThis,
     &F::imgButPlayThisDIS,
     {&F::picScores},
     ss::imgButPlayThis,
     kButton,
     R::kLeftTop},
    {G::kScoresButtons,
     &F::imgButHistoryScores,
     kNone,
     {&F::picScores},
     ss::imgButHistoryScores,
     kButton,
     R::kLeftTop},
    {G::kScoresButtons,
     &F::imgButProfileScores,
     kNone,
     {&F::picScores},
     ss::imgButProfileScores,
     kButton,
     R::kLeftTop},
    {G::kScoresButtons,
     &F::imgOKScores,
     kNone,
     {&F::picScores},
     ss::imgOKScores,
     kButton,
     R::kLeftTop},

    {G::kHistoryButtons, &F::lblPage, kNone, {&F::picHistory}, hs::lblPage, kHand, R::kWhole},
    {G::kHistoryButtons,
     &F::imgHisScores,
     kNone,
     {&F::picHistory},
     hs::imgHisScores,
     kButton,
     R::kLeftTop},
    {G::kHistoryButtons,
     &F::imgHisProfile,
     kNone,
     {&F::picHistory},
     hs::imgHisProfile,
     kButton,
     R::kLeftTop},
    {G::kHistoryButtons,
     &F::imgHisClearThis,
     kNone,
     {&F::picHistory},
     hs::imgHisClearThis,
     kButton,
     R::kLeftTop},
    {G::kHistoryButtons,
     &F::imgHisCancel,
     kNone,
     {&F::picHistory},
     hs::imgHisCancel,
     kButton,
     R::kLeftTop},
    {G::kHistoryButtons, &F::imgHisOK, kNone, {&F::picHistory}, hs::imgHisOK, kButton, R::kLeftTop},

    {G::kOptionsPictures,
     &F::imgOptSoundFX,
     kNone,
     {&F::picOptions},
     os::imgOptSoundFX,
     kShown,
     R::kLeftTop},
    {G::kOptionsPictures,
     &F::imgOptMusic,
     kNone,
     {&F::picOptions},
     os::imgOptMusic,
     kShown,
     R::kLeftTop},
    {G::kOptionsPictures,
     &F::imgTileName,
     kNone,
     {&F::picOptions},
     os::imgTileName,
     kShown,
     R::kLeftTop},
    {G::kOptionsPictures,
     &F::imgBackName,
     kNone,
     {&F::picOptions},
     os::imgBackName,
     kShown,
     R::kLeftTop},
    {G::kOptionsCaptions,
     &F::lblOptSoundFX,
     kNone,
     {&F::picOptions},
     os::lblOptSoundFX,
     kHand,
     R::kWhole},
    {G::kOptionsCaptions,
     &F::lblOptMusic,
     kNone,
     {&F::picOptions},
     os::lblOptMusic,
     kHand,
     R::kWhole},
    {G::kOptionsStrips,
     &F::lblOptionsTileSet,
     kNone,
     {&F::picOptions},
     os::lblOptionsTileSet,
     kHand,
     R::kWhole},
    {G::kOptionsStrips,
     &F::imgTileSetSample,
     kNone,
     {&F::picOptions},
     os::imgTileSetSample,
     kHand,
     R::kWhole},
    {G::kOptionsStrips,
     &F::picBackSample,
     kNone,
     {&F::picOptions},
     os::picBackSample,
     kHidden,
     R::kWhole},
    {G::kOptionsStrips,
     &F::imgSingleTile,
     kNone,
     {&F::picBackSample},
     os::imgSingleTile,
     kShown,
     R::kWhole},
    {G::kOptionsStrips,
     &F::picWisdomSample,
     kNone,
     {&F::picOptions},
     os::picWisdomSample,
     kHidden,
     R::kLeftTop},
    {G::kOptionsStrips,
     &F::picSample1,
     kNone,
     {&F::picOptions},
     os::picSample1,
     kHidden,
     R::kLeftTop},
    {G::kOptionsStrips,
     &F::picSample2,
     kNone,
     {&F::picOptions},
     os::picSample2,
     kHidden,
     R::kLeftTop},
    {G::kOptionsStrips,
     &F::picSample3,
     kNone,
     {&F::picOptions},
     os::picSample3,
     kHidden,
     R::kLeftTop},
    // The note is narrower at large fonts.
    {G::kOptionsNote,
     &F::lblOptionsNote,
     kNone,
     {&F::picOptions},
     os::lblOptionsNote,
     kShown,
     R::kWhole,
     places::Place{247, 509, 240, 29},
     11},
    {G::kOptionsButtons,
     &F::imgButOptionsCancel,
     kNone,
     {&F::picOptions},
     os::imgButOptionsCancel,
     kButton,
     R::kLeftTop},
    {G::kOptionsButtons,
     &F::imgButOptionsAccept,
     kNone,
     {&F::picOptions},
     os::imgButOptionsAccept,
     kButton,
     R::kLeftTop},

    {G::kProfileNote,
     &F::lblProNote,
     kNone,
     {&F::picProfile},
     ps::lblProNote,
     kShown,
     R::kWhole,
     std::nullopt,
     11},
    {G::kProfileGraph, &F::picGraph, kNone, {&F::picProfile}, ps::picGraph, kHand, R::kLeftTop},
    {G::kProfileButtons,
     &F::imgProScores,
     kNone,
     {&F::picProfile},
     ps::imgProScores,
     kButton,
     R::kLeftTop},
    {G::kProfileButtons,
     &F::imgProHistory,
     kNone,
     {&F::picProfile},
     ps::imgProHistory,
     kButton,
     R::kLeftTop},
    {G::kProfileButtons,
     &F::imgProCancel,
     kNone,
     {&F::picProfile},
     ps::imgProCancel,
     kButton,
     R::kLeftTop},
    {G::kProfileButtons, &F::imgProOK, kNone, {&F::picProfile}, ps::imgProOK, kButton, R::kLeftTop},

    {G::kHelpButtons,
     &F::imgBackToGame,
     kNone,
     {&F::picHelp},
     hp::imgBackToGame,
     kButton,
     R::kLeftTop},
    // The web link shows on the last help page only.
    {G::kHelpButtons,
     &F::lblYurelDostrik,
     kNone,
     {&F::picHelp},
     hp::lblYurelDostrik,
     kHidden | kHand,
     R::kWhole},
};

// Only labels take a font size, and only images have greyed copies.
static_assert(std::ranges::all_of(kRows, [](const Row& r) {
  // This runs over every row at build time: a font size on a non-label or a greyed copy on a
  // non-image stops the build.
  return (r.large_points == 0 || std::holds_alternative<ui::Label F::*>(r.control)) &&
         (r.greyed == nullptr || std::holds_alternative<ui::Image F::*>(r.control));
}));

// game_panel is tested first, so a Host with both fields set uses the game panel. Its value (1..3)
// is used directly as the index into picGamePanel.
ui::Container& HostOf(FrmMain& m, const Host& in) {
  if (in.game_panel != 0) return m.picGamePanel[in.game_panel];
  if (in.panel != nullptr) return m.*in.panel;
  return m;
}

// The kHidden bit decides visibility and the kHand bit sets the hand pointer. With kShown (0), the
// control is visible and its pointer is left as it was.
void Put(ui::Container& parent, ui::Control& c, const places::Place& at, unsigned start) {
  PlaceControl(parent, c, at, (start & kHidden) == 0);
  if ((start & kHand) != 0) c.MousePointer = ui::Pointer::kHand;
}

}  // namespace

// The place is used exactly as given; Put passes the row's 96-dpi place unchanged. The control
// joins the parent before it is moved and its visibility set.
void PlaceControl(ui::Container& parent, ui::Control& c, const places::Place& at, bool visible) {
  parent.Add(c);
  c.Move(at.left, at.top, at.width, at.height);
  c.SetVisible(visible);
}

// The span views the static table, so it stays valid for the whole run and lists the rows in the
// order PutGroup follows.
std::span<const Row> Rows() {
  return kRows;
}

// Whichever member pointer the variant holds is applied to m, and the control is returned through
// its ui::Control base. This compiles only while every alternative of Member is a ui::Control.
ui::Control& ControlOf(FrmMain& m, const Member& control) {
  return std::visit([&m](auto member) -> ui::Control& { return m.*member; }, control);
}

// Every call scans all rows. For example, for kBottomBar the End button (start kButton | kHidden =
// 3) is added hidden with the hand pointer, and then imgEndDIS is added hidden at the same place.
void PutGroup(FrmMain& m, Group group) {
  for (const Row& row : kRows) {
    if (row.group != group) continue;
    ui::Container& parent = HostOf(m, row.in);
    Put(parent, ControlOf(m, row.control), row.at, row.start);
    // A greyed copy joins the same parent right after its control, at the same place. It always
    // starts hidden and keeps its own pointer, whatever the row's start flags say.
    if (row.greyed != nullptr) Put(parent, m.*row.greyed, row.at, kHidden);
  }
}

}  // namespace control_places
