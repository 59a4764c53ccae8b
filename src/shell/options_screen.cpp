/*
 * Runs the options screen. Opening it loads its pictures and copies each active setting into its
 * pending Opt field, and the screen's boxes then change only those pending fields, except that the
 * music box plays or stops the music at once. Accept loads the chosen tile set and background
 * where they differ from what the board shows, then copies pending to active through
 * kPendingSettings. Cancel keeps the active values and restores the tile strip the board was dealt
 * with. Both restart a running agility clock and free the screen's pictures, and moving over most
 * of the screen clears the hover samples.
 */
#include "shell/options_screen.h"

#include <string>

#include "board/picture_files.h"
#include "board/tile_pictures.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/image_button.h"
#include "core/sound_effects.h"
#include "play/agility_clock.h"
#include "play/game_panel.h"
#include "shell/music.h"
#include "shell/screen_events.h"
#include "shell/set_choosers.h"

namespace {

// The tile strip's usual grid, set back by Accept and by Cancel.
constexpr int kTileSetRows = 9, kTileSetColumns = 12;

// Cycling outranks random: cycle 3 with random 1 gives mode 1, cycle 0 with random 1 gives mode 2,
// and both 0 give mode 0, a fixed choice.
int ModeOf(int cycle, int random) {
  return cycle > 0 ? 1 : random == 1 ? 2 : 0;
}

// Accept loads a fixed tile set or background only when these ranges hold.
bool IsTileSet(int n) {
  return n >= 1 && n <= kTileSets;
}
bool IsBackground(int n) {
  return n >= 1 && n <= kBackgrounds;
}

bool AgilityRunning(const Game& g) {
  return g.play.GameInProgress == 1 && g.shell.GameType == kAgility;
}

// The Wisdom letter sample and its title bar cover the tile-set section.
void ShowWisdomSample(Game& g, bool on) {
  auto& m = g.frmMain;
  m.picSample3.SetVisible(on);
  m.picWisdomSample.SetVisible(on);
  if (on) {
    // Both are brought to the front so that they cover the tile-set section; hiding them needs no
    // reordering.
    m.picSample3.ZOrder();
    m.picWisdomSample.ZOrder();
    m.imgSingleTile.SetPicture(g.frmClips.imgWisdomTile);
  }
}

void RestoreTileStripShape(Game& g) {
  g.frmClips.clpTileSet.SetRows(kTileSetRows);
  g.frmClips.clpTileSet.SetColumns(kTileSetColumns);
}

// The tiles on the board take their pictures from the tile strip again.
void RepaintBoardTiles(Game& g) {
  auto& tiles = g.frmMain.imgTile;
  // Tile 0 is skipped and hidden tiles are left alone; the selected tile keeps its selected look.
  for (int i = 1; i < tiles.Count(); ++i) {
    if (!tiles[i].Visible()) continue;
    const bool selected = g.play.TileSelected == 1 && g.play.SelectedTile == i;
    ShowTileState(g, i, selected ? kTileSelected : kTileNormal);
  }
}

void CopyPendingToActive(ShellState& s) {
  // Each table entry pairs an active field with its pending copy, so an entry added there is
  // covered by both opening and Accept.
  for (const PendingSetting& p : kPendingSettings) s.*p.active = s.*p.pending;
}

}  // namespace

void LoadOptionsPictures(Game& g) {
  auto& m = g.frmMain;
  GatherPictureNotes(g);  // six pictures: one box for whatever of them fails
  m.picOptions.SetPicture(LoadScreenPicture(g, picture_file::kOptionsScreen));
  m.lblOptionsTileSet.SetPicture(LoadScreenPicture(g, picture_file::kTileSetStrip));
  m.imgTileSetSample.SetPicture(LoadScreenPicture(g, picture_file::kBackgroundStrip));
  m.picWisdomSample.SetPicture(LoadScreenPicture(g, picture_file::kWisdomSample));
  // The two name strips go into frmClips, and FreeOptionsPictures releases them.
  g.frmClips.clpBackName.SetPicture(LoadScreenPicture(g, picture_file::kBackgroundNames));
  g.frmClips.clpTileName.SetPicture(LoadScreenPicture(g, picture_file::kTileSetNames));
  ShowPictureNotes(g);
}

