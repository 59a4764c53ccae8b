/*
 * Runs the layout chooser. The Layout button opens it either in random mode or on the thumbnail
 * sheet of the current layout's group, and a click on a thumbnail sets CurLayout and closes it.
 * While a game is running, the press does nothing more, and the release pauses an agility clock
 * and asks the End question instead. Choose mode keeps its state in g.shell: ThumbGroup is the
 * sheet that thumbnail indices count from, ButtonDown pairs a group press with its release, and
 * GroupClickByCode marks a group press made by code. WireLayoutChooserEvents connects the controls
 * to these handlers and to the random-mode handlers.
 */
#include "shell/layout_chooser.h"

#include <string>

#include "board/layout_catalogue.h"
#include "board/picture_files.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/image_button.h"
#include "play/agility_clock.h"
#include "play/game_panel.h"
#include "shell/layout_screen.h"
#include "shell/random_layout.h"
#include "shell/screen_events.h"

namespace {

// One group button per group, imgButGroups[0..9]; the group number also picks the sheet picture
// kFirstThumbSheet + group.
constexpr int kGroups = 10;
constexpr int kThumbsPerGroup = 12;

// Choose mode on the sheet of `group`, with that group's button alone lit.
void ShowGroupSheet(Game& g, int group) {
  auto& m = g.frmMain;
  // ThumbGroup must match the sheet on show, since lblThumbs_Click counts layout numbers from it.
  g.shell.ThumbGroup = group;
  // The Choose button gets picture 1 and the Random button picture 0 of their pairs, which marks
  // choose mode.
  m.imgButChooseLayout.SetPicture(g.frmClips.imgChooseLayout[1]);
  m.imgButRandomLayout.SetPicture(g.frmClips.imgRandomLayout[0]);
  m.picThumbs.SetPicture(LoadScreenPicture(g, picture_file::kFirstThumbSheet + group));
  // Every group is unlit first, so the one lit before does not stay on beside the new one.
  for (int i = 0; i < kGroups; ++i) SetGroupLight(g, i, false);
  SetGroupLight(g, group, true);
  m.picThumbs.SetVisible(true);
}

}  // namespace

void frmMain_imgButLayout_MouseDown(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  // From the End confirmation's YES the press runs without a pointer.
  if (g.play.LayoutAfterEnd == 0) {
    // Pointer presses with any button but the left do nothing.
    if (Button != ui::kLeftButton) return;
    ImageButtonDown(g, m.imgButLayout, Button);
  }
  // A running game is asked about on the release.
  if (g.play.GameInProgress == 1) return;
  // Clearing the flag means the next pointer press goes through the button checks again.
  g.play.LayoutAfterEnd = 0;
  // A nonzero RandomLayoutOpt reopens the chooser in the random mode it was left in; zero opens
  // choose mode on the sheet of the current layout's group.
  if (g.shell.RandomLayoutOpt != 0) {
    ShowRandomMode(g);
  } else {
    ShowGroupSheet(g, GetLayoutGroup(g.shell.CurLayout));
  }
  // The mode's controls are set first, and DoEvents lets them paint before picLayouts is shown and
  // brought to the front.
  LoadLayoutsPicture(g);
  g.app.DoEvents();
  m.picLayouts.SetVisible(true);
  m.picLayouts.ZOrder();
}

void frmMain_imgButLayout_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  if (!ImageButtonUp(g, m.imgButLayout, Button)) return;
  // With no game running the press has already opened the chooser, so the release only restores
  // the button.
  if (g.play.GameInProgress != 1) return;
  if (g.shell.GameType == kAgility) SetAgilityTimers(g, 0);
  // Set so that the End confirmation knows it came from Layout and can rerun the press handler.
  g.play.LayoutAfterEnd = 1;
  // The game buttons are disabled and the black cover brought to the front before picEnd shows, so
  // the board cannot be played behind the question.
  DisableGameButtons(g, 0);
  m.picBlack.SetVisible(true);
  m.picBlack.ZOrder();
  m.picEnd.SetVisible(true);
}

void frmMain_imgButChooseLayout_MouseDown(Game& g, int Button, int, int, int) {
  if (Button != ui::kLeftButton) return;
  ImageButtonDown(g, g.frmMain.imgButChooseLayout, Button);
  g.shell.RandomLayoutOpt = 0;
  // This makes the code-made group press below skip the group button's pressed picture.
  g.shell.GroupClickByCode = 1;
  // A left press on group 0, which leaves random mode and opens the first sheet through the usual
  // group path.
  frmMain_imgButGroups_MouseDown(g, 0, ui::kLeftButton, 0, 0, 0);
  g.shell.GroupClickByCode = 0;
  // The marks stay in GroupChoice; only the buttons forget them.
  for (int i = 0; i < kGroups; ++i) g.frmMain.imgButGroups[i].Tag.clear();
  // The group press has already set ThumbGroup to 0; this keeps the two in step.
  g.shell.ThumbGroup = 0;
}

void frmMain_imgButChooseLayout_MouseUp(Game& g, int Button, int, int, int) {
  ImageButtonUp(g, g.frmMain.imgButChooseLayout, Button);
}

void frmMain_imgButGroups_MouseDown(Game& g, int Index, int Button, int, int, int) {
  // Non-left buttons and indices outside 0..9 return before any array access.
  if (Button != ui::kLeftButton || Index < 0 || Index >= kGroups) return;
  if (g.shell.GroupClickByCode == 0) ImageButtonDown(g, g.frmMain.imgButGroups[Index], Button);
  g.shell.ButtonDown = 1;
  // In mode 6 a group button toggles its own mark instead of changing the sheet.
  if (g.shell.RandomLayoutOpt == 6) {
    ToggleGroupMark(g, Index);
    return;
  }
  // Choose mode, or a random mode 1..5 left for choose mode.
  g.shell.RandomLayoutOpt = 0;
  ShowGroupSheet(g, Index);
}

