/*
 * Constructs the Game: the two windows are built, their pictures and strips loaded, and then each
 * subsystem connects its handlers. Every handler is a lambda that captures this Game by reference,
 * so events run their procedures on this one object. WireShellEvents connects the splash timers,
 * closing, resizing and minimising to the shell procedures, and the platform's music state to the
 * music handler.
 */
#include "board/picture_files.h"
#include "core/form_art.h"
#include "core/game.h"
#include "play/play_events.h"
#include "shell/display_mode.h"
#include "shell/main_menu.h"
#include "shell/music.h"
#include "shell/screen_events.h"
#include "shell/startup.h"

namespace {

void WireShellEvents(Game& g) {
  auto& s = g.frmSplash;
  s.tmrLogo.Tick = [&g] { frmSplash_tmrLogo_Timer(g); };
  s.tmrTitle.Tick = [&g] { frmSplash_tmrTitle_Timer(g); };
  s.QueryUnload = [&g] { ExitProgram(g); };  // closing during the splash leaves cleanly
  auto& m = g.frmMain;
  m.Resize = [&g] { frmMain_Form_Resize(g); };
  m.QueryUnload = [&g] { frmMain_Form_QueryUnload(g); };
  m.lblMinimize.Click = [&g] { frmMain_lblMinimize_Click(g); };
  g.platform.SetMusicStateHandler([&g](int state) { frmMain_ActiveMP31_StateChange(g, state); });
}

}  // namespace

// The art is loaded before any event is wired.
Game::Game(platform::Platform& p, ui::Application& a)
    : platform(p), app(a), frmMain(a), frmSplash(a) {
  frmSplash.imgLogo.SetPicture(LoadArt(*this, "imgLogo"));
  frmSplash.imgTitle.SetPicture(LoadArt(*this, "imgTitle"));
  frmMain.SetPicture(LoadArt(*this, "frmMain"));
  LoadFormArt(*this, frmMain);
  LoadClipPictures(*this);
  WireShellEvents(*this);
  WirePlayEvents(*this);
  WireMenuEvents(*this);
  WireLayoutChooserEvents(*this);
  WireOptionsScreenEvents(*this);
  WireRecordScreensEvents(*this);
  WireProfileScreenEvents(*this);
  WireWisdomEvents(*this);
  WireHelpScreenEvents(*this);
}

Game::~Game() {
  // The music handler's lambda holds a reference to this Game; clearing it keeps the platform from
  // calling into a destroyed object.
  platform.SetMusicStateHandler(nullptr);
}
