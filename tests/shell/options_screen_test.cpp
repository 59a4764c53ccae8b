// The options screen through the real hit-testing: opening and closing it,
// the pending copy, the game-type radios, music and sound boxes, and the
// tile-set and background choosers with their samples.
#include "shell/options_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/picture_files.h"
#include "board/tile_tag.h"
#include "play/end_of_game.h"
#include "shell/music.h"
#include "core/two_digits.h"
#include "support/tile_board.h"

namespace {

// Adds helpers to the tile-board fixture that open the options screen through the menu and press,
// move and inspect at pixel offsets inside controls, so each input goes through the same
// hit-testing as a player's.
class OptionsScreenTest : public TileBoardTest {
 protected:
  void Open() {
    f.ClickOn(m.imgButMenu);
    f.ClickOn(m.imgMenuOptions);
    ASSERT_TRUE(m.picOptions.Showing());
  }
  // A press and release at (x, y) inside a control.
  void ClickIn(const ui::Control& c, int x, int y) {
    f.app.InjectClick(c.ScreenLeft() + x, c.ScreenTop() + y);
  }
  // The mouse over the screen's own empty area, between the sound and music boxes.
  void MoveOverEmptyArea() {
    const int x = m.picOptions.ScreenLeft() + 400, y = m.picOptions.ScreenTop() + 90;
    // Asserting the hit first makes sure the move reaches the screen itself rather than one of its
    // child controls.
    ASSERT_EQ(f.app.HitTest(x, y), &m.picOptions);
    f.app.InjectMouseMove(x, y);
  }
  bool RadioOn(const ui::Image& radio) const {
    // A radio counts as on when its picture matches imgOption[1].
    return radio.GetPicture().SameAs(g.frmClips.imgOption[1]);
  }
  int OptionSounds() const {
    // Counts how often the option sound kqdata05.DAT has been played so far.
    const auto names = Sounds();
    return int(std::count(names.begin(), names.end(), "kqdata05.DAT"));
  }
  // True when the tile strip holds picture file `number`.
  bool TileStripIs(int number) const {
    const auto file =
        std::filesystem::path(GAME_DIR) / "DATA" / ("TOVREK10.D" + std::to_string(number));
    const ui::Picture expected = ui::Picture::Load(file);
    const ui::Picture& strip = g.frmClips.clpTileSet.GetPicture();
    // Compares a sparse grid, every 37 pixels across and 41 down within 720 by 540, against
    // picture file TOVREK10.D followed by the number; for example 51 loads TOVREK10.D51.
    for (int x = 5; x < 720; x += 37) {
      for (int y = 5; y < 540; y += 41) {
        if (strip.At(x, y) != expected.At(x, y)) return false;
      }
    }
    return true;
  }
};

TEST_F(OptionsScreenTest, OpensFromTheMenuAndCancelReleasesItsPictures) {
  g.shell.GameType = 1;
  Open();
  // Opening hides the menu and its black cover. With GameType 1 the first game-type radio shows
  // imgOptGame[1] and the third shows imgOptGame[0].
  EXPECT_FALSE(m.picBlack.Visible());
  EXPECT_FALSE(m.picMenu.Visible());
  EXPECT_FALSE(m.picOptions.GetPicture().empty());
  EXPECT_FALSE(g.frmClips.clpTileName.GetPicture().empty());
  EXPECT_TRUE(m.imgGameType[0].GetPicture().SameAs(g.frmClips.imgOptGame[1]));
  EXPECT_TRUE(m.imgGameType[2].GetPicture().SameAs(g.frmClips.imgOptGame[0]));
  EXPECT_FALSE(m.picWisdomSample.Visible());
  f.Screenshot("options-finesse");

  f.ClickOn(m.imgButOptionsCancel);
  EXPECT_FALSE(m.picOptions.Visible());
  // Cancel releases every picture the screen loaded, including the name strips in frmClips.
  EXPECT_TRUE(m.picOptions.GetPicture().empty());
  EXPECT_TRUE(m.lblOptionsTileSet.GetPicture().empty());
  EXPECT_TRUE(m.imgTileSetSample.GetPicture().empty());
  EXPECT_TRUE(m.picWisdomSample.GetPicture().empty());
  EXPECT_TRUE(m.picBackSample.GetPicture().empty());
  EXPECT_TRUE(g.frmClips.clpBackName.GetPicture().empty());
  EXPECT_TRUE(g.frmClips.clpTileName.GetPicture().empty());
}

TEST_F(OptionsScreenTest, WisdomCoversTheTileSetSection) {
  SetGameType(3);
  Open();
  EXPECT_TRUE(m.picWisdomSample.Visible());
  EXPECT_TRUE(m.picSample3.Visible());
  // The strip beneath takes no press.
  const int x = m.lblOptionsTileSet.ScreenLeft() + 130, y = m.lblOptionsTileSet.ScreenTop() + 70;
  EXPECT_EQ(f.app.HitTest(x, y), &m.picWisdomSample);
  f.Screenshot("options-wisdom");
}

TEST_F(OptionsScreenTest, GameTypeRadioRefusesDuringAGame) {
  StartLayout(1);
  ASSERT_EQ(g.play.GameInProgress, 1);
  Open();
  const int sounds = OptionSounds();
  // The radio's own pixels show the note; the rest of its caption area leaves it empty.
  const struct {
    int index;
    bool on_radio;
    const char* note;
  } cases[] = {{0, true, "Game in Progress"},
               {1, false, ""},
               {1, true, "Game in Progress"},
               {2, false, ""},
               {2, true, "Game in Progress"}};
  // Each case starts from the note the one before left.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.index << (c.on_radio ? " radio" : " caption"));
    const ui::Control& at = c.on_radio ? static_cast<const ui::Control&>(m.imgGameType[c.index])
                                       : m.lblGameType[c.index];
    // Radios are pressed 5 pixels in from their corner and captions 60 across and 9 down, off the
    // radio. A caption press clears the note left by the radio press before it, which is why the
    // cases alternate.
    const int x = at.ScreenLeft() + (c.on_radio ? 5 : 60),
              y = at.ScreenTop() + (c.on_radio ? 5 : 9);
    EXPECT_EQ(f.app.HitTest(x, y), &at);
    f.app.InjectClick(x, y);
    EXPECT_EQ(m.lblOptionsNote.Caption(), c.note);
    // During a game no press changes OptGameType or the radio pictures, and no option sound plays.
    EXPECT_EQ(g.shell.OptGameType, 1);
    EXPECT_TRUE(m.imgGameType[0].GetPicture().SameAs(g.frmClips.imgOptGame[1]));
  }
  EXPECT_EQ(OptionSounds(), sounds);
  f.Screenshot("options-game-in-progress");
  MoveOverEmptyArea();
  // Moving over the empty area clears the note.
  EXPECT_EQ(m.lblOptionsNote.Caption(), "");
}