void FreeOptionsPictures(Game& g) {
  auto& m = g.frmMain;
  m.picOptions.SetPicture({});
  m.lblOptionsTileSet.SetPicture({});
  m.imgTileSetSample.SetPicture({});
  m.picWisdomSample.SetPicture({});
  // The clip strips are released, not emptied; picBackSample is cleared as well.
  g.frmClips.clpBackName.Release();
  g.frmClips.clpTileName.Release();
  m.picBackSample.SetPicture({});
}

void CopyOptionsToPending(Game& g) {
  ShellState& s = g.shell;
  // This runs at every opening, so choices left unaccepted on an earlier visit are dropped.
  for (const PendingSetting& p : kPendingSettings) s.*p.pending = s.*p.active;
}

void FillOptionsScreen(Game& g) {
  auto& m = g.frmMain;
  auto& s = g.shell;
  const auto& clips = g.frmClips;
  CopyOptionsToPending(g);
  // The bool selects the picture: game type i + 1 gets picture 1 of imgOptGame and the others
  // picture 0.
  for (int i = 0; i < 3; ++i) m.imgGameType[i].SetPicture(clips.imgOptGame[s.GameType == i + 1]);
  m.imgOptMusic.SetPicture(clips.imgOption[s.MusicOn == 1]);
  m.imgOptSoundFX.SetPicture(clips.imgOption[s.SoundFX == 1]);
  MoveTileSetFrame(g, s.TileSet);
  // Sample cells count from 0, so TileSet 5 shows cell 4.
  m.imgSingleTile.SetPicture(s.GameType == kWisdom ? clips.imgWisdomTile
                                                   : clips.clpTileSample.Cell(s.TileSet - 1));
  // Only the screen: the pending cycle fields keep the next set to load.
  ShowTileSetMode(g, ModeOf(s.TileSetCycle, s.TileSetRandom), s.TileSet);
  ShowBackgroundMode(g, ModeOf(s.BackgroundCycle, s.BackgroundRandom), s.Background);
  MoveBackgroundFrame(g, s.Background);
  ShowWisdomSample(g, s.GameType == kWisdom);
}

void frmMain_imgMenuOptions_MouseDown(Game& g, int Button, int, int, int) {
  ImageButtonDown(g, g.frmMain.imgMenuOptions, Button);
  if (Button == ui::kLeftButton) LoadOptionsPictures(g);
}

void frmMain_imgMenuOptions_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  if (!ImageButtonUp(g, m.imgMenuOptions, Button)) return;
  g.shell.OptSampleDefault = 1;
  // The screen opens without the samples a previous visit may have left up.
  m.picBackSample.SetVisible(false);
  m.picSample1.SetVisible(false);
  m.picSample2.SetVisible(false);
  m.lblOptionsNote.SetCaption("");
  // The screen is filled and brought to the front before the menu and its cover are hidden, with
  // DoEvents in between, so the screen appears already filled.
  FillOptionsScreen(g);
  g.app.DoEvents();
  m.picOptions.SetVisible(true);
  m.picOptions.ZOrder();
  g.app.DoEvents();
  m.picBlack.SetVisible(false);
  m.picMenu.SetVisible(false);
  RefreshGameButtons(g);
}

void frmMain_imgGameType_Click(Game& g, int Index) {
  auto& m = g.frmMain;
  auto& s = g.shell;
  if (Index < 0 || Index > 2) return;
  // The game type cannot change mid-game; the note says so and no field changes.
  if (g.play.GameInProgress == 1) {
    m.lblOptionsNote.SetCaption("Game in Progress");
    return;
  }
  for (int i = 0; i < 3; ++i) m.imgGameType[i].SetPicture(g.frmClips.imgOptGame[i == Index]);
  // Only the pending type changes; types count from 1, so Index 0 stores 1.
  s.OptGameType = Index + 1;
  ShowWisdomSample(g, Index == 2);
  // Leaving the Wisdom type puts back the sample of the pending tile set.
  if (Index != 2) m.imgSingleTile.SetPicture(g.frmClips.clpTileSample.Cell(s.OptTileSet - 1));
  PlaySoundEffect(g, "OPTION");
}

