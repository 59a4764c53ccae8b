/*
 * Draws the profile screen's rank graph and drives its pointer readout. Layout columns are
 * kLayoutStep pixels wide and place rows kPlaceStep tall. PlaceBox and GraphLayoutAt/GraphPlaceAt
 * convert between graph pixels and (layout, place). DrawProfileGraph takes a name's places from
 * HighScores of ProfileGameType, draws their boxes and leaves their summed rank points in
 * ProfileTotal. The mouse-move handler stores the hovered layout in ViewLayout, which a later
 * click on the graph makes the current layout.
 */
#include "records/rank_graph.h"

#include <algorithm>

#include "board/layout_catalogue.h"
#include "core/game.h"
#include "core/places.h"
#include "core/sound_effects.h"
#include "records/profile_lists.h"

namespace {

namespace ps = places::profile_screen;

// The mouse-move handler replaces only an empty note or kGameInProgress with this one, so other
// notes stay.
constexpr const char* kClickToPlay = "Click to play Layout";
constexpr const char* kGameInProgress = "Game in progress";

bool ValidType(int type) {
  return type >= 1 && type <= kGameTypes;
}

}  // namespace

// Each box is 4 pixels wide and 12 tall, ending one pixel short of the next column and row line: x
// from kLayoutStep*layout-4 to kLayoutStep*layout-1.
GraphBox PlaceBox(int layout, int place) {
  return {ps::kLayoutStep * layout - 4, ps::kPlaceStep * place - 12, ps::kLayoutStep * layout - 1,
          ps::kPlaceStep * place - 1};
}

int GraphLayoutAt(int x) {
  // Integer division picks the column; x = 0 gives layout 1, and anything past the last column
  // clamps to kLayoutCount.
  return std::clamp(x / ps::kLayoutStep + 1, 1, kLayoutCount);
}

int GraphPlaceAt(int y) {
  return std::clamp(y / ps::kPlaceStep + 1, 1, kScorePlaces);
}

std::vector<std::pair<int, int>> GraphPlaces(const LayoutTables& tables, const std::string& name,
                                             int graph_type) {
  std::vector<std::pair<int, int>> places;
  for (int layout = 1; layout <= kLayoutCount; ++layout) {
    for (int p = 1; p <= kScorePlaces; ++p) {
      // Names compare exactly.
      if (tables[size_t(layout)].Name[size_t(p)] != name) continue;
      places.emplace_back(layout, p);
      // Type 2 keeps only the lowest place number matched on each layout.
      if (graph_type == 2) break;
    }
  }
  return places;
}

int GraphPoints(const std::vector<std::pair<int, int>>& places, const RankPointTable& points) {
  int total = 0;
  for (const auto& [layout, p] : places) total += points[size_t(layout)][size_t(p)];
  return total;
}

void DrawProfileGraph(Game& g, const std::string& name, ui::Argb colour) {
  // Zeroed first, so an invalid type leaves a total of 0 and draws nothing.
  g.records.ProfileTotal = 0;
  const int type = g.records.ProfileGameType;
  if (!ValidType(type)) return;
  const auto places = GraphPlaces(g.records.HighScores[size_t(type)], name, g.shell.GraphType);
  for (const auto& [layout, p] : places) {
    const GraphBox b = PlaceBox(layout, p);
    g.frmMain.picGraph.DrawBox(b.x1, b.y1, b.x2, b.y2, colour);
  }
  g.records.ProfileTotal = GraphPoints(places, g.shell.RankPoints);
}

void HideGraphReadout(Game& g) {
  auto& m = g.frmMain;
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &m.linBotY, &m.linTopY, &m.linRightX, &m.linLeftX, &m.lblGraphScore[0],
           &m.lblGraphScore[1], &m.lblGraphLayout[0], &m.lblGraphLayout[1]}) {
    c->SetVisible(false);
  }
  m.lblProNote.SetCaption("");
}

// linBotY's visibility stands for the whole cross-hair, since the mouse-move handler shows the
// four lines together.
void HideGraphReadoutIfShown(Game& g) {
  if (g.frmMain.linBotY.Visible()) HideGraphReadout(g);
}