TEST_F(OptionsScreenTest, GameTypeRadioChoosesWithNoGameRunning) {
  Open();
  // Radio index 1 sets OptGameType 2, one above the index, swaps the two radio pictures and plays
  // one sound.
  ClickIn(m.imgGameType[1], 5, 5);
  EXPECT_EQ(g.shell.OptGameType, 2);
  EXPECT_TRUE(m.imgGameType[1].GetPicture().SameAs(g.frmClips.imgOptGame[1]));
  EXPECT_TRUE(m.imgGameType[0].GetPicture().SameAs(g.frmClips.imgOptGame[0]));
  EXPECT_EQ(OptionSounds(), 1);
}

TEST_F(OptionsScreenTest, AcceptWisdomLoadsTheLetterTilesAndItsPanel) {
  Open();
  // With no game running a caption press also chooses; GameType itself changes only on Accept.
  f.ClickOn(m.lblGameType[2]);
  EXPECT_EQ(g.shell.OptGameType, 3);
  EXPECT_EQ(g.shell.GameType, 1);
  EXPECT_TRUE(m.picWisdomSample.Visible());
  f.ClickOn(m.imgButOptionsAccept);
  EXPECT_EQ(g.shell.GameType, 3);
  // Accept loads picture file 89 into the tile strip and shows the panel of game type 3 instead of
  // type 1's.
  EXPECT_TRUE(TileStripIs(89));
  EXPECT_TRUE(m.picGamePanel[3].Visible());
  EXPECT_FALSE(m.picGamePanel[1].Visible());
}

