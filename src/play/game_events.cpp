// Start, End, the bare board and the end-of-game dialogs. The tiles are wired
// where their images are created.
#include "core/game.h"
#include "core/image_button.h"
#include "play/end_of_game.h"
#include "play/play_events.h"
#include "play/start_button.h"
#include "play/tile_hover.h"

void WireGameEvents(Game& g) {
  auto& m = g.frmMain;
  WireImageButton(g, m.imgbutStart, [&g] { StartGame(g); });
  WireImageButton(g, m.imgbutEnd, [&g] { EndButton(g); });
  WireImageButton(g, m.imgEndYES, [&g] { EndConfirmYes(g); });
  WireImageButton(g, m.imgEndNO, [&g] { EndConfirmNo(g); });
  WireImageButton(g, m.imgCongratsOK, [&g] { CongratsOK(g); });
  WireImageButton(g, m.imgNoMovesMixOK, [&g] { NoMovesMixOK(g); });
  WireImageButton(g, m.imgNoMovesOK, [&g] { NoMovesOK(g); });
  WireImageButton(g, m.imgNewHighOK, [&g] { NewHighOK(g); });

  m.picBoard.MouseMove = [&g](int b, int s, int x, int y) {
    frmMain_picBoard_MouseMove(g, b, s, x, y);
  };
  m.picBoard.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_picBoard_MouseDown(g, b, s, x, y);
  };

  m.txtName.Change = [&g] { frmMain_txtName_Change(g); };
  m.txtName.KeyPress = [&g](int& key) { frmMain_txtName_KeyPress(g, key); };
  // A click beside the name box, or on the greyed OK, gives the box its focus back.
  m.imgNewHighOKDIS.Click = [&g] { g.frmMain.txtName.SetFocus(); };
  m.picNewHigh.Click = [&g] { g.frmMain.txtName.SetFocus(); };
}