void frmMain_lblGameType_Click(Game& g, int Index) {
  frmMain_imgGameType_Click(g, Index);
  g.frmMain.lblOptionsNote.SetCaption("");
}

void frmMain_imgOptSoundFX_Click(Game& g) {
  auto& s = g.shell;
  // Any value other than 1 counts as off, so it toggles to 1.
  s.OptSoundFX = s.OptSoundFX != 1 ? 1 : 0;
  g.frmMain.imgOptSoundFX.SetPicture(g.frmClips.imgOption[s.OptSoundFX]);
  PlaySoundEffect(g, "OPTION");
}

void frmMain_lblOptSoundFX_Click(Game& g) {
  frmMain_imgOptSoundFX_Click(g);
}

// The music follows the box at once; Cancel puts it back as the setting says.
void frmMain_lblOptMusic_MouseDown(Game& g, int, int, int, int) {
  auto& s = g.shell;
  auto& box = g.frmMain.imgOptMusic;
  PlaySoundEffect(g, "OPTION");
  g.app.DoEvents();
  // With the pending flag on and music playing, the music stops; with both off, it starts. Any
  // other pairing, such as OptMusicOn 1 with nothing playing, changes nothing.
  if (s.OptMusicOn != 0 && s.MusicPlaying == 1) {
    box.SetPicture(g.frmClips.imgOption[0]);
    g.app.DoEvents();
    StopMusic(g);
    s.OptMusicOn = 0;
  } else if (s.OptMusicOn == 0 && s.MusicPlaying == 0) {
    box.SetPicture(g.frmClips.imgOption[1]);
    g.app.DoEvents();
    StartMusic(g);
    s.OptMusicOn = 1;
  }
}

void frmMain_imgButOptionsAccept_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  auto& s = g.shell;
  if (!ImageButtonUp(g, m.imgButOptionsAccept, Button)) return;
  const bool fixed_set = s.OptTileSetCycle == 0 && s.OptTileSetRandom == 0;
  const bool fixed_background = s.OptBackgroundCycle == 0 && s.OptBackgroundRandom == 0;
  RestoreTileStripShape(g);
  // No set loads here for the Wisdom type; the letter tiles load once the pictures are freed.
  if (s.OptGameType != kWisdom) {
    if (fixed_set && IsTileSet(s.OptTileSet)) {
      LoadTileSetStrip(g, picture_file::kFirstTileSet - 1 + s.OptTileSet);
    } else {
      // Cycle or random: the board keeps the set it was dealt with, whatever
      // a preview left in the strip.
      RestorePlayTileSet(g);
    }
  }
  // Cycle and random brought back the board's own set above, so only a fixed set needs the tiles
  // on the board repainted.
  if (g.play.GameInProgress == 1 && fixed_set) RepaintBoardTiles(g);
  // A fixed background goes on the board whenever the board shows another,
  // such as the last one a cycle put there.
  if (fixed_background ? IsBackground(s.OptBackground) && g.board.BoardBackground != s.OptBackground
                       : s.OptBackground != s.Background) {
    LoadBoardBackground(g, s.OptBackground);
  }
  // This copy comes after the loads, because they compare pending values with the old active ones.
  CopyPendingToActive(s);
  // With no game running, the panel and buttons are redrawn for the new settings.
  if (g.play.GameInProgress == 0) {
    ShowGamePanel(g);
    RefreshGameButtons(g);
  }
  m.picOptions.SetVisible(false);
  g.app.DoEvents();
  if (AgilityRunning(g)) SetAgilityTimers(g, 1);
  FreeOptionsPictures(g);
  g.app.DoEvents();
  // This reads the type that has just become active.
  if (s.GameType == kWisdom) {
    LoadTileSetStrip(g, picture_file::kLetterTiles);
    g.app.DoEvents();
  }
  m.lblOptionsNote.SetCaption("");
}

