// The rank graph of the profile screen: a column per layout and a row per
// place, one small box for each place a chosen player holds, a cross-hair with
// the layout's name and score under the pointer, and a click that makes that
// layout the current one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "records/player_stats.h"
#include "ui/picture.h"

struct Game;

// The box of layout 1..120 and place 1..10, in the graph's pixels (inclusive corners).
struct GraphBox {
  int x1, y1, x2, y2;
};
GraphBox PlaceBox(int layout, int place);
// The layout and place under a pointer position, held to the graph.
int GraphLayoutAt(int x);
int GraphPlaceAt(int y);

// The (layout, place) pairs of the name that the graph draws: every place
// (graph type 1) or only the best one on each layout (2); and their rank points.
std::vector<std::pair<int, int>> GraphPlaces(const LayoutTables& tables, const std::string& name,
                                             int graph_type);
int GraphPoints(const std::vector<std::pair<int, int>>& places, const RankPointTable& points);

// Draws the name's boxes in `colour` (the erase colour wipes them) and leaves
// the name's total in ProfileTotal.
void DrawProfileGraph(Game& g, const std::string& name, ui::Argb colour);
void HideGraphReadout(Game& g);
// Hides the readout when the cross-hair shows (the pointer left the graph).
void HideGraphReadoutIfShown(Game& g);

void frmMain_picGraph_MouseMove(Game& g, int Button, int Shift, int X, int Y);
void frmMain_picGraph_Click(Game& g);
void frmMain_imgGraphType_Click(Game& g, int Index);
void frmMain_lblGraphType_MouseDown(Game& g, int Index, int Button, int Shift, int X, int Y);
