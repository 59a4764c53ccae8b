#include "play/new_game.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "board/deal.h"
#include "board/layout_catalogue.h"
#include "board/picture_files.h"
#include "board/placement.h"
#include "board/random.h"
#include "board/tile_pictures.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "play/game_panel.h"
#include "play/notes.h"
#include "play/word_line.h"

namespace {

// The layout of each random mode 1..5: first and last layout number.
constexpr int kModeRange[6][2] = {{0, 0}, {1, 120}, {1, 12}, {13, 72}, {73, 108}, {109, 120}};

void ShowAllLights(Game& g) {
  auto& m = g.frmMain;
  for (ImageArray* lights : {&m.imgFinesseGreen, &m.imgAgilityGreen, &m.imgWisdomGreen}) {
    for (int i = 0; i < lights->Count(); ++i) (*lights)[i].SetVisible(true);
  }
}

// Everything both uses of a new game start with.
void ResetPlay(Game& g) {
  auto& p = g.play;
  auto& m = g.frmMain;
  SeedRandom(g);
  p.FaceHistory.fill(0);
  m.picPeek.SetVisible(false);
  p.MixLeft = p.UndoLeft = p.PairLeft = p.PeekLeft = p.PauseLeft = p.PushLeft = 2;
  g.board.NextTileSlot = 1;
  p.TileSelected = 0;
  g.board.BoardGrid.Clear();
  p.UndoTileA.fill(0);
  p.UndoTileB.fill(0);
  p.MoveCount = 0;
  SetLabelPair(g.frmMain.lblScore, g.shell.GameType == kAgility ? "" : "Score");
  p.Score = 0;
  p.LastWordScore = 0;
  ShowAllLights(g);
  RefreshGameButtons(g);
  p.AgilityClock = kStartClock;
  ShowLedDigits(g, p.AgilityClock);
  m.imgPauseBar.SetVisible(false);
  m.lblWord.SetCaption("");
  p.WordTiles.fill(0);
  // A pair hint or a refused word left from the last game would keep the new
  // board from lighting up, or show a Wisdom note in another game type. An
  // armed Pair stays armed, like Peek and Push: it takes the next tile press.
  if (p.PairHintFace >= 1 && p.PairHintFace <= kFaces) ClearPairHint(g);
  m.lblWord.Tag.clear();
  m.lblWord.SetForeColor(ui::Rgb(192, 192, 192));
}

// The settings that index anything are used only inside their ranges.
void CheckDealSettings(Game& g) {
  auto& s = g.shell;
  if (s.RandomLayoutOpt < 0 || s.RandomLayoutOpt > 6) {
    std::cerr << "Random-layout mode " << s.RandomLayoutOpt << " is unknown; the chosen layout"
              << " is dealt\n";
    s.RandomLayoutOpt = 0;
  }
  if (s.RandomLayoutOpt == 0 && (s.CurLayout < 1 || s.CurLayout > kLayoutCount)) {
    std::cerr << "There is no layout " << s.CurLayout << "; layout 1 is dealt\n";
    s.CurLayout = 1;
    SetLabelPair(g.frmMain.lblLayoutMain, g.board.LayoutName[1]);
  }
  if (s.TileSetCycle > kTileSets) {
    std::cerr << "Tile-set cycle " << s.TileSetCycle << " is out of range; the cycle is off\n";
    s.TileSetCycle = 0;
  }
  if (s.BackgroundCycle > kBackgrounds) {
    std::cerr << "Background cycle " << s.BackgroundCycle << " is out of range; the cycle is off\n";
    s.BackgroundCycle = 0;
  }
}

void ChooseTileSetAndBackground(Game& g) {
  auto& s = g.shell;
  // The Wisdom strip holds the letter tiles: no tile set replaces them.
  if (s.GameType != kWisdom) {
    if (s.TileSetCycle > 0) {
      LoadTileSetStrip(g, picture_file::kFirstTileSet - 1 + s.TileSetCycle);
      s.TileSetCycle = AdvanceCycle(s.TileSetCycle, kTileSets);
    }
    if (s.TileSetRandom > 0) {
      LoadTileSetStrip(g, picture_file::kFirstTileSet - 1 + RandomBetween(g, 1, kTileSets));
    }
  }
  if (s.BackgroundCycle > 0) {
    LoadBoardBackground(g, s.BackgroundCycle);
    s.BackgroundCycle = AdvanceCycle(s.BackgroundCycle, kBackgrounds);
  }
  if (s.BackgroundRandom > 0) LoadBoardBackground(g, RandomBetween(g, 1, kBackgrounds));
}

void Deal(Game& g) {
  auto& s = g.shell;
  auto& m = g.frmMain;
  SetLabelPair(g.frmMain.lblScore, "0");
  m.imgbutStart.SetVisible(false);
  m.imgbutEnd.SetVisible(true);
  m.imgbutEnd.ZOrder();
  g.play.GameInProgress = 1;
  CheckDealSettings(g);
  s.CurLayout = PickDealLayout(s.RandomLayoutOpt, s.CurLayout, s.GroupChoice,
                               [&g](int lo, int hi) { return RandomBetween(g, lo, hi); });
  if (s.RandomLayoutOpt > 0) SetLabelPair(g.frmMain.lblLayoutMain, g.board.LayoutName[s.CurLayout]);
  ChooseTileSetAndBackground(g);
  InitTileFaces(g);
  ShuffleTiles(g);
  BuildLayout(g);
  if (s.GameType == kAgility) SetLabelPair(g.frmMain.lblScore, "");
  if (s.GameType == kWisdom) ShowLastWordScore(g);
}

}  // namespace

int PickDealLayout(int mode, int cur_layout, const std::array<int, 10>& group_choice,
                   const DrawBetween& draw) {
  if (mode >= 1 && mode <= 5) return draw(kModeRange[mode][0], kModeRange[mode][1]);
  if (mode != 6) return cur_layout;
  // The marked groups, from element 0; with none marked element 0 stays
  // group 0, which the draw from 0 to -1 then takes.
  std::array<int, 11> marked{};
  int j = 0;
  for (int group = 0; group < 10; ++group) {
    if (group_choice[std::size_t(group)] == 1) marked[std::size_t(j++)] = group;
  }
  const int k = std::clamp(draw(0, j - 1), 0, std::max(j - 1, 0));
  const int group = marked[std::size_t(k)];
  return draw(12 * group + 1, 12 * group + 12);
}

int AdvanceCycle(int value, int last) {
  return value + 1 > last ? 1 : value + 1;
}

void NewGame(Game& g) {
  ResetPlay(g);
  auto& p = g.play;
  if (p.ResetStartButtons == 1) {
    p.ResetStartButtons = 0;
    g.frmMain.imgbutStart.SetVisible(true);
    g.frmMain.imgbutEnd.SetVisible(false);
    if (g.shell.RandomLayoutOpt > 0) SetLabelPair(g.frmMain.lblLayoutMain, "Random");
    return;
  }
  Deal(g);
}
