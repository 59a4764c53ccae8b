/*
 * Loads and releases the layout chooser's pictures, and lights or unlights a group button by
 * giving it cell `group` of the on or off clip strip.
 */
#include "shell/layout_screen.h"

#include "board/picture_files.h"
#include "core/game.h"
#include "core/game_numbers.h"

void LoadLayoutsPicture(Game& g) {
  g.frmMain.picLayouts.SetPicture(LoadScreenPicture(g, picture_file::kLayoutsScreen));
}

void FreeLayoutsPictures(Game& g) {
  g.frmMain.picLayouts.SetPicture({});
  g.frmMain.picThumbs.SetPicture({});
}

void SetGroupLight(Game& g, int group, bool lit) {
  const auto& strip = lit ? g.frmClips.clpButGroupOn : g.frmClips.clpButGroupOff;
  g.frmMain.imgButGroups[group].SetPicture(strip.Cell(group));
}