TEST_F(OptionsScreenTest, CancelInWisdomKeepsTheLetterTiles) {
  SetGameType(3);
  Open();
  f.ClickOn(m.imgButOptionsCancel);
  EXPECT_TRUE(TileStripIs(89));
  // Cancel keeps file 89 in the strip, with 9 rows.
  EXPECT_EQ(g.frmClips.clpTileSet.Rows(), 9);
}

TEST_F(OptionsScreenTest, SoundBoxChangesOnlyThePendingCopyAndStillSounds) {
  g.shell.SoundFX = 1;
  Open();
  f.ClickOn(m.lblOptSoundFX);
  // The sound box flips only OptSoundFX and still plays the option sound; SoundFX follows on
  // Accept.
  EXPECT_EQ(g.shell.OptSoundFX, 0);
  EXPECT_TRUE(m.imgOptSoundFX.GetPicture().SameAs(g.frmClips.imgOption[0]));
  EXPECT_EQ(OptionSounds(), 1);
  f.ClickOn(m.imgButOptionsAccept);
  EXPECT_EQ(g.shell.SoundFX, 0);
}

TEST_F(OptionsScreenTest, MusicBoxActsAtOnceAndCancelFollowsTheSetting) {
  struct Case {
    int music_on;
    int clicks;
    bool playing_after_clicks;
  } cases[] = {{1, 1, false}, {1, 2, true}, {0, 1, true}, {0, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "MusicOn " << c.music_on << ", clicks " << c.clicks);
    g.shell.MusicOn = c.music_on;
    // Music is brought to the state MusicOn gives before each case, since the case before may have
    // left it playing or stopped.
    if (c.music_on == 1) {
      StartMusic(g);
    } else if (g.shell.MusicPlaying == 1) {
      StopMusic(g);
    }
    Open();
    // Each press starts or stops the music at once, so an odd count flips playback and an even
    // count restores it. Cancel then brings playback back to what MusicOn says.
    for (int i = 0; i < c.clicks; ++i) f.ClickOn(m.lblOptMusic);
    EXPECT_EQ(g.shell.MusicPlaying == 1, c.playing_after_clicks);
    EXPECT_EQ(f.platform.music_playing, c.playing_after_clicks);
    f.ClickOn(m.imgButOptionsCancel);
    EXPECT_EQ(g.shell.MusicPlaying, c.music_on);
    EXPECT_EQ(f.platform.music_playing, c.music_on == 1);
  }
}

TEST_F(OptionsScreenTest, StripPressesPickTheThumbnailUnderThePointer) {
  struct Case {
    bool tile_strip;
    int x, y;
    int chosen, frame_left, frame_top;
  } cases[] = {
      {true, 130, 70, 15, 123, 63},    {true, 130, 60, 3, 123, 3}, {true, 0, 0, 1, 3, 3},
      {false, 700, 170, 36, 663, 123}, {false, 5, 120, 13, 3, 63}, {false, 65, 121, 26, 63, 123},
  };
  // Thumbnails are 60 pixels apart in rows of 12. A press picks number 12·row + column + 1 and
  // moves the frame to (3 + 60·column, 3 + 60·row). The cases show that y 60 and 120 still fall in
  // rows 0 and 1 and y 121 in row 2, so (700, 170) is column 11, row 2, giving 36 with the frame
  // at (663, 123).
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    ui::Panel& strip = c.tile_strip ? m.lblOptionsTileSet : m.imgTileSetSample;
    f.app.InjectMouseDown(strip.ScreenLeft() + c.x, strip.ScreenTop() + c.y);
    f.app.InjectMouseUp(strip.ScreenLeft() + c.x, strip.ScreenTop() + c.y);
    const ui::Shape& frame = c.tile_strip ? m.shpOptionsTileSet : m.shpOptionsBackground;
    EXPECT_EQ(c.tile_strip ? g.shell.OptTileSet : g.shell.OptBackground, c.chosen);
    EXPECT_EQ(frame.Left(), c.frame_left);
    EXPECT_EQ(frame.Top(), c.frame_top);
    EXPECT_TRUE(frame.Visible());
    if (!c.tile_strip) {
      // A background pick also shows one tile of the pending set, taken from cell OptTileSet - 1
      // of clpTileSample.
      EXPECT_TRUE(m.imgSingleTile.Visible());
      EXPECT_TRUE(m.imgSingleTile.GetPicture().SameAs(
          g.frmClips.clpTileSample.Cell(g.shell.OptTileSet - 1)));
    }
  }
}

