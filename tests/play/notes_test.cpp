/*
 * Checks what the notes code does to the main window: the note picture, the two bonus labels, the
 * moves-left box and the four-digit LED. Each test calls ShowNote, ShowMovesLeft or ShowLedDigits
 * on a fresh GameFixture game. It then checks pictures with SameAs against cells of the clip
 * strips in frmClips.
 */
#include "play/notes.h"

#include <gtest/gtest.h>

#include <array>

#include "support/game_fixture.h"

namespace {

class Notes : public ::testing::Test {
 protected:
  // A note counts as shown only when SameAs holds between the note picture and cell n of the notes
  // strip.
  bool NoteShows(int n) const { return m.picNote.GetPicture().SameAs(g.frmClips.clpNotes.Cell(n)); }

  GameFixture f;
  Game& g = *f.game;
  FrmMain& m = g.frmMain;
};

TEST_F(Notes, EachNoteShowsItsCellAndNumberAndOnlyThreeShowTheBonus) {
  for (int n = 0; n <= 12; ++n) {
    SCOPED_TRACE(n);
    // Both blue digits are shown first, so each pass proves that ShowNote hides them whatever was
    // showing before.
    m.imgBlueDigitA.SetVisible(true);
    m.imgBlueDigitB.SetVisible(true);
    ShowNote(g, n);
    EXPECT_TRUE(NoteShows(n));
    EXPECT_EQ(m.picNote.Tag, std::to_string(n));
    EXPECT_FALSE(m.imgBlueDigitA.Visible());
    EXPECT_FALSE(m.imgBlueDigitB.Visible());
    // Of the notes 0 to 12, only 7, 8 and 11 show both bonus labels; every other note must hide
    // them.
    const bool bonus = n == 7 || n == 8 || n == 11;
    EXPECT_EQ(m.lblBonus[0].Visible(), bonus);
    EXPECT_EQ(m.lblBonus[1].Visible(), bonus);
  }
}

TEST_F(Notes, TheBonusKeepsItsTextFromNoteToNote) {
  ShowNote(g, 11);
  // The captions are set between the two calls, so the second ShowNote must change only visibility
  // and leave the text.
  m.lblBonus[0].SetCaption(" 12");
  m.lblBonus[1].SetCaption(" 12");
  ShowNote(g, 7);
  EXPECT_TRUE(m.lblBonus[0].Visible());
  EXPECT_EQ(m.lblBonus[1].Caption(), " 12");
}

TEST_F(Notes, RedNotesMarkThemselvesTransientAndNoNoteClearsTheMark) {
  for (int n : {0, 1, 2}) {
    // The mark is reset before each red note, so the check sees only what ShowNote itself sets.
    g.play.TransientNote = 0;
    ShowNote(g, n);
    EXPECT_EQ(g.play.TransientNote, 1) << n;
  }
  // Note 3 after note 1 leaves the mark at 1, because ShowNote sets the mark but never clears it.
  ShowNote(g, 1);
  ShowNote(g, 3);
  EXPECT_EQ(g.play.TransientNote, 1);
  g.play.TransientNote = 0;
  ShowNote(g, 9);  // the Wisdom Accept marks its own red notes
  EXPECT_EQ(g.play.TransientNote, 0);
}

TEST_F(Notes, MovesLeftShowsTheCountInTheBox) {
  ShowNote(g, 6);
  EXPECT_FALSE(m.imgBlueDigitA.Visible());
  EXPECT_FALSE(m.imgBlueDigitB.Visible());

  // The tens digit shows only for two-digit counts, and the units digit then moves from left 82 to
  // 88. For example, 12 gives tens cell 1, units cell 2 and left 88.
  const struct {
    int count;
    bool tens_shown;
    int tens, units, units_left;
  } cases[] = {{7, false, 0, 7, 82},
               {12, true, 1, 2, 88},
               {0, false, 0, 0, 82},
               {10, true, 1, 0, 88},
               {99, true, 9, 9, 88}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    ShowMovesLeft(g, c.count);
    EXPECT_TRUE(NoteShows(6));
    EXPECT_EQ(m.imgBlueDigitA.Visible(), c.tens_shown);
    EXPECT_TRUE(m.imgBlueDigitB.Visible());
    EXPECT_EQ(m.imgBlueDigitB.Left(), c.units_left);
    // The tens picture is checked even while hidden: for a count of 7 it must still be cell 0 of
    // the tens strip.
    EXPECT_TRUE(m.imgBlueDigitA.GetPicture().SameAs(g.frmClips.clpBlueDigitsA.Cell(c.tens)));
    EXPECT_TRUE(m.imgBlueDigitB.GetPicture().SameAs(g.frmClips.clpBlueDigitsB.Cell(c.units)));
  }
}

TEST_F(Notes, TheLedShowsFourDigitsWithoutLeadingZeros) {
  // Cells: 0 unlit, d + 1 the digit d.
  const struct {
    int value;
    std::array<int, 4> cells;
    // stored is what the clock holds after the call. -1 is put back to 0, while 10005 is kept even
    // though only 0005 shows, as cells 0,0,0,6 with the leading zeros unlit.
    int stored;
  } cases[] = {{7500, {8, 6, 1, 1}, 7500},   {42, {0, 0, 5, 3}, 42},
               {0, {0, 0, 0, 1}, 0},         {-1, {0, 0, 0, 1}, 0},
               {10005, {0, 0, 0, 6}, 10005}, {1000, {2, 1, 1, 1}, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // ShowLedDigits takes the clock by reference, so a local copy is passed and then compared with
    // stored.
    int clock = c.value;
    ShowLedDigits(g, clock);
    EXPECT_EQ(clock, c.stored);
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(m.imgLED[k].GetPicture().SameAs(g.frmClips.clpDigits.Cell(c.cells[k]))) << k;
    }
  }
}

}  // namespace
