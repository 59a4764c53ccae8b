// The generated program folder holds every picture the game reads, at the
// size its controls and strips expect, and every tile set tells its 36 faces
// and their three states apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/picture.h"

namespace {

namespace fs = std::filesystem;

struct Expected {
  std::string file;  // inside the program folder
  int width, height;
};

std::string Numbered(int n) {
  char name[40];
  std::snprintf(name, sizeof name, "DATA/TOVREK10.D%02d", n);
  return name;
}

std::vector<Expected> ExpectedPictures() {
  std::vector<Expected> list;
  for (int n = 1; n <= 36; ++n) list.push_back({Numbered(n), 752, 482});   // backgrounds
  for (int n = 37; n <= 60; ++n) list.push_back({Numbered(n), 720, 540});  // tile sets
  for (int n = 61; n <= 70; ++n) list.push_back({Numbered(n), 752, 448});  // thumbnail sheets
  list.push_back({Numbered(89), 720, 540});                                // letter tiles
  // Options screen: the screen, its two thumbnail strips, the letter sample, the name strips.
  list.push_back({Numbered(76), 752, 552});
  list.push_back({Numbered(77), 720, 120});
  list.push_back({Numbered(78), 720, 180});
  list.push_back({Numbered(79), 720, 120});
  list.push_back({Numbered(86), 220, 38 * 26});
  list.push_back({Numbered(87), 190, 26 * 30});
  list.push_back({Numbered(80), 752, 552});                                // history screen
  list.push_back({Numbered(81), 752, 552});                                // scores screen
  list.push_back({Numbered(88), 10 * 115, 12 * 29});                       // layout buttons
  list.push_back({Numbered(84), 752, 552});                                // layout chooser
  list.push_back({Numbered(82), 752, 552});                                // profile screen
  list.push_back({Numbered(83), 722, 142});                                // rank graph
  for (int n = 71; n <= 74; ++n) list.push_back({Numbered(n), 752, 552});  // help pages
  const Expected art[] = {
      // Strips (rows x columns of cells) and single pictures of the hidden window.
      {"clpTileSample", 12 * 60, 2 * 60},
      {"clpNotes", 115, 13 * 48},
      {"clpDigits", 11 * 22, 42},
      {"clpBlueDigitsA", 17, 10 * 24},
      {"clpBlueDigitsB", 15, 10 * 24},
      {"clpButGroupOff", 10 * 30, 62},
      {"clpButGroupOn", 10 * 30, 62},
      {"imgWisdomTile", 60, 60},
      {"imgBackgrounds", 720, 180},
      {"imgGreenLight0", 30, 16},
      {"imgGreenLight1", 30, 16},
      {"imgOptGame0", 11, 11},
      {"imgOptGame1", 11, 11},
      {"imgOption0", 14, 13},
      {"imgOption1", 14, 13},
      {"imgRandomLayout0", 175, 29},
      {"imgRandomLayout1", 175, 29},
      {"imgChooseLayout0", 175, 29},
      {"imgChooseLayout1", 175, 29},
      // Main window, game panels and their controls.
      {"frmMain", 800, 600},
      {"picGamePanel1", 283, 69},
      {"picGamePanel2", 283, 69},
      {"picGamePanel3", 283, 69},
      {"imgMixFinesse", 65, 29},
      {"imgMixFinesseDIS", 65, 29},
      {"imgUndo", 65, 29},
      {"imgUndoDIS", 65, 29},
      {"imgPair", 65, 29},
      {"imgPairDIS", 65, 29},
      {"imgPeek", 65, 29},
      {"imgPeekDIS", 65, 29},
      {"imgMixAgility", 65, 29},
      {"imgMixAgilityDIS", 65, 29},
      {"imgPause", 65, 29},
      {"imgPauseDIS", 65, 29},
      {"imgMixWisdom", 65, 29},
      {"imgMixWisdomDIS", 65, 29},
      {"imgPush", 65, 29},
      {"imgPushDIS", 65, 29},
      {"imgAcceptWord", 89, 29},
      {"imgAcceptWordDIS", 89, 29},
      {"imgUndoWisdom", 34, 29},
      {"imgUndoWisdomDIS", 34, 29},
      {"imgbutStart", 93, 29},
      {"imgbutStartDIS", 93, 29},
      {"imgbutEnd", 93, 29},
      {"imgEndDIS", 93, 29},
      {"imgButLayout", 93, 29},
      {"imgButLayoutDIS", 93, 29},
      {"imgButMenu", 64, 52},
      {"imgButMenuDIS", 64, 52},
      {"picPeek", 69, 69},
      {"picPause", 13, 50},
      {"imgPauseBar", 13, 50},
      // Backdrop, menu and dialogs.
      {"picBlack", 752, 482},
      {"picMenu", 272, 272},
      {"imgMenuScores", 93, 29},
      {"imgMenuOptions", 93, 29},
      {"imgMenuProfile", 93, 29},
      {"imgMenuHistory", 93, 29},
      {"imgMenuHelp", 93, 29},
      {"imgExit", 93, 29},
      {"imgCancel", 93, 29},
      {"picExit", 216, 108},
      {"imgExitYES", 64, 29},
      {"imgExitNO", 64, 29},
      {"picEnd", 216, 108},
      {"imgEndYES", 64, 29},
      {"imgEndNO", 64, 29},
      {"picCongrats", 216, 108},
      {"imgCongratsOK", 64, 29},
      {"picNoMovesMix", 216, 108},
      {"imgNoMovesMixOK", 64, 29},
      {"picNoMoves", 216, 108},
      {"imgNoMovesOK", 64, 29},
      {"picNewHigh", 216, 153},
      {"imgNewHighOK", 64, 29},
      {"imgNewHighOKDIS", 64, 29},
      // Help screen.
      {"imgHelpBut1", 113, 29},
      {"imgHelpBut2", 113, 29},
      {"imgHelpBut3", 113, 29},
      {"imgHelpBut4", 113, 29},
      {"imgHelpBut5", 113, 29},
      {"imgBackToGame", 154, 29},
      // Layout chooser.
      {"imgRandomOk", 55, 29},
      // Scores and history screens.
      {"imgButPlayThis", 198, 29},
      {"imgButPlayThisDIS", 198, 29},
      {"imgButHistoryScores", 97, 29},
      {"imgButProfileScores", 97, 29},
      {"imgOKScores", 115, 29},
      {"imgHisScores", 97, 29},
      {"imgHisProfile", 97, 29},
      {"imgHisClearThis", 196, 29},
      {"imgHisCancel", 97, 29},
      {"imgHisOK", 97, 29},
      // Options screen.
      {"imgButOptionsCancel", 92, 29},
      {"imgButOptionsAccept", 92, 29},
      {"picSample1", 724, 30},
      {"picSample2", 724, 30},
      {"picSample3", 724, 30},
      // Splash window.
      {"imgLogo", 640, 270},
      {"imgTitle", 665, 508},
  };
  for (const Expected& e : art) list.push_back({"art/" + e.file + ".png", e.width, e.height});
  return list;
}

class PictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(GAME_DIR) / "DATA" / "TOVREK10.D01"))
      GTEST_SKIP() << "no generated program folder at " << GAME_DIR;
  }
};