TEST_F(OptionsScreenTest, TileSetPressShowsItsFacesUntilTheMouseMovesOn) {
  Open();
  f.ClickOn(m.lblOptTileSet[1]);  // cycle
  EXPECT_EQ(g.shell.OptTileSetCycle, 1);
  // Choosing cycle mode hides the tile-set frame.
  EXPECT_FALSE(m.shpOptionsTileSet.Visible());
  ClickIn(m.lblOptionsTileSet, 130, 70);
  // A thumbnail press returns to a fixed set. OptTileSetCycle becomes 0, radio 0 comes on and the
  // frame shows. The strip is swapped for set 15, file 36 + 15 = 51 with 3 rows, and the name
  // shows cell 14, one below the set number.
  EXPECT_EQ(g.shell.OptTileSetCycle, 0);
  EXPECT_TRUE(RadioOn(m.imgOptTileSet[0]));
  EXPECT_FALSE(RadioOn(m.imgOptTileSet[1]));
  EXPECT_TRUE(m.shpOptionsTileSet.Visible());
  EXPECT_TRUE(m.picSample2.Visible());
  EXPECT_FALSE(m.shpOptionsBackground.Visible());
  EXPECT_EQ(g.shell.OptSampleDefault, 0);
  EXPECT_TRUE(TileStripIs(36 + 15));
  EXPECT_EQ(g.frmClips.clpTileSet.Rows(), 3);
  EXPECT_TRUE(m.imgTileSetSample.GetPicture().SameAs(g.frmClips.clpTileSet.Cell(0)));
  EXPECT_TRUE(m.imgTileName.GetPicture().SameAs(g.frmClips.clpTileName.Cell(14)));
  f.Screenshot("options-tile-set-sample");

  // Over the background strip the tile-set sample ends.
  f.app.InjectMouseMove(m.imgTileSetSample.ScreenLeft() + 300, m.imgTileSetSample.ScreenTop() + 50);
  // Moving on ends the sample: OptSampleDefault returns to 1, the background strip comes back and
  // its frame shows.
  EXPECT_EQ(g.shell.OptSampleDefault, 1);
  EXPECT_TRUE(m.imgTileSetSample.GetPicture().SameAs(g.frmClips.imgBackgrounds));
  EXPECT_FALSE(m.picSample2.Visible());
  EXPECT_TRUE(m.shpOptionsBackground.Visible());
}

TEST_F(OptionsScreenTest, BackgroundPressPreviewsUntilTheMouseLeavesTheStrips) {
  g.shell.TileSetCycle = 3;  // the next set to load: kept unless the player changes it
  Open();
  // With TileSetCycle 3 the screen opens with no tile-set frame and the name at cell 24.
  EXPECT_FALSE(m.shpOptionsTileSet.Visible());
  EXPECT_TRUE(m.imgTileName.GetPicture().SameAs(g.frmClips.clpTileName.Cell(24)));
  // (700, 170) picks background 36, whose name is cell 35. Its preview covers the tile strip, so a
  // hit at (10, 10) there lands on the preview.
  ClickIn(m.imgTileSetSample, 700, 170);
  EXPECT_TRUE(m.picBackSample.Visible());
  EXPECT_TRUE(m.picSample1.Visible());
  EXPECT_FALSE(m.imgSingleTile.Visible());  // the tile set cycles: no single tile
  EXPECT_TRUE(m.imgBackName.GetPicture().SameAs(g.frmClips.clpBackName.Cell(35)));
  EXPECT_EQ(
      f.app.HitTest(m.lblOptionsTileSet.ScreenLeft() + 10, m.lblOptionsTileSet.ScreenTop() + 10),
      &m.picBackSample);
  f.Screenshot("options-background-sample");
  // Leaving both strips ends the preview; the frame stays on thumbnail 36 at (663, 123).
  MoveOverEmptyArea();
  EXPECT_FALSE(m.picBackSample.Visible());
  EXPECT_FALSE(m.picSample1.Visible());
  EXPECT_TRUE(m.shpOptionsBackground.Visible());
  EXPECT_EQ(m.shpOptionsBackground.Left(), 663);
  EXPECT_EQ(m.shpOptionsBackground.Top(), 123);

  f.ClickOn(m.imgButOptionsAccept);
  // Accept stores background 36, keeps TileSetCycle 3 and paints the board.
  EXPECT_EQ(g.shell.Background, 36);
  EXPECT_EQ(g.shell.TileSetCycle, 3);
  EXPECT_FALSE(m.picBoard.GetPicture().empty());
}

