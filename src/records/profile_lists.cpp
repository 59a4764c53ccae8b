/*
 * Fills the profile screen's twelve player lists: lists 1..10 are graph rows, and lists 11 and 12
 * choose the players for statistics columns A and B. Each list offers the no-player entry followed
 * by every name that holds a scored place in the current game type's tables. DropDown saves the
 * list's old name in PrevPlayerName, so that the Click which follows can redraw that player in
 * PlayerColour[0] before drawing the new one. A name may appear on only one graph row and in only
 * one statistics column at a time.
 */
#include "records/profile_lists.h"

#include <algorithm>

#include "core/game.h"
#include "records/rank_graph.h"

namespace {

bool ValidType(int type) {
  return type >= 1 && type <= kGameTypes;
}

void GraphRowClick(Game& g, int r) {
  auto& m = g.frmMain;
  auto& rec = g.records;
  const std::string name = m.cboPlayerList[r].Text();
  // A player shows on one row only: the row that showed it gives it up.
  for (int k = 1; k <= 10; ++k) {
    // Only the first other row showing the name is cleared, which is enough while each name shows
    // on one row at most.
    if (k == r || m.cboPlayerList[k].Text() != name) continue;
    m.cboPlayerList[k].SetListIndex(-1);
    HideRowTotal(g, k);
    break;
  }
  if (name == kNoPlayerEntry) {
    m.cboPlayerList[r].SetListIndex(-1);
    HideRowTotal(g, r);
  }
  // Set by DropDown just before. It is cleared here so that a later click without a drop-down
  // redraws nothing.
  if (!rec.PrevPlayerName.empty()) {
    DrawProfileGraph(g, rec.PrevPlayerName, g.shell.PlayerColour[0]);
    rec.PrevPlayerName.clear();
  }
  DrawProfileGraph(g, name, g.shell.PlayerColour[size_t(r)]);
  // The total shown is rec.ProfileTotal as it stands once DrawProfileGraph has run. A row left
  // with no selection shows no total.
  if (m.cboPlayerList[r].ListIndex() >= 0) ShowRowTotal(g, r, rec.ProfileTotal);
  MarkBestProfileScore(g);
  // The rivals come from the graph totals, so they are refreshed only after the totals above are
  // set, and not while SuppressPlayerClick is nonzero.
  if (rec.SuppressPlayerClick == 0) {
    ShowClosestRival(g, 11);
    ShowClosestRival(g, 12);
  }
}

void StatsColumnClick(Game& g, int index) {
  auto& m = g.frmMain;
  std::string name = m.cboPlayerList[index].Text();
  const int other = index == 11 ? 12 : 11;
  if (m.cboPlayerList[other].Text() == name) {
    m.cboPlayerList[other].SetListIndex(-1);
    BlankStatColumn(g, other);
  }
  // The no-player entry becomes an empty name, which makes ShowPlayerStats blank the column.
  if (name == kNoPlayerEntry) {
    m.cboPlayerList[index].SetListIndex(-1);
    name.clear();
  }
  ShowPlayerStats(g, name, index);
}

}  // namespace

std::vector<std::string> CollectPlayerNames(const LayoutTables& tables) {
  std::vector<std::string> names;
  for (int layout = 1; layout <= kLayoutCount; ++layout) {
    const ScoreList& list = tables[size_t(layout)];
    for (int p = 1; p <= kScorePlaces; ++p) {
      const std::string& name = list.Name[size_t(p)];
      // Names come in first-seen order, by layout and then by place. Empty names and places
      // scoring 0 or less are skipped, and each name appears once.
      if (list.Score[size_t(p)] <= 0 || name.empty()) continue;
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  return names;
}

void FillPlayerLists(Game& g) {
  auto& m = g.frmMain;
  // Every list is emptied first, so refilling never repeats entries. An invalid game type leaves
  // only the no-player entry in each list.
  for (int k = 1; k <= 12; ++k) m.cboPlayerList[k].ClearItems();
  std::vector<std::string> names;
  if (ValidType(g.records.ProfileGameType)) {
    names = CollectPlayerNames(g.records.HighScores[size_t(g.records.ProfileGameType)]);
  }
  for (int k = 1; k <= 12; ++k) {
    m.cboPlayerList[k].AddItem(kNoPlayerEntry);
    for (const std::string& name : names) m.cboPlayerList[k].AddItem(name);
  }
}

void StoreProfilePlayers(Game& g) {
  const int type = g.records.ProfileGameType;
  if (!ValidType(type)) return;
  // Stores all twelve list texts under the current game type; an invalid type stores nothing.
  for (int i = 1; i <= 12; ++i) {
    g.shell.ProfilePlayer[size_t(type)][size_t(i)] = g.frmMain.cboPlayerList[i].Text();
  }
}

void BackupProfilePlayers(Game& g) {
  g.records.ProfilePlayerBackup = g.shell.ProfilePlayer;
}

void ShowRowTotal(Game& g, int r, int total) {
  auto& m = g.frmMain;
  m.lblProScore[r].SetCaption(std::to_string(total));
  m.lblProScoreShadow[r].SetCaption(m.lblProScore[r].Caption());
  m.lblProScore[r].SetVisible(true);
  m.lblProScoreShadow[r].SetVisible(true);
}

void HideRowTotal(Game& g, int r) {
  g.frmMain.lblProScore[r].SetVisible(false);
  g.frmMain.lblProScoreShadow[r].SetVisible(false);
}

void frmMain_cboPlayerList_DropDown(Game& g, int Index) {
  g.records.PrevPlayerName = g.frmMain.cboPlayerList[Index].Text();
}

void frmMain_cboPlayerList_Click(Game& g, int Index) {
  // Indexes outside 1..12 are ignored.
  if (Index >= 1 && Index <= 10) {
    GraphRowClick(g, Index);
  } else if (Index == 11 || Index == 12) {
    StatsColumnClick(g, Index);
  }
}
