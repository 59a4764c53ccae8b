// The profile screen's twelve player lists: lists 1..10 put a player on the
// rank graph in their row's colour with the player's total beside them, lists
// 11 and 12 choose the players of the two statistics columns. The choices are
// kept per game type with the settings.
#pragma once

#include <string>
#include <vector>

#include "records/player_stats.h"

struct Game;

inline constexpr const char* kNoPlayerEntry = "(NO PLAYER)";

// Every name that holds a place with a score, once, in the order met (layout
// by layout, place by place); names compare exactly.
std::vector<std::string> CollectPlayerNames(const LayoutTables& tables);

void FillPlayerLists(Game& g);
void StoreProfilePlayers(Game& g);
void BackupProfilePlayers(Game& g);
// Row r's total (label and shadow) shows `total` and is shown, or is hidden.
void ShowRowTotal(Game& g, int r, int total);
void HideRowTotal(Game& g, int r);

void frmMain_cboPlayerList_DropDown(Game& g, int Index);
void frmMain_cboPlayerList_Click(Game& g, int Index);