TEST_F(OptionsScreenTest, ModeRadiosHideAndShowTheFrame) {
  Open();
  // The random radio hides the frame and shows name cell 37; the fixed radio brings the frame
  // back. Each radio press plays one sound.
  f.ClickOn(m.lblOptBackground[2]);
  EXPECT_EQ(g.shell.OptBackgroundRandom, 1);
  EXPECT_FALSE(m.shpOptionsBackground.Visible());
  EXPECT_TRUE(m.imgBackName.GetPicture().SameAs(g.frmClips.clpBackName.Cell(37)));
  f.ClickOn(m.lblOptBackground[0]);
  EXPECT_EQ(g.shell.OptBackgroundRandom, 0);
  EXPECT_TRUE(m.shpOptionsBackground.Visible());
  EXPECT_EQ(OptionSounds(), 2);
}

TEST_F(OptionsScreenTest, AcceptDuringAGameRepaintsTheTilesInTheNewSet) {
  StartLayout(1);
  ASSERT_EQ(g.play.GameInProgress, 1);
  int selected = 0;
  // Takes the first visible tile for which PointOn holds, so the press selects it.
  for (int i = 1; i < m.imgTile.Count() && selected == 0; ++i) {
    if (m.imgTile[i].Visible() && PointOn(i)) selected = i;
  }
  ASSERT_NE(selected, 0);
  ClickTile(selected);
  ASSERT_EQ(g.play.TileSelected, 1);
  const int picked = g.play.SelectedTile;
  Open();
  // x 190 is column 3 of the top row, so this picks set 4.
  ClickIn(m.lblOptionsTileSet, 190, 10);  // set 4
  f.ClickOn(m.imgButOptionsAccept);
  // Accept loads file 36 + 4 = 40 with 9 rows and repaints every tile. The selected tile keeps its
  // selected picture and the rest show their normal one.
  EXPECT_EQ(g.shell.TileSet, 4);
  EXPECT_TRUE(TileStripIs(40));
  EXPECT_EQ(g.frmClips.clpTileSet.Rows(), 9);
  EXPECT_TRUE(Shows(picked, kTileSelected));
  for (int i = 1; i < m.imgTile.Count(); ++i) {
    if (m.imgTile[i].Visible() && i != picked) {
      EXPECT_TRUE(Shows(i, kTileNormal)) << "tile " << i;
    }
  }
}

TEST_F(OptionsScreenTest, AcceptInCycleModeRepaintsNothing) {
  StartLayout(1);
  int shown = 0;
  while (!m.imgTile[++shown].Visible()) {
  }
  const ui::Picture before = m.imgTile[shown].GetPicture();
  Open();
  // After picking set 4, choosing cycle before Accept stores TileSetCycle 1 and leaves each tile's
  // picture as it was.
  ClickIn(m.lblOptionsTileSet, 190, 10);
  f.ClickOn(m.lblOptTileSet[1]);
  f.ClickOn(m.imgButOptionsAccept);
  EXPECT_EQ(g.shell.TileSetCycle, 1);
  EXPECT_TRUE(m.imgTile[shown].GetPicture().SameAs(before));
}