void frmMain_imgButOptionsCancel_MouseUp(Game& g, int Button, int, int, int) {
  auto& m = g.frmMain;
  auto& s = g.shell;
  if (!ImageButtonUp(g, m.imgButOptionsCancel, Button)) return;
  // Only the tile set is put back here; the other pending fields are overwritten at the next
  // opening.
  s.OptTileSet = s.TileSet;
  // Back to the set the board was dealt with, not the fixed choice: a game
  // dealt in cycle or random mode shows another.
  if (s.GameType == kWisdom) {
    LoadTileSetStrip(g, picture_file::kLetterTiles);
  } else {
    RestorePlayTileSet(g);
  }
  RestoreTileStripShape(g);
  m.picOptions.SetVisible(false);
  if (AgilityRunning(g)) SetAgilityTimers(g, 1);
  // The music box acts at once, so the player is brought back to the accepted MusicOn.
  if (s.MusicOn != 1 && s.MusicPlaying == 1) {
    StopMusic(g);
  } else if (s.MusicOn == 1 && s.MusicPlaying == 0) {
    StartMusic(g);
  }
  g.app.DoEvents();
  FreeOptionsPictures(g);
  m.lblOptionsNote.SetCaption("");
}

void WireOptionsScreenEvents(Game& g) {
  auto& m = g.frmMain;
  m.imgMenuOptions.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_imgMenuOptions_MouseDown(g, b, s, x, y);
  };
  m.imgMenuOptions.MouseUp = [&g](int b, int s, int x, int y) {
    frmMain_imgMenuOptions_MouseUp(g, b, s, x, y);
  };
  for (int i = 0; i < 3; ++i) {
    m.imgGameType[i].Click = [&g, i] { frmMain_imgGameType_Click(g, i); };
    m.lblGameType[i].Click = [&g, i] { frmMain_lblGameType_Click(g, i); };
    m.imgOptTileSet[i].Click = [&g, i] { frmMain_imgOptTileSet_Click(g, i); };
    m.lblOptTileSet[i].Click = [&g, i] { frmMain_lblOptTileSet_Click(g, i); };
    m.imgOptBackground[i].Click = [&g, i] { frmMain_imgOptBackground_Click(g, i); };
    m.lblOptBackground[i].Click = [&g, i] { frmMain_lblOptBackground_Click(g, i); };
  }
  m.imgOptSoundFX.Click = [&g] { frmMain_imgOptSoundFX_Click(g); };
  m.lblOptSoundFX.Click = [&g] { frmMain_lblOptSoundFX_Click(g); };
  m.lblOptMusic.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_lblOptMusic_MouseDown(g, b, s, x, y);
  };
  m.imgButOptionsAccept.MouseDown = [&g, &m](int b, int, int, int) {
    // Accept and Cancel only show their pressed picture on the press; their work is done on the
    // release.
    ImageButtonDown(g, m.imgButOptionsAccept, b);
  };
  m.imgButOptionsAccept.MouseUp = [&g](int b, int s, int x, int y) {
    frmMain_imgButOptionsAccept_MouseUp(g, b, s, x, y);
  };
  m.imgButOptionsCancel.MouseDown = [&g, &m](int b, int, int, int) {
    ImageButtonDown(g, m.imgButOptionsCancel, b);
  };
  m.imgButOptionsCancel.MouseUp = [&g](int b, int s, int x, int y) {
    frmMain_imgButOptionsCancel_MouseUp(g, b, s, x, y);
  };
  m.lblOptionsTileSet.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_lblOptionsTileSet_MouseDown(g, b, s, x, y);
  };
  m.imgTileSetSample.MouseDown = [&g](int b, int s, int x, int y) {
    frmMain_imgTileSetSample_MouseDown(g, b, s, x, y);
  };
  m.imgTileSetSample.MouseMove = [&g](int b, int s, int x, int y) {
    frmMain_imgTileSetSample_MouseMove(g, b, s, x, y);
  };
  // Moving anywhere else on the screen ends the samples.
  auto reset = [&g](int, int, int, int) { ResetOptionsHover(g); };
  // The tile-set sample keeps its own move handler; these controls lie around the sample areas.
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &m.picOptions, &m.imgTileName, &m.imgBackName, &m.lblOptMusic, &m.lblOptSoundFX,
           &m.picBackSample, &m.picSample1, &m.picSample2}) {
    c->MouseMove = reset;
  }
  for (int i = 0; i < 3; ++i) {
    // Of the option arrays, only the background images and the tile-set labels get the reset.
    m.imgOptBackground[i].MouseMove = reset;
    m.lblOptTileSet[i].MouseMove = reset;
  }
}