void frmMain_imgButGroups_MouseUp(Game& g, int Index, int Button, int, int, int) {
  // Only a left release that follows a recorded group press counts.
  if (g.shell.ButtonDown != 1 || Button != ui::kLeftButton) return;
  if (g.shell.GroupClickByCode != 1) ImageButtonUp(g, g.frmMain.imgButGroups[Index], Button);
  g.shell.ButtonDown = 0;
}

void frmMain_lblThumbs_Click(Game& g, int Index) {
  auto& m = g.frmMain;
  // Layouts are numbered from 1, twelve per group: Index 3 on sheet 2 gives 12*2 + 3 + 1 = 28, the
  // index into LayoutName.
  g.shell.CurLayout = kThumbsPerGroup * g.shell.ThumbGroup + Index + 1;
  SetLabelPair(g.frmMain.lblLayoutMain, g.board.LayoutName[size_t(g.shell.CurLayout)]);
  // The cursor and the chooser are hidden and the screen repainted before their pictures are
  // released.
  m.shpLayoutCursor.SetVisible(false);
  m.picLayouts.SetVisible(false);
  g.app.DoEvents();
  FreeLayoutsPictures(g);
}

void frmMain_lblThumbs_MouseMove(Game& g, int Index, int, int, int, int) {
  auto& cursor = g.frmMain.shpLayoutCursor;
  const auto& thumb = g.frmMain.lblThumbs[Index];
  // The cursor box sits 2 units inside the thumbnail's corner and moves only when it is not
  // already there, so repeated moves over one thumbnail do not move it again.
  if (cursor.Left() != thumb.Left() + 2 || cursor.Top() != thumb.Top() + 2) {
    cursor.Move(thumb.Left() + 2, thumb.Top() + 2);
  }
  cursor.SetVisible(true);
}

// Moving over the chooser or the sheet outside every thumbnail hides the cursor.
void frmMain_picLayouts_MouseMove(Game& g, int, int, int, int) {
  g.frmMain.shpLayoutCursor.SetVisible(false);
}

void frmMain_picThumbs_MouseMove(Game& g, int, int, int, int) {
  g.frmMain.shpLayoutCursor.SetVisible(false);
}

void WireLayoutChooserEvents(Game& g) {
  auto& m = g.frmMain;
  // Every handler captures g by reference, so the Game must outlive the controls' handlers.
  m.imgButLayout.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_imgButLayout_MouseDown(g, b, s, x, y);
  };
  m.imgButLayout.MouseUp = [&g](int b, int s, int x, int y) {
    frmMain_imgButLayout_MouseUp(g, b, s, x, y);
  };
  m.imgButChooseLayout.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_imgButChooseLayout_MouseDown(g, b, s, x, y);
  };
  m.imgButChooseLayout.MouseUp = [&g](int b, int s, int x, int y) {
    frmMain_imgButChooseLayout_MouseUp(g, b, s, x, y);
  };
  m.imgButRandomLayout.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_imgButRandomLayout_MouseDown(g, b, s, x, y);
  };
  m.imgButRandomLayout.MouseUp = [&g](int b, int s, int x, int y) {
    frmMain_imgButRandomLayout_MouseUp(g, b, s, x, y);
  };
  m.imgRandomOk.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_imgRandomOk_MouseDown(g, b, s, x, y);
  };
  m.imgRandomOk.MouseUp = [&g](int b, int s, int x, int y) {
    frmMain_imgRandomOk_MouseUp(g, b, s, x, y);
  };
  for (int i = 0; i < m.imgButGroups.Count(); ++i) {
    // i is captured by value, so each button's handler passes its own index.
    m.imgButGroups[i].MouseDown = [&g, i](int b, int s, int x, int y) {
      frmMain_imgButGroups_MouseDown(g, i, b, s, x, y);
    };
    m.imgButGroups[i].MouseUp = [&g, i](int b, int s, int x, int y) {
      frmMain_imgButGroups_MouseUp(g, i, b, s, x, y);
    };
  }
  for (int i = 0; i < m.lblThumbs.Count(); ++i) {
    m.lblThumbs[i].Click = [&g, i] { frmMain_lblThumbs_Click(g, i); };
    m.lblThumbs[i].MouseMove = [&g, i](int b, int s, int x, int y) {
      frmMain_lblThumbs_MouseMove(g, i, b, s, x, y);
    };
  }
  // lblOptRandom shares index k with imgOptRandomLayout, and the loop counts only the images, so
  // it needs at least as many entries.
  for (int k = 0; k < m.imgOptRandomLayout.Count(); ++k) {
    m.imgOptRandomLayout[k].Click = [&g, k] { frmMain_imgOptRandomLayout_Click(g, k); };
    m.lblOptRandom[k].Click = [&g, k] { frmMain_lblOptRandom_Click(g, k); };
  }
  m.picLayouts.MouseMove = [&g](int b, int s, int x, int y) {
    frmMain_picLayouts_MouseMove(g, b, s, x, y);
  };
  m.picThumbs.MouseMove = [&g](int b, int s, int x, int y) {
    frmMain_picThumbs_MouseMove(g, b, s, x, y);
  };
}
