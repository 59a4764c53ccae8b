// The profile screen's two statistics columns: each player's places in the
// top-10 tables of one game type, summed up in ten figures, the closest rival
// among the graph's players, and the yellow mark on the best graph total.
#pragma once

#include <array>
#include <string>

#include "core/score_table.h"

struct Game;

using LayoutTables = std::array<ScoreList, kLayoutCount + 1>;
using RankPointTable = std::array<std::array<int, kScorePlaces + 1>, kLayoutCount + 1>;

// What one player holds in one game type's tables.
struct PlayerStats {
  int PlaceSum = 0, PlacesCounted = 0;  // places with a score, for the average
  int PlacesHeld = 0, FirstPlaces = 0;
  std::array<int, 5> ClassPoints{};  // rank points by layout class 1..4
};
PlayerStats CountPlayerStats(const LayoutTables& tables, const RankPointTable& points,
                             const std::string& name);
// numerator / denominator with two decimals, an exact half of the last place
// rounded away from zero ("0.08" for 9 / 120); "0.00" when denominator is 0.
std::string RatioTwoDecimals(int numerator, int denominator);
// Rows 1..8 of a column as shown (element 0 unused): "0.00" figures and plain numbers.
std::array<std::string, 9> StatRows(const PlayerStats& s);
// The first layout of `layout_class` (1..4) holding the name's lowest score; 0 for none.
int LowestScoreLayout(const LayoutTables& tables, const std::string& name, int layout_class);

// The graph rows as the screen shows them, rows 1..10 (element 0 unused).
struct GraphRows {
  std::array<std::string, 11> Name;  // each list's choice, empty for none
  std::array<bool, 11> Shown{};      // the row's total is shown
  std::array<int, 11> Total{};
};
// The row 1..10 of the player whose total lies closest to the name's own (0
// when the name is not on the graph); ties go to the lower row, and a player
// is never its own rival. 0 for none.
int ClosestRivalRow(const GraphRows& rows, const std::string& name);

// Game-facing: column 11 is A, any other value B (12 in practice).
GraphRows ReadGraphRows(const Game& g);
std::string ClosestRival(const Game& g, const std::string& name);
void ShowPlayerStats(Game& g, const std::string& name, int column);
// side 1 is column A, any other value B.
void ShowLowestScoreLayout(Game& g, const std::string& name, int side);
void ShowClosestRival(Game& g, int column);
void MarkBestProfileScore(Game& g);
// Writes row `row` (1..10) of a column, label then shadow.
void SetStatRow(Game& g, int column, int row, const std::string& text);
void BlankStatColumn(Game& g, int column);

void frmMain_lblOptLowScore_Click(Game& g, int Index);
void frmMain_lblStatA_Click(Game& g, int Index);
void frmMain_lblStatB_Click(Game& g, int Index);
void frmMain_lblStatA_MouseMove(Game& g, int Index, int Button, int Shift, int X, int Y);
void frmMain_lblStatB_MouseMove(Game& g, int Index, int Button, int Shift, int X, int Y);