// A game dealt with a cycled or random tile set: whatever the screen previews,
// Cancel, and Accept in cycle or random mode, leave that set in the strip, so
// the tiles picked, hovered or hinted later match the board.
struct DealtSetCase {
  const char* name;
  bool random;      // the game's set was drawn, else cycled
  bool preview;     // a thumbnail pressed on the screen
  int accept_mode;  // -1 Cancel; 1 cycle or 2 random chosen, then Accept
};

class OptionsDealtSet : public OptionsScreenTest, public testing::WithParamInterface<DealtSetCase> {
 protected:
  static bool SamePixels(const ui::Picture& a, const ui::Picture& b) {
    // Compares every third pixel in each direction; the sizes must agree, and an empty picture
    // never matches.
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.empty()) return false;
    for (int y = 0; y < a.Height(); y += 3) {
      for (int x = 0; x < a.Width(); x += 3) {
        if (a.At(x, y) != b.At(x, y)) return false;
      }
    }
    return true;
  }
  // Every visible tile other than `except` shows its face's normal picture of the strip's set.
  void ExpectBoardMatchesStrip(int except) {
    int checked = 0;
    for (int i = 1; i < m.imgTile.Count(); ++i) {
      if (!m.imgTile[i].Visible() || i == except) continue;
      // A tile's face, read from its Tag, picks strip cell face - 1. At least one tile must be
      // checked, so an empty board cannot pass.
      const ui::Picture cell = g.frmClips.clpTileSet.Cell(TagFace(m.imgTile[i].Tag) - 1);
      EXPECT_TRUE(SamePixels(m.imgTile[i].GetPicture(), cell)) << "tile " << i;
      ++checked;
    }
    EXPECT_GT(checked, 0);
  }
};

TEST_P(OptionsDealtSet, TheStripKeepsTheSetTheBoardWasDealtWith) {
  const DealtSetCase& c = GetParam();
  g.shell.TileSet = 2;
  // Cycle 5 deals from file 36 + 5 = 41; a random set is found by searching files 37 to 60 for the
  // one in the strip.
  g.shell.TileSetCycle = c.random ? 0 : 5;
  g.shell.TileSetRandom = c.random ? 1 : 0;
  StartLayout(1);
  int dealt = 0;
  for (int file = 37; file <= 60 && dealt == 0; ++file) {
    if (TileStripIs(file)) dealt = file;
  }
  ASSERT_NE(dealt, 0);
  if (!c.random) {
    ASSERT_EQ(dealt, 41);
  }
  Open();
  if (c.preview) {
    // The preview uses set 4, or set 5 when the board was dealt from file 40. It is pressed at x =
    // 60·(set - 1) + 10 in the top row, and the strip must change before the test goes on.
    const int preview = dealt == 40 ? 5 : 4;  // a set the board was not dealt with
    ClickIn(m.lblOptionsTileSet, 60 * (preview - 1) + 10, 10);
    ASSERT_TRUE(TileStripIs(36 + preview));
  }
  if (c.accept_mode < 0) {
    f.ClickOn(m.imgButOptionsCancel);
  } else {
    // accept_mode indexes lblOptTileSet directly: 1 is cycle and 2 is random.
    f.ClickOn(m.lblOptTileSet[c.accept_mode]);
    f.ClickOn(m.imgButOptionsAccept);
  }
  EXPECT_TRUE(TileStripIs(dealt));
  EXPECT_EQ(g.frmClips.clpTileSet.Rows(), 9);
  ExpectBoardMatchesStrip(0);
  // A tile picked now takes its selected picture from the same set.
  int t = 0;
  // Presses visible tiles in turn until one is selected; t keeps the last one pressed, which is
  // the selected tile.
  for (int i = 1; i < m.imgTile.Count() && g.play.TileSelected == 0; ++i) {
    if (!m.imgTile[i].Visible() || !PointOn(i)) continue;
    ClickTile(i);  // a blocked tile only says so
    t = i;
  }
  ASSERT_EQ(g.play.TileSelected, 1);
  ASSERT_EQ(g.play.SelectedTile, t);
  EXPECT_TRUE(Shows(t, kTileSelected));
  ExpectBoardMatchesStrip(t);
}

