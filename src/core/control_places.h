// One row per single control of the main window: where it stands at 96 dpi,
// with its greyed copy if it has one, and what the large-font layout changes.
// The forms place these controls from the rows when they are built and the
// large-font layout re-places them from the same rows, so a control added to
// a form cannot be left out of either. Control arrays whose places are
// computed per element are placed by their own code.
#pragma once

#include <optional>
#include <span>
#include <variant>

#include "core/forms.h"
#include "core/places.h"

namespace control_places {

// The rows of a group are placed together, at the point of the build where
// their controls join their containers, so that every container keeps its
// controls in the same order (and so the same stacking).
enum class Group {
  kFinesseButtons,
  kPeekWindow,
  kAgilityButtons,
  kPauseGauge,
  kWisdomButtons,
  kWordLine,
  kNotePanel,
  kBottomBar,
  kMinimize,
  kMenu,
  kDialogs,
  kLayoutModes,
  kRandomOk,
  kScoresTitle,
  kScoresButtons,
  kHistoryButtons,
  kOptionsPictures,
  kOptionsCaptions,
  kOptionsStrips,
  kOptionsNote,
  kOptionsButtons,
  kProfileNote,
  kProfileGraph,
  kProfileButtons,
  kHelpButtons,
};

// The container: a panel of the main window, one of the game panels, or
// (neither given) the main window itself.
struct Host {
  ui::Panel FrmMain::*panel = nullptr;
  int game_panel = 0;  // 1..3
};

using Member = std::variant<ui::Image FrmMain::*, ui::Label FrmMain::*, ui::Panel FrmMain::*,
                            ui::TextBox FrmMain::*>;

// How a control starts, as flags.
inline constexpr unsigned kShown = 0, kHidden = 1, kHand = 2;

// What the large-font layout sets: the left and top only (the size stays
// whatever it is by then), or the whole place.
enum class Refit { kLeftTop, kWhole };

struct Row {
  Group group;
  Member control;
  ui::Image FrmMain::*greyed;  // its greyed copy, hidden at first at the same place, or none
  Host in;
  places::Place at;  // at 96 dpi
  unsigned start;
  Refit large;
  std::optional<places::Place> large_at = std::nullopt;  // where it differs at large fonts
  double large_points = 0;  // a label's font size at large fonts; 0 keeps it
};

std::span<const Row> Rows();

// Adds a control to its container at a place, shown or hidden: how every
// control of the main window joins its form.
void PlaceControl(ui::Container& parent, ui::Control& c, const places::Place& at,
                  bool visible = true);

ui::Control& ControlOf(FrmMain& m, const Member& control);

// Adds the group's controls (and greyed copies) to their containers at their
// 96-dpi places, shown or hidden and with the hand pointer as their rows say.
void PutGroup(FrmMain& m, Group group);

}  // namespace control_places