TEST_F(PictureFiles, EveryPictureExistsAtItsSize) {
  for (const Expected& e : ExpectedPictures()) {
    SCOPED_TRACE(e.file);
    ui::Picture p = ui::Picture::Load(fs::path(GAME_DIR) / e.file);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.Width(), e.width);
    EXPECT_EQ(p.Height(), e.height);
    EXPECT_LE(fs::file_size(fs::path(GAME_DIR) / e.file), platform::kMaxPictureFileBytes)
        << "the game would refuse it";
  }
}

bool SameCell(const ui::Picture& set, int a, int b) {
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (set.At((a % 12) * 60 + x, (a / 12) * 60 + y) !=
          set.At((b % 12) * 60 + x, (b / 12) * 60 + y))
        return false;
  return true;
}

TEST_F(PictureFiles, EveryTileSetTellsItsFacesAndStatesApart) {
  std::vector<int> sets;
  for (int n = 37; n <= 60; ++n) sets.push_back(n);
  sets.push_back(89);
  for (int n : sets) {
    SCOPED_TRACE(Numbered(n));
    ui::Picture set = ui::Picture::Load(fs::path(GAME_DIR) / Numbered(n));
    ASSERT_EQ(set.Width(), 720);
    for (int f = 0; f < 36; ++f) {
      for (int g = f + 1; g < 36; ++g)
        EXPECT_FALSE(SameCell(set, f, g)) << "faces " << f + 1 << ", " << g + 1;
      EXPECT_FALSE(SameCell(set, f, f + 36)) << "face " << f + 1 << " normal and hover";
      EXPECT_FALSE(SameCell(set, f, f + 72)) << "face " << f + 1 << " normal and selected";
      EXPECT_FALSE(SameCell(set, f + 36, f + 72)) << "face " << f + 1 << " hover and selected";
    }
  }
}