void frmMain_picGraph_MouseMove(Game& g, int, int, int X, int Y) {
  auto& m = g.frmMain;
  const int place = GraphPlaceAt(Y), layout = GraphLayoutAt(X);
  // The lines sit one pixel past the hovered cell; the top and left lines are one step back.
  const int bottom = ps::kPlaceStep * place + 1, right = ps::kLayoutStep * layout + 1;
  const int graph_right = ps::picGraph.width - 1, graph_bottom = ps::picGraph.height - 1;
  m.linBotY.SetEnds(1, bottom, graph_right, bottom);
  m.linTopY.SetEnds(1, bottom - ps::kPlaceStep, graph_right, bottom - ps::kPlaceStep);
  m.linRightX.SetEnds(right, 0, right, graph_bottom);
  m.linLeftX.SetEnds(right - ps::kLayoutStep, 0, right - ps::kLayoutStep, graph_bottom);
  if (!m.linBotY.Visible()) {
    for (ui::Line* line : {&m.linBotY, &m.linTopY, &m.linRightX, &m.linLeftX}) {
      line->SetVisible(true);
    }
  }
  bool listed_score = false;
  const int type = g.records.ProfileGameType;
  if (ValidType(type)) {
    const ScoreList& list = g.records.HighScores[size_t(type)][size_t(layout)];
    const std::string& name = list.Name[size_t(place)];
    const int score = list.Score[size_t(place)];
    bool listed = false;
    // A score shows only when the place's holder is the name in one of rows 1..10 and the score is
    // above 0.
    for (int k = 1; k <= 10; ++k) listed = listed || (m.cboPlayerList[k].Text() == name);
    if (listed && score > 0) {
      listed_score = true;
      SetLabelPair(m.lblGraphScore, std::to_string(score));
    }
  }
  m.lblGraphScore[0].SetVisible(listed_score);
  m.lblGraphScore[1].SetVisible(listed_score);
  // Remembered for frmMain_picGraph_Click.
  g.records.ViewLayout = layout;
  SetLabelPair(m.lblGraphLayout, g.board.LayoutName[size_t(layout)]);
  m.lblGraphLayout[0].SetVisible(true);
  m.lblGraphLayout[1].SetVisible(true);
  const std::string& note = m.lblProNote.Caption();
  if (g.play.GameInProgress == 0 && (note.empty() || note == kGameInProgress)) {
    m.lblProNote.SetCaption(kClickToPlay);
  }
}

void frmMain_picGraph_Click(Game& g) {
  auto& m = g.frmMain;
  // During a game the click only sets the note, and the screen stays open.
  if (g.play.GameInProgress == 1) {
    m.lblProNote.SetCaption(kGameInProgress);
    return;
  }
  m.picProfile.SetVisible(false);
  // RandomLayoutOpt 0 makes the next game use CurLayout.
  g.shell.RandomLayoutOpt = 0;
  // The layout under the pointer; a click without a hover keeps a sane layout.
  const int layout = g.records.ViewLayout;
  if (layout >= 1 && layout <= kLayoutCount) g.shell.CurLayout = layout;
  SetLabelPair(m.lblLayoutMain, g.board.LayoutName[size_t(g.shell.CurLayout)]);
}

void frmMain_imgGraphType_Click(Game& g, int Index) {
  if (Index == g.shell.GraphType) return;
  auto& m = g.frmMain;
  // Index 1 gives 1, and any other index gives 2.
  g.shell.GraphType = Index == 1 ? 1 : 2;
  // Cleared first, or the boxes drawn for the old graph type would remain.
  m.picGraph.ClearDrawing();
  m.imgGraphType[1].SetPicture(g.frmClips.imgOption[g.shell.GraphType == 1]);
  m.imgGraphType[2].SetPicture(g.frmClips.imgOption[g.shell.GraphType != 1]);
  for (int r = 1; r <= 10; ++r) {
    // Rows with no selection are skipped; their totals are not touched.
    if (m.cboPlayerList[r].ListIndex() < 0) continue;
    DrawProfileGraph(g, m.cboPlayerList[r].Text(), g.shell.PlayerColour[size_t(r)]);
    ShowRowTotal(g, r, g.records.ProfileTotal);
  }
  MarkBestProfileScore(g);
  ShowClosestRival(g, 11);
  ShowClosestRival(g, 12);
  PlaySoundEffect(g, "OPTION");
}

void frmMain_lblGraphType_MouseDown(Game& g, int Index, int, int, int, int) {
  frmMain_imgGraphType_Click(g, Index);
}