INSTANTIATE_TEST_SUITE_P(CancelAndAccept, OptionsDealtSet,
                         testing::Values(DealtSetCase{"CancelCycled", false, false, -1},
                                         DealtSetCase{"CancelCycledAfterPreview", false, true, -1},
                                         DealtSetCase{"CancelRandomAfterPreview", true, true, -1},
                                         DealtSetCase{"AcceptCycleAfterPreview", false, true, 1},
                                         DealtSetCase{"AcceptRandomAfterPreview", true, true, 2}),
                         [](const testing::TestParamInfo<DealtSetCase>& info) {
                           // Each instance is named after its case's name field.
                           return std::string(info.param.name);
                         });

TEST_F(OptionsScreenTest, AcceptPutsTheFixedBackgroundOnTheBoardWhenItShowsAnother) {
  // Samples every 31 pixels across and 29 down within 800 by 552 against TOVREK10.D plus
  // TwoDigits(n); an empty board never matches.
  const auto board_shows = [this](int n) {
    const ui::Picture file =
        ui::Picture::Load(std::filesystem::path(GAME_DIR) / "DATA" / ("TOVREK10.D" + TwoDigits(n)));
    const ui::Picture& board = m.picBoard.GetPicture();
    for (int y = 3; y < 552; y += 29) {
      for (int x = 3; x < 800; x += 31) {
        if (board.At(x, y) != file.At(x, y)) return false;
      }
    }
    return !board.empty();
  };
  const struct {
    const char* name;
    int cycle, random;  // the mode the game was dealt in
    bool press_thumb;   // choose background 3 by its thumbnail, else by the fixed radio
  } cases[] = {{"cycle, fixed radio", 7, 0, false},
               {"random, fixed radio", 0, 1, false},
               {"cycle, thumbnail", 7, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.play.GameInProgress = 0;  // the last case's game is over
    ResetForNextGame(g);
    g.shell.Background = 3;
    g.shell.BackgroundCycle = c.cycle;
    g.shell.BackgroundRandom = c.random;
    StartLayout(1);
    if (c.cycle > 0) {
      ASSERT_TRUE(board_shows(c.cycle));
    }
    Open();
    if (c.press_thumb) {
      // x 130 in the background strip is column 2, background 3.
      ClickIn(m.imgTileSetSample, 2 * 60 + 10, 10);
    } else {
      f.ClickOn(m.lblOptBackground[0]);
    }
    ASSERT_EQ(g.shell.OptBackground, 3);
    f.ClickOn(m.imgButOptionsAccept);
    // Accepting fixed background 3 ends any cycle and paints 3, whether the game was dealt in
    // cycle or random mode.
    EXPECT_EQ(g.shell.BackgroundCycle, 0);
    EXPECT_TRUE(board_shows(3));
  }
  // Shown already: Accept leaves the board's picture as it is.
  const ui::Picture before = m.picBoard.GetPicture();
  Open();
  f.ClickOn(m.imgButOptionsAccept);
  EXPECT_TRUE(m.picBoard.GetPicture().SameAs(before));
}

TEST_F(OptionsScreenTest, AgilityClockRunsAgainAfterAcceptAndCancel) {
  // The 2 starts the layout with the Agility clock running.
  StartLayout(1, 2);
  ASSERT_TRUE(m.tmrAgility.Enabled());
  for (const ui::Image* button : {&m.imgButOptionsAccept, &m.imgButOptionsCancel}) {
    Open();
    // The open screen stops the clock; both Accept and Cancel start it again.
    EXPECT_FALSE(m.tmrAgility.Enabled());
    f.Screenshot("options-agility");
    f.ClickOn(*button);
    EXPECT_TRUE(m.tmrAgility.Enabled());
  }
}

TEST(OptionsScreenPictures, MissingPictureFileGivesTheEmptyPicture) {
  GameFixture f(/*link_data=*/false);
  // Without the linked data, file 76 is missing and loads as an empty picture.
  EXPECT_TRUE(LoadPictureFile(*f.game, 76).empty());
}

}  // namespace