// Where face f carries ink: inside the face, the pixels that its selected
// picture leaves as they are (the selection tints the bare face, not the ink).
// A light and a dark set of one drawing have their ink in the same places.
std::vector<std::vector<bool>> InkMasks(const ui::Picture& set) {
  auto channel = [](ui::Argb c, int shift) { return int((c >> shift) & 255); };
  std::vector<std::vector<bool>> masks(36, std::vector<bool>(60 * 60));
  for (int f = 0; f < 36; ++f)
    for (int y = 8; y < 47; ++y)  // inside the face, clear of the selection frame
      for (int x = 13; x < 52; ++x) {
        ui::Argb normal = set.At((f % 12) * 60 + x, (f / 12) * 60 + y);
        ui::Argb selected = set.At(((f + 72) % 12) * 60 + x, ((f + 72) / 12) * 60 + y);
        int diff = 0;
        for (int k = 0; k < 3; ++k)
          diff = std::max(diff, std::abs(channel(normal, 8 * k) - channel(selected, 8 * k)));
        masks[size_t(f)][size_t(y * 60 + x)] = diff < 10;
      }
  return masks;
}

// How much two sets are the same drawing: the overlap of their inks, face by
// face, at the least alike face.
double SameDrawing(const std::vector<std::vector<bool>>& a,
                   const std::vector<std::vector<bool>>& b) {
  double least = 1;
  for (size_t f = 0; f < 36; ++f) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a[f].size(); ++i) {
      both += a[f][i] && b[f][i];
      either += a[f][i] || b[f][i];
    }
    least = std::min(least, either ? double(both) / either : 1.0);
  }
  return least;
}

// The lightness of the bare face (where face 1 has no ink), 0..1.
double FaceLuma(const ui::Picture& set, const std::vector<bool>& ink_of_face_1) {
  double sum = 0;
  int count = 0;
  for (int y = 8; y < 47; ++y)
    for (int x = 13; x < 52; ++x) {
      if (ink_of_face_1[size_t(y * 60 + x)]) continue;
      ui::Argb c = set.At(x, y);
      sum += (0.3 * ((c >> 16) & 255) + 0.59 * ((c >> 8) & 255) + 0.11 * (c & 255)) / 255;
      ++count;
    }
  return count ? sum / count : 0;
}

// The 24 sets are at least twelve drawings of the faces, not one drawing in
// 24 colourings; a drawing serves at most two sets, a light one and a dark one.
TEST_F(PictureFiles, TileSetsAreAtLeastTwelveDrawingsInLightAndDarkPairs) {
  std::vector<std::vector<std::vector<bool>>> inks;
  std::vector<double> luma;
  for (int n = 37; n <= 60; ++n) {
    ui::Picture set = ui::Picture::Load(fs::path(GAME_DIR) / Numbered(n));
    ASSERT_EQ(set.Width(), 720) << Numbered(n);
    inks.push_back(InkMasks(set));
    luma.push_back(FaceLuma(set, inks.back()[0]));
  }
  std::vector<int> group(24);
  for (int i = 0; i < 24; ++i) group[size_t(i)] = i;
  for (int i = 0; i < 24; ++i)
    for (int j = i + 1; j < 24; ++j) {
      if (SameDrawing(inks[size_t(i)], inks[size_t(j)]) < 0.6) continue;
      SCOPED_TRACE(Numbered(37 + i) + " and " + Numbered(37 + j) + " share a drawing");
      EXPECT_EQ(group[size_t(i)], i) << "a third set with the same drawing";
      EXPECT_EQ(group[size_t(j)], j) << "a third set with the same drawing";
      EXPECT_NE(luma[size_t(i)] < 0.45, luma[size_t(j)] < 0.45) << "not a light and a dark one";
      group[size_t(j)] = group[size_t(i)];
    }
  int drawings = 0;
  for (int i = 0; i < 24; ++i) drawings += group[size_t(i)] == i;
  EXPECT_GE(drawings, 12);
}

// The LED's unlit cell shows no digit, and each lit digit differs from the others.
TEST_F(PictureFiles, LedDigitsAreElevenDifferentCells) {
  ui::Picture led = ui::Picture::Load(fs::path(GAME_DIR) / "art/clpDigits.png");
  ASSERT_EQ(led.Width(), 242);
  for (int a = 0; a < 11; ++a)
    for (int b = a + 1; b < 11; ++b) {
      bool same = true;
      for (int y = 0; y < 42 && same; ++y)
        for (int x = 0; x < 22 && same; ++x) same = led.At(a * 22 + x, y) == led.At(b * 22 + x, y);
      EXPECT_FALSE(same) << "cells " << a << " and " << b;
    }
}

}  // namespace
