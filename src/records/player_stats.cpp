/*
 * Fills the profile screen's two statistics columns from the top-10 tables of
 * g.records.ProfileGameType. CountPlayerStats walks the tables, StatRows turns the counts into
 * rows 1..8, ShowLowestScoreLayout writes row 9 and ClosestRival writes row 10. Every row goes
 * through SetStatRow, which keeps each label and its shadow alike. Rivals and the best-total mark
 * are worked out from the graph captions as they stand on screen, so the row totals must already
 * be shown when these run. Clicking or hovering row 9 offers that layout for play.
 */
#include "records/player_stats.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "board/layout_catalogue.h"
#include "core/game.h"
#include "core/sound_effects.h"
#include "records/profile_lists.h"

namespace {

constexpr ui::Argb kYellow = ui::Rgb(255, 255, 0), kSilver = ui::Rgb(192, 192, 192);
constexpr const char* kNoPlayer = "(NO PLAYER)";
constexpr const char* kClickToPlay = "Click to play Layout";
constexpr const char* kGameInProgress = "Game in progress";

// First and last layout of each class.
constexpr std::array<std::array<int, 2>, 5> kClassRange{
    {{0, -1}, {1, 12}, {13, 72}, {73, 108}, {109, 120}}};

bool ValidType(int type) {
  return type >= 1 && type <= kGameTypes;
}

// The profile's tables; an out-of-range game type reads as empty tables.
const LayoutTables& ProfileTables(const Game& g) {
  // An out-of-range game type gets this shared empty table instead of indexing past HighScores.
  static const LayoutTables kEmpty{};
  const int type = g.records.ProfileGameType;
  return ValidType(type) ? g.records.HighScores[size_t(type)] : kEmpty;
}

int ParseTotal(const std::string& text) {
  // from_chars leaves v unchanged when the text has no leading number, so such a caption reads as
  // 0.
  int v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

bool IsStatsColumnA(int column) {
  return column == 11;
}

int LowScoreOption(const Game& g) {
  const int type = g.records.ProfileGameType;
  // 0 for an invalid type; LowestScoreLayout then finds nothing and SetCategoryMarks hides all
  // four marks.
  return ValidType(type) ? g.shell.LowScoreOpt[size_t(type)] : 0;
}

void SetCategoryMarks(Game& g, int chosen) {
  // Only the chosen mark shows; 0 or any value outside 1..4 hides them all.
  for (int k = 1; k <= 4; ++k) g.frmMain.imgOptLowScore[k].SetVisible(k == chosen);
}

LabelArray& StatLabels(FrmMain& m, int column) {
  return IsStatsColumnA(column) ? m.lblStatA : m.lblStatB;
}

// The lowest-score row of column 11 or 12 was clicked.
void PlayLowestScoreLayout(Game& g, int column) {
  auto& m = g.frmMain;
  // Row 9 holds the layout's name, not its number, so the number is found again by name below.
  const std::string layout_name = StatLabels(m, column)[9].Caption();
  if (layout_name.empty()) return;
  if (g.play.GameInProgress == 1) {
    m.lblProNote.SetCaption(kGameInProgress);
    return;
  }
  m.picProfile.SetVisible(false);
  // Falls back to layout 1 when no layout bears that name.
  g.shell.CurLayout = 1;
  for (int layout = 1; layout <= kLayoutCount; ++layout) {
    if (g.board.LayoutName[size_t(layout)] == layout_name) {
      g.shell.CurLayout = layout;
      break;
    }
  }
  g.shell.RandomLayoutOpt = 0;
  SetLabelPair(m.lblLayoutMain, g.board.LayoutName[size_t(g.shell.CurLayout)]);
}

void HoverLowestScoreRow(Game& g, int column) {
  auto& m = g.frmMain;
  if (StatLabels(m, column)[9].Caption().empty() || g.play.GameInProgress != 0) return;
  const std::string& note = m.lblProNote.Caption();
  // Only an empty note or the in-progress note is replaced, so any other note stays.
  if (note.empty() || note == kGameInProgress) m.lblProNote.SetCaption(kClickToPlay);
}

}  // namespace

PlayerStats CountPlayerStats(const LayoutTables& tables, const RankPointTable& points,
                             const std::string& name) {
  PlayerStats s;
  for (int layout = 1; layout <= kLayoutCount; ++layout) {
    const ScoreList& list = tables[size_t(layout)];
    // PlacesHeld counts every place bearing the name, even one with score 0. The average place
    // only counts places with a score above 0.
    for (int p = 1; p <= kScorePlaces; ++p) {
      if (list.Name[size_t(p)] != name) continue;
      s.ClassPoints[size_t(LayoutClass(layout))] += points[size_t(layout)][size_t(p)];
      ++s.PlacesHeld;
      if (p == 1) ++s.FirstPlaces;
      if (list.Score[size_t(p)] > 0) {
        s.PlaceSum += p;
        ++s.PlacesCounted;
      }
    }
  }
  return s;
}

std::string RatioTwoDecimals(int numerator, int denominator) {
  if (denominator == 0) return "0.00";
  // Exact in 64 bits for any two ints: hundredths = floor((200|n| + d) / 2d),
  // so an exact half goes up in size.
  long long n = numerator, d = denominator;
  // Moves the sign onto n so that d is positive. The 64-bit copies make negating INT_MIN exact.
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const bool negative = n < 0;
  const long long hundredths = (200 * (negative ? -n : n) + d) / (2 * d);
  char text[48];
  // A result that rounds to zero gets no minus sign, so -1 / 1000 shows as "0.00" rather than
  // "-0.00".
  std::snprintf(text, sizeof text, "%s%lld.%02lld", negative && hundredths > 0 ? "-" : "",
                hundredths / 100, hundredths % 100);
  return text;
}

std::array<std::string, 9> StatRows(const PlayerStats& s) {
  // Row 1 is the average place and row 4 the share of all layouts where the name holds a place.
  // Rows 5..8 are the rank points of classes 1..4.
  return {"",
          RatioTwoDecimals(s.PlaceSum, s.PlacesCounted),
          std::to_string(s.PlacesHeld),
          std::to_string(s.FirstPlaces),
          RatioTwoDecimals(s.PlacesHeld, kLayoutCount),
          std::to_string(s.ClassPoints[1]),
          std::to_string(s.ClassPoints[2]),
          std::to_string(s.ClassPoints[3]),
          std::to_string(s.ClassPoints[4])};
}

int LowestScoreLayout(const LayoutTables& tables, const std::string& name, int layout_class) {
  if (layout_class < 1 || layout_class > 4) return 0;
  // Only scores above 0 and below 32000 count. Because the comparison is strict, an equal lower
  // score on a later layout keeps the earlier layout.
  int lowest = 32000, found = 0;
  const auto [first, last] = kClassRange[size_t(layout_class)];
  for (int layout = first; layout <= last; ++layout) {
    const ScoreList& list = tables[size_t(layout)];
    for (int p = 1; p <= kScorePlaces; ++p) {
      const int score = list.Score[size_t(p)];
      if (list.Name[size_t(p)] == name && score > 0 && score < lowest) {
        lowest = score;
        found = layout;
      }
    }
  }
  return found;
}

int ClosestRivalRow(const GraphRows& rows, const std::string& name) {
  int own_row = 0, own_total = 0;
  for (int k = 1; k <= 10; ++k) {
    if (rows.Name[size_t(k)] == name) {
      own_row = k;
      // A hidden own total counts as 0. When the name is on no row, own_row stays 0, own_total
      // stays 0, and the rival is the shown row nearest 0.
      own_total = rows.Shown[size_t(k)] ? rows.Total[size_t(k)] : 0;
      break;
    }
  }
  long best = 100000000;
  int rival = 0;
  for (int k = 1; k <= 10; ++k) {
    if (!rows.Shown[size_t(k)] || k == own_row) continue;
    const long d = std::labs(long(rows.Total[size_t(k)]) - own_total);
    // Example: own total 500 and shown totals 480 and 530 give distances 20 and 30, so the 480 row
    // wins. The strict comparison keeps the lower row on a tie.
    if (d < best) {
      best = d;
      rival = k;
    }
  }
  return rival;
}

GraphRows ReadGraphRows(const Game& g) {
  const auto& m = g.frmMain;
  GraphRows rows;
  for (int k = 1; k <= 10; ++k) {
    rows.Name[size_t(k)] = m.cboPlayerList[k].Text();
    rows.Shown[size_t(k)] = m.lblProScore[k].Visible();
    rows.Total[size_t(k)] = ParseTotal(m.lblProScore[k].Caption());
  }
  return rows;
}

std::string ClosestRival(const Game& g, const std::string& name) {
  const GraphRows rows = ReadGraphRows(g);
  const int k = ClosestRivalRow(rows, name);
  return k > 0 ? rows.Name[size_t(k)] : "";
}

void SetStatRow(Game& g, int column, int row, const std::string& text) {
  auto& m = g.frmMain;
  LabelArray& label = IsStatsColumnA(column) ? m.lblStatA : m.lblStatB;
  LabelArray& shadow = IsStatsColumnA(column) ? m.lblStatAShadow : m.lblStatBShadow;
  label[row].SetCaption(text);
  shadow[row].SetCaption(label[row].Caption());
}

void BlankStatColumn(Game& g, int column) {
  for (int r = 1; r <= 10; ++r) SetStatRow(g, column, r, "");
}

void ShowPlayerStats(Game& g, const std::string& name, int column) {
  const PlayerStats stats = CountPlayerStats(ProfileTables(g), g.shell.RankPoints, name);
  const bool nobody = name.empty() || name == kNoPlayer;
  // The rival is looked up before the nobody check; for nobody it stays empty and the column is
  // blanked instead.
  const std::string rival = nobody ? "" : ClosestRival(g, name);
  if (nobody) {
    BlankStatColumn(g, column);
    return;
  }
  const auto rows = StatRows(stats);
  // Rows 1..8 come from StatRows, row 9 from ShowLowestScoreLayout, and row 10 is the rival.
  for (int r = 1; r <= 8; ++r) SetStatRow(g, column, r, rows[size_t(r)]);
  ShowLowestScoreLayout(g, name, IsStatsColumnA(column) ? 1 : 2);
  SetStatRow(g, column, 10, rival);
}

void ShowLowestScoreLayout(Game& g, const std::string& name, int side) {
  const int c = LowScoreOption(g);
  const int found = LowestScoreLayout(ProfileTables(g), name, c);
  const std::string result = found > 0 ? g.board.LayoutName[size_t(found)] : "";
  SetCategoryMarks(g, c);
  const int column = side == 1 ? 11 : 12;
  const bool selected = g.frmMain.cboPlayerList[column].ListIndex() >= 0;
  // Row 9 stays blank while the column's list has no selection, even when a layout was found.
  SetStatRow(g, column, 9, selected ? result : "");
}

void ShowClosestRival(Game& g, int column) {
  const int list = IsStatsColumnA(column) ? 11 : 12;
  const std::string name = g.frmMain.cboPlayerList[list].Text();
  // With no name in the list, row 10 is left as it was.
  if (name.empty()) return;
  SetStatRow(g, column, 10, ClosestRival(g, name));
}

void MarkBestProfileScore(Game& g) {
  auto& m = g.frmMain;
  const GraphRows rows = ReadGraphRows(g);
  bool any = false;
  int best = 0;
  for (int r = 1; r <= 10; ++r) {
    if (!rows.Shown[size_t(r)]) continue;
    // The first shown row seeds best, so totals that are all negative still get a best value.
    if (!any || rows.Total[size_t(r)] > best) best = rows.Total[size_t(r)];
    any = true;
  }
  for (int r = 1; r <= 10; ++r) {
    // Every shown row equal to the best turns yellow, so ties share the mark. With no row shown,
    // all rows stay silver.
    const bool top = rows.Shown[size_t(r)] && rows.Total[size_t(r)] == best;
    m.lblProScore[r].SetForeColor(top ? kYellow : kSilver);
  }
}

void frmMain_lblOptLowScore_Click(Game& g, int Index) {
  const int type = g.records.ProfileGameType;
  // The choice is remembered per game type. The marks and row 9 of both columns are refreshed at
  // once.
  if (ValidType(type)) g.shell.LowScoreOpt[size_t(type)] = Index;
  SetCategoryMarks(g, Index);
  const std::string a = g.frmMain.cboPlayerList[11].Text();
  const std::string b = g.frmMain.cboPlayerList[12].Text();
  if (!a.empty()) ShowLowestScoreLayout(g, a, 1);
  if (!b.empty()) ShowLowestScoreLayout(g, b, 2);
  PlaySoundEffect(g, "OPTION");
}

void frmMain_lblStatA_Click(Game& g, int Index) {
  if (Index == 9) PlayLowestScoreLayout(g, 11);
}

void frmMain_lblStatB_Click(Game& g, int Index) {
  if (Index == 9) PlayLowestScoreLayout(g, 12);
}

void frmMain_lblStatA_MouseMove(Game& g, int Index, int, int, int, int) {
  if (Index == 9) HoverLowestScoreRow(g, 11);
}

void frmMain_lblStatB_MouseMove(Game& g, int Index, int, int, int, int) {
  if (Index == 9) HoverLowestScoreRow(g, 12);
}
