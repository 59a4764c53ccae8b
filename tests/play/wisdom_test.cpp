/*
 * Checks the Wisdom word game, starting with its pure rules: points by word length, the end-bonus
 * range by layout group, and the refusal of blocked words. It then builds boards tile by tile
 * through TileBoardTest to check that picking tiles builds a word and that accepting scores it or
 * marks it refused. Further tests cover how undo and push change the picked letters and faces, and
 * how the number of tiles left ends the game or lets it go on. The fixture's helpers place letters
 * at spaced spots so every tile is free, and they press a control only after a hit test at its
 * centre finds it. A last test damages the word index before start-up and checks that the player
 * is told once, at the first Wisdom deal.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/word_index_record.h"
#include "dictionary/dictionary_command.h"
#include "play/notes.h"
#include "play/push.h"
#include "play/tile_click.h"
#include "play/wisdom_words.h"
#include "support/tile_board.h"

namespace {

// Game type number given to StartEmptyBoard, StartLayout and the deal helper for Wisdom; type 1 is
// dealt as the non-Wisdom game in the word-index test.
constexpr int kWisdom = 3;
// Sound file name counted by PairSounds; one accepted word is expected to play it exactly once.
const std::string kPairSound = "kqdata02.DAT";
// Word label colours: red marks a refused word, and silver is the colour it gets back once the
// refusal is cleared.
const ui::Argb kSilver = ui::Rgb(192, 192, 192), kRed = ui::Rgb(255, 0, 0);

TEST(WisdomRules, WordPointsGrowWithLengthUpToNineLetters) {
  // The table is indexed by word length, so lengths 0 to 2 score 0 and a three-letter word scores
  // 2.
  const std::array<int, 10> table = {0, 0, 0, 2, 3, 5, 7, 9, 12, 15};
  // Lengths past the table's last index, such as 12 and 100, score its last entry, 15, so the
  // lookup must clamp to index 9 instead of reading out of range.
  const std::vector<std::pair<int, int>> cases = {{0, 0},  {2, 0},  {3, 2},   {4, 3},   {5, 5},
                                                  {8, 12}, {9, 15}, {12, 15}, {100, 15}};
  for (const auto& [length, points] : cases) {
    EXPECT_EQ(WisdomWordPoints(table, length), points) << length << " letters";
  }
}

TEST(WisdomRules, EndBonusRangeFollowsTheLayoutGroup) {
  // Group 0 draws from 10..20, groups 1 to 5 from 25..35, groups 6 to 8 from 40..50 and group 9
  // from 55..65; the cases sit on the edges of each band so a moved boundary shows.
  const std::vector<std::pair<int, std::pair<int, int>>> cases = {
      {0, {10, 20}}, {1, {25, 35}}, {5, {25, 35}}, {6, {40, 50}}, {8, {40, 50}}, {9, {55, 65}}};
  for (const auto& [group, range] : cases) {
    std::pair<int, int> asked;
    // The draw callback records the bounds it is asked for and returns the low one, so
    // WisdomEndBonus must pass (lo, hi) through and return the drawn value unchanged.
    const int bonus = WisdomEndBonus(group, [&](int lo, int hi) {
      asked = {lo, hi};
      return lo;
    });
    EXPECT_EQ(asked, range) << "group " << group;
    EXPECT_EQ(bonus, range.first);  // taken as drawn: a bonus may end in 0
  }
}

TEST(WisdomRules, ABlockedWordIsRefusedEvenWhenFound) {
  // With -1 the word counts as found and is accepted; 53 also accepts it, while 0 refuses it.
  EXPECT_TRUE(WisdomWordAccepted(-1, "CAT", "ABCD", "EFGH"));
  EXPECT_TRUE(WisdomWordAccepted(53, "CAT", "ABCD", "EFGH"));  // no index: every word goes
  EXPECT_FALSE(WisdomWordAccepted(0, "CAT", "ABCD", "EFGH"));
  // A word equal to either of the two blocked words is refused even with -1.
  EXPECT_FALSE(WisdomWordAccepted(-1, "ABCD", "ABCD", "EFGH"));
  EXPECT_FALSE(WisdomWordAccepted(-1, "EFGH", "ABCD", "EFGH"));
  EXPECT_TRUE(WisdomWordAccepted(-1, "abcd", "ABCD", "EFGH"));  // exact comparison
}

// Builds Wisdom boards with letters on chosen spots and drives them through clicks, so each test
// works on a known set of free tiles.
class Wisdom : public TileBoardTest {
 protected:
  // Free places apart from each other, so that picking one never frees another.
  static std::pair<int, int> Spot(int k) { return {3 + 6 * (k % 4), 4 * (k / 4)}; }

  // An empty Wisdom board with `letters` placed on tiles 1.. (upper case A..Z).
  void Board(const std::string& letters) {
    StartEmptyBoard(kWisdom);
    for (std::size_t k = 0; k < letters.size(); ++k) {
      // Spot puts four tiles to a row, six columns apart, with rows four apart: k = 5 lands at (3
      // + 6 * 1, 4 * 1) = (9, 4).
      const auto [x, y] = Spot(int(k));
      // Tiles are numbered from 1, and the face is the letter's place in the alphabet, so 'C'
      // gives face 3; every tile lies on layer 1, so none is covered.
      Place(int(k) + 1, letters[k] - 'A' + 1, x, y, 1);
    }
    // Refreshes the game buttons after placing, so their enabled state matches this board.
    RefreshGameButtons(g);
  }
  void Pick(int tile) { ClickTile(tile); }
  void PickAll(int first, int last) {
    for (int t = first; t <= last; ++t) Pick(t);
  }
  void Press(const ui::Control& c) {
    // A hit test at the control's centre must find the control itself, so a panel drawn over it
    // fails the test rather than the click getting through.
    const ui::Control* hit =
        f.app.HitTest(c.ScreenLeft() + c.Width() / 2, c.ScreenTop() + c.Height() / 2);
    // ASSERT_EQ in a helper returns only from this helper: the click is skipped, but the calling
    // test carries on.
    ASSERT_EQ(hit, &c) << c.Name << " is covered";
    f.ClickOn(c);
  }
  void Accept() { Press(m.imgAcceptWord); }
  int PairSounds() const {
    int n = 0;
    for (const auto& s : Sounds()) n += s == kPairSound;
    return n;
  }
};

TEST_F(Wisdom, AWordNeedsThreeLettersAndThenScores) {
  Board("CATXYZ");
  PickAll(1, 2);
  Accept();
  EXPECT_EQ(Note(), "9");
  EXPECT_EQ(g.play.TransientNote, 1);
  EXPECT_EQ(m.lblWord.Caption(), "CA");
  EXPECT_EQ(g.play.WordTiles[0], 2) << "the letters stay picked";

  // WordTiles[0] holds the count of picked tiles; it was 2 after two picks, and a third pick
  // extends the same word.
  Pick(3);
  EXPECT_EQ(m.lblWord.Caption(), "CAT");
  f.Screenshot("wisdom-word-built");
  Accept();
  EXPECT_EQ(m.lblWord.Caption(), "");
  // An accepted word removes each of its tiles from view and clears the board grid at its spot on
  // layer 1.
  for (int t = 1; t <= 3; ++t) {
    EXPECT_FALSE(m.imgTile[t].Visible());
    const auto [x, y] = Spot(t - 1);
    EXPECT_EQ(g.board.BoardGrid(x, y, 1), 0);
  }
  EXPECT_EQ(g.board.TilesOnBoard, 3);
  EXPECT_EQ(g.play.WordTiles[0], 0);
  // Three letters score table entry 2, which here is the whole score; both bonus labels show it
  // with a leading space.
  EXPECT_EQ(g.play.LastWordScore, 2);
  EXPECT_EQ(g.play.Score, 2);
  EXPECT_EQ(m.lblScore[0].Caption(), "2");
  EXPECT_EQ(Note(), "11");
  EXPECT_EQ(m.lblBonus[0].Caption(), " 2");
  EXPECT_EQ(m.lblBonus[1].Caption(), " 2");
  EXPECT_EQ(PairSounds(), 1);
  // Three tiles remain, which is enough for the game to go on.
  EXPECT_EQ(g.play.GameInProgress, 1);
  f.Screenshot("wisdom-word-scored");
}

TEST_F(Wisdom, ALongWordScoresAsNineLettersAndTakesAllItsTiles) {
  Board("CONSTRUCTIONXYZ");
  PickAll(1, 12);
  Accept();
  // Twelve letters score as nine, 15 points, yet all twelve tiles leave, so only the three filler
  // tiles remain.
  EXPECT_EQ(g.play.LastWordScore, 15);
  EXPECT_EQ(g.board.TilesOnBoard, 3);
  for (int t = 1; t <= 12; ++t) EXPECT_FALSE(m.imgTile[t].Visible()) << t;
}

TEST_F(Wisdom, ARefusedWordStaysRedUntilCleared) {
  // Three ways of clearing a refused word; each must reset the label's tag and colour and the
  // note.
  const struct {
    const char* how;
    std::function<void()> clear;
  } cases[] = {
      {"note panel", [this] { f.ClickOn(m.picNote); }},
      {"undo", [this] { Press(m.imgUndoWisdom); }},
      {"tile press", [this] { Pick(4); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // Each case rebuilds the board so that the previous case's clearing carries nothing over.
    Board("QXZCAT");
    // LastWordScore is set to 0 before the refused word, so the bonus label checked after clearing
    // reads " 0".
    g.play.LastWordScore = 0;
    PickAll(1, 3);
    Accept();
    // A refused word keeps its letters in the label, turns red and is tagged NOTACCEPTED, while
    // the picked count drops to 0 and each tile goes back to its normal look on the board.
    EXPECT_EQ(m.lblWord.Caption(), "QXZ");
    EXPECT_EQ(m.lblWord.ForeColor, kRed);
    EXPECT_EQ(m.lblWord.Tag, "NOTACCEPTED");
    EXPECT_EQ(g.play.WordTiles[0], 0);
    for (int t = 1; t <= 3; ++t) {
      EXPECT_TRUE(m.imgTile[t].Visible());
      EXPECT_TRUE(Shows(t, kTileNormal));
    }
    EXPECT_EQ(Note(), "10");
    EXPECT_EQ(g.board.TilesOnBoard, 6);
    if (std::string(c.how) == "note panel") f.Screenshot("wisdom-word-refused");

    c.clear();
    EXPECT_EQ(m.lblWord.Tag, "");
    EXPECT_EQ(m.lblWord.ForeColor, kSilver);
    EXPECT_EQ(Note(), "11");
    EXPECT_EQ(m.lblBonus[0].Caption(), " 0");
  }
}

TEST_F(Wisdom, ABlockedWordIsRefused) {
  // BlockedWord[1] comes from the running game and must have four letters, matching the four tiles
  // picked below.
  const std::string blocked = g.shell.BlockedWord[1];
  ASSERT_EQ(blocked.size(), 4u);
  std::string word = blocked;
  int verdict = 2;
  DictionaryCommand(g, word, verdict);
  // The dictionary check must know the blocked word, so the refusal below comes from the block
  // list and not from an unknown word.
  ASSERT_NE(verdict, 0) << "the word check should know the blocked word";
  Board(blocked + "CAT");
  PickAll(1, 4);
  Accept();
  EXPECT_EQ(m.lblWord.Tag, "NOTACCEPTED");
  EXPECT_EQ(g.board.TilesOnBoard, 7);
}

TEST_F(Wisdom, UndoTakesLettersBackFromTheEnd) {
  Board("CATS");
  PickAll(1, 3);
  // Undo drops only the last picked tile: the label loses its last letter, tile 3 looks normal
  // again and tile 2 stays selected.
  Press(m.imgUndoWisdom);
  EXPECT_EQ(m.lblWord.Caption(), "CA");
  EXPECT_TRUE(Shows(3, kTileNormal));
  EXPECT_TRUE(Shows(2, kTileSelected));
  EXPECT_EQ(g.play.WordTiles[0], 2);
  Press(m.imgUndoWisdom);
  Press(m.imgUndoWisdom);
  EXPECT_EQ(m.lblWord.Caption(), "");
  EXPECT_TRUE(Shows(1, kTileNormal));
  Press(m.imgUndoWisdom);  // an empty line: nothing
  EXPECT_EQ(m.lblWord.Caption(), "");
  EXPECT_EQ(g.play.WordTiles[0], 0);
  Pick(3);  // a tile given back can be picked again
  EXPECT_EQ(m.lblWord.Caption(), "T");
}

TEST_F(Wisdom, TheTilesLeftDecideHowTheGameGoesOn) {
  const struct {
    const char* board;
    int left;
    bool over;
  } cases[] = {{"CATXY", 2, true}, {"CATX", 1, true}, {"CATXYZ", 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    Board(c.board);
    PickAll(1, 3);
    Accept();
    EXPECT_EQ(g.board.TilesOnBoard, c.left);
    EXPECT_EQ(g.play.GameInProgress, c.over ? 0 : 1);
    EXPECT_EQ(Note(), c.over ? "3" : "11");
    EXPECT_EQ(m.picNoMoves.Visible(), c.over);
    EXPECT_EQ(m.picBlack.Visible(), c.over);
    // After the end, OK closes the no-moves panel, and the black and new-high panels are hidden by
    // hand so they cover nothing in the next case.
    if (c.over) {
      EXPECT_TRUE(m.imgPushDIS.Visible() && m.imgAcceptWordDIS.Visible());
      f.ClickOn(m.imgNoMovesOK);
      EXPECT_FALSE(m.picNoMoves.Visible());
      m.picBlack.SetVisible(false);
      m.picNewHigh.SetVisible(false);
    }
  }
}

TEST_F(Wisdom, ClearingTheBoardAddsTheEndBonus) {
  Board("CAT");
  g.shell.CurLayout = 13;  // a 144-tile layout
  PickAll(1, 3);
  Accept();
  EXPECT_EQ(g.play.GameInProgress, 0);
  EXPECT_EQ(g.board.TilesOnBoard, 0);
  // The score minus the word's 2 points is the end bonus, which must lie in 25..35, the range
  // drawn for groups 1 to 5.
  const int bonus = g.play.Score - 2;
  EXPECT_GE(bonus, 25);
  EXPECT_LE(bonus, 35);
  EXPECT_EQ(Note(), "8");
  EXPECT_EQ(m.lblBonus[0].Caption(), std::to_string(bonus));
  EXPECT_EQ(m.lblScore[0].Caption(), std::to_string(g.play.Score));
  EXPECT_TRUE(m.picBlack.Visible());
  // Either closing panel is accepted, since this test does not fix which one shows.
  EXPECT_TRUE(m.picNewHigh.Visible() || m.picCongrats.Visible());
}

TEST_F(Wisdom, PushTurnsAnyTileIntoTheNextLetter) {
  StartEmptyBoard(kWisdom);
  Place(1, 26, 5, 5, 1);   // Z
  Place(2, 27, 11, 5, 1);  // the second A
  Place(3, 3, 15, 5, 1);   // blocked by the tile above it
  Place(4, 4, 15, 5, 2);
  RefreshGameButtons(g);
  // Face 26 pushes to face 1 and face 27 to face 2, while PushLeft counts down from 2 to 0 over
  // the two pushes.
  const struct { int tile, face, left; } cases[] = {{1, 1, 1}, {2, 2, 0}};
  for (const auto& c : cases) {
    Press(m.imgPush);
    EXPECT_EQ(g.play.PushPending, 1);
    EXPECT_EQ(Note(), "5");
    EXPECT_TRUE(m.imgAcceptWordDIS.Visible());
    // While a push is pending, pressing a tile changes its face instead of picking its letter.
    frmMain_imgTile_MouseDown(g, c.tile, ui::kLeftButton, 0, 0, 0);
    EXPECT_EQ(TagFace(m.imgTile[c.tile].Tag), c.face);
    EXPECT_TRUE(Shows(c.tile, kTileNormal));
    EXPECT_EQ(g.play.PushLeft, c.left);
    EXPECT_EQ(g.play.PushPending, 0);
    EXPECT_EQ(Note(), "5") << "the note stays until the next one";
    EXPECT_EQ(m.lblWord.Caption(), "") << "the push picks no letter";
  }
  EXPECT_EQ(Sounds().back(), "kqdata06.DAT");
  EXPECT_TRUE(m.imgPushDIS.Visible()) << "no push left";
  // One use is given back by hand to show that even tile 3, covered by tile 4, is pushed: its face
  // goes from 3 to 4.
  g.play.PushLeft = 1;
  RefreshGameButtons(g);
  Press(m.imgPush);
  frmMain_imgTile_MouseDown(g, 3, ui::kLeftButton, 0, 0, 0);  // blocked
  EXPECT_EQ(TagFace(m.imgTile[3].Tag), 4);
}

TEST_F(Wisdom, PushWithNoUseLeftDoesNothing) {
  Board("CAT");
  g.play.PushLeft = 0;
  // ArmPush with no use left leaves nothing pending, so the next press picks the letter as usual.
  ArmPush(g);
  EXPECT_EQ(g.play.PushPending, 0);
  Pick(1);
  EXPECT_EQ(m.lblWord.Caption(), "C");
}

TEST_F(Wisdom, ADealtGameTakesLettersAndPushes) {
  StartLayout(1, kWisdom);
  ASSERT_EQ(g.play.GameInProgress, 1);
  int tile = 0;
  // Takes the first visible tile, up to 288, for which PointOn holds.
  for (int t = 1; t <= 288 && tile == 0; ++t) {
    if (m.imgTile[t].Visible() && PointOn(t)) tile = t;
  }
  ASSERT_NE(tile, 0);
  const int face = TagFace(m.imgTile[tile].Tag);
  Press(m.imgPush);
  ClickTile(tile);
  // The new face must be the one that NextLetterFace maps the old face to.
  EXPECT_EQ(TagFace(m.imgTile[tile].Tag), g.shell.NextLetterFace[std::size_t(face)]);
  // A dealt game leaves one push after this one, and both the push and accept buttons stay
  // enabled.
  EXPECT_EQ(g.play.PushLeft, 1);
  EXPECT_FALSE(m.imgPushDIS.Visible());
  EXPECT_FALSE(m.imgAcceptWordDIS.Visible());
}

// A word index that start-up cannot use leaves Wisdom accepting every word;
// the player is told once, when the first Wisdom game is dealt.
TEST(WordIndexTrouble, IsToldOnceAtTheFirstWisdomDeal) {
  namespace fs = std::filesystem;
  // Skipped when the generated program folder is absent, since start-up needs its data files.
  if (!fs::exists(fs::path(GAME_DIR) / "TOVREK10.DAT")) GTEST_SKIP() << "no program folder";
  const struct {
    const char* what;
    std::function<void(const fs::path& index)> damage;
    const char* reason;  // empty: the index is used and nothing is told
  } cases[] = {
      {"intact", [](const fs::path&) {}, ""},
      {"missing", [](const fs::path& index) { fs::remove(index); }, "missing"},
      {"over its bound",
       [](const fs::path& index) {
         fs::remove(index);
         // The index is replaced by a short file stretched to one byte past kIndexMaxFileBytes, so
         // only its size breaks the bound.
         std::ofstream(index, std::ios::binary) << "JQV";
         fs::resize_file(index, kIndexMaxFileBytes + 1);  // sparse
       },
       "more than the"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture runs the damage on its folder, and start-up comes after, so start-up meets the
    // damaged index.
    GameFixture f([&](const fs::path& folder) { c.damage(folder / "tovrek10-ndx"); });
    Game& g = *f.game;
    FrmMain& m = g.frmMain;
    // Start-up's standard error is captured and thrown away to keep the test output quiet.
    testing::internal::CaptureStderr();
    f.StartUp();
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(m.Visible());
    // Deals one game of the given type, checks that it started with tiles, then ends it through
    // the end and yes buttons; a Wisdom deal loads the letter tile strip first.
    const auto deal = [&](int type) {
      g.shell.GameType = type;
      ShowGamePanel(g);
      if (type == kWisdom) LoadTileSetStrip(g, picture_file::kLetterTiles);
      f.ClickOn(m.imgbutStart);
      ASSERT_EQ(g.play.GameInProgress, 1);
      ASSERT_GT(g.board.TilesOnBoard, 0);
      f.ClickOn(m.imgbutEnd);
      f.ClickOn(m.imgEndYES);
      ASSERT_EQ(g.play.GameInProgress, 0);
    };
    deal(1);
    // The message waits for Wisdom, so a Finesse deal must show none.
    EXPECT_TRUE(f.platform.messages.empty()) << "told in a Finesse game";
    deal(kWisdom);
    // The second Wisdom deal checks that the message is not repeated.
    deal(kWisdom);
    if (*c.reason == '\0') {
      EXPECT_TRUE(f.platform.messages.empty());
      continue;
    }
    // The single message must name the index path followed by a colon, the reason, and that Wisdom
    // accepts every word.
    ASSERT_EQ(f.platform.messages.size(), 1u);
    const std::string& text = f.platform.messages[0].text;
    EXPECT_NE(text.find((f.dir.path() / "tovrek10-ndx").string() + ": "), std::string::npos)
        << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_NE(text.find("accepts every word"), std::string::npos) << text;
  }
}

}  // namespace
