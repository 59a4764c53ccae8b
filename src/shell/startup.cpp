#include "shell/startup.h"

#include <iostream>

#include "board/deal.h"
#include "board/layout_catalogue.h"
#include "board/layout_loader.h"
#include "board/picture_files.h"
#include "board/random.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/places.h"
#include "dictionary/dictionary_command.h"
#include "largefont/large_font.h"
#include "play/game_panel.h"
#include "play/notes.h"
#include "play/tile_click.h"
#include "records/high_scores.h"
#include "records/history.h"
#include "records/player_files.h"
#include "shell/display_mode.h"
#include "shell/music.h"
#include "shell/options_file.h"
#include "shell/screen_placement.h"

void frmSplash_Form_Load(Game& g) {
  auto& s = g.frmSplash;
  s.imgLogo.Move(places::splash::imgLogo.left, places::splash::imgLogo.top);
  g.app.DoEvents();
  s.imgTitle.Move(places::splash::imgTitle.left, places::splash::imgTitle.top);
  BindDisplayLibrary(g, s);
  SetGameDisplayMode(g, s);
  g.app.DoEvents();
  s.SetVisible(true);
  s.tmrLogo.SetEnabled(true);
}

void frmSplash_tmrLogo_Timer(Game& g) {
  auto& s = g.frmSplash;
  s.imgLogo.SetVisible(false);
  s.imgTitle.SetVisible(true);
  s.tmrLogo.SetEnabled(false);
  s.tmrTitle.SetEnabled(true);
  g.app.DoEvents();
  std::string why;
  if (!InitProgram(g, &why)) {
    // Without layouts or tile sets there is no game to play: leave before the
    // main window shows, telling the player why (a line on standard error is
    // unseen on a desktop). The box shows over the splash while it still fills the screen.
    s.tmrTitle.SetEnabled(false);
    g.platform.ShowMessage("Quendric Mahjongg", "Quendric Mahjongg cannot start: " + why);
    RestoreDesktopDisplayMode(g);
    g.app.Quit(1);
    return;
  }
  // Player files that could not be read or created: one box, over the splash,
  // before the player starts a game whose records would not be kept.
  TellPlayerFileTrouble(g);
  g.shell.InitDone = true;
  // The title's tick came while InitProgram ran: show the main window now.
  if (g.shell.TitleTickPending) frmSplash_tmrTitle_Timer(g);
}

void frmSplash_tmrTitle_Timer(Game& g) {
  if (!g.shell.InitDone) {
    g.shell.TitleTickPending = true;
    g.frmSplash.tmrTitle.SetEnabled(false);
    return;
  }
  g.frmMain.SetVisible(true);
  g.frmSplash.SetVisible(false);
  g.frmSplash.tmrTitle.SetEnabled(false);
  g.frmSplash.Unload();
}

void ApplyStartupDefaults(Game& g) {
  auto& s = g.shell;
  if (s.GameType == 0) s.GameType = 1;
  if (s.TileSetCycle == 0 && s.TileSetRandom == 0 && s.TileSet == 0) s.TileSet = 1;
  if (s.BackgroundCycle == 0 && s.BackgroundRandom == 0 && s.Background == 0) s.Background = 1;
  if (s.CurLayout == 0 && s.RandomLayoutOpt == 0) s.CurLayout = 1;
  if (s.HistoryView == 0) s.HistoryView = 1;
  if (s.GraphType == 0) s.GraphType = 1;
  if (s.LowScoreOpt[1] == 0 && s.LowScoreOpt[2] == 0 && s.LowScoreOpt[3] == 0) {
    s.LowScoreOpt[1] = 1;
  }
  if (s.MusicTrack == 0) s.MusicTrack = 1;
  s.MusicTrack += 1;
  if (s.MusicTrack > 15) s.MusicTrack = 1;
}

void CreateTileImages(Game& g) {
  auto& tiles = g.frmMain.imgTile;
  const auto& tmpl = tiles[0];
  while (tiles.Count() <= 288) {
    auto& t = tiles.Add(std::make_unique<ui::Image>("imgTile"));
    g.frmMain.picBoard.Add(t);
    t.Move(tmpl.Left(), tmpl.Top(), tmpl.Width(), tmpl.Height());
    t.Border = tmpl.Border;
    t.BorderColor = tmpl.BorderColor;
    t.MousePointer = tmpl.MousePointer;
    t.SetVisible(false);
    const int index = t.Index;
    t.MouseDown = [&g, index](int button, int shift, int x, int y) {
      frmMain_imgTile_MouseDown(g, index, button, shift, x, y);
    };
    t.MouseMove = [&g, index](int button, int shift, int x, int y) {
      frmMain_imgTile_MouseMove(g, index, button, shift, x, y);
    };
  }
}

bool InitProgram(Game& g, std::string* why) {
  auto& s = g.shell;
  SeedRandom(g);                      // 1
  s.MusicExt = ".dat";                // 2
  LoadScoresFile(g);                  // 3
  LoadHistoryFile(g);                 // 4
  g.play.AgilityClock = kStartClock;  // 5
  ShowLedDigits(g, g.play.AgilityClock);
  LoadOptionsFile(g);       // 6
  ApplyStartupDefaults(g);  // 7
  InitLayoutNames(g);       // 8
  std::string detail;
  if (!LoadLayoutData(g, &detail)) {  // 9
    if (why) *why = "its layout data is missing or damaged.\n\n" + detail;
    return false;
  }
  InitScreensAndTables(g);                        // 10
  CreateTileImages(g);                            // 11
  InitTileFaces(g);                               // 12
  ShowNote(g, kNoteClickStart);                   // 13
  DisableGameButtons(g, 1);                       // 14
  g.frmMain.SetCaption("Quendric Mahjongg 1.1");  // 15
  const std::string layout_name =                 // 16
      s.RandomLayoutOpt >= 1                     ? "Random"
      : (s.CurLayout >= 1 && s.CurLayout <= 120) ? g.board.LayoutName[s.CurLayout]
                                                 : "";
  SetLabelPair(g.frmMain.lblLayoutMain, layout_name);
  g.records.ScoresGameType = s.GameType;  // 17
  g.records.ProfileGameType = s.GameType;
  g.records.HistoryGameType = s.GameType;
  ShowGamePanel(g);  // 18
  // 19, 20. A cycle or random mode leaves the fixed choice at 0 (or a damaged
  // file left it out of range): the first set and background stand in until
  // the first deal picks its own. Pictures that do not load are told in one
  // box for all of start-up; without any tile set there is nothing to deal.
  GatherPictureNotes(g);
  if (!LoadTileSetStrip(g, 36 + (s.TileSet >= 1 && s.TileSet <= 24 ? s.TileSet : 1))) {
    if (why) *why = "none of its tile sets can be loaded.\n\n" + EndPictureNotes(g);
    return false;
  }
  LoadBoardBackground(g, s.Background >= 1 && s.Background <= 36 ? s.Background : 1);
  if (s.GameType == kWisdom) LoadTileSetStrip(g, picture_file::kLetterTiles);  // 21
  ShowPictureNotes(g);
  OpenWordIndex(g);      // 22
  if (s.MusicOn == 1) {  // 23
    StartMusic(g);
  } else {
    s.MusicPlaying = 0;
  }
  if (g.platform.LogicalDpi() != large_font::kDesignDpi) {  // 24
    FixLayoutForLargeFonts(g);
  }
  return true;
}
