/*
 * Loads and saves the history lists and records each finished game. The entry goes into the
 * all-games list of the current game type and, for the unranked or top-ten kind, into that list as
 * well. The whole file is then written at once.
 */
#include "records/history.h"

#include <iostream>
#include <string_view>

#include "core/game.h"
#include "records/date_stamp.h"
#include "records/history_file.h"
#include "records/player_files.h"

namespace {
constexpr std::string_view kHistoryFileName = "tovrek10-his";
}  // namespace

void LoadHistoryFile(Game& g) {
  const Bytes bytes = LoadPlayerFile(g, kHistoryFileName, kHistoryFileBytes);
  ReportPlayerFileSize(kHistoryFileName, bytes.size(), kHistoryFileBytes);
  int damaged = 0;
  // damaged only counts fields the screens cannot show as stored; the decoded values are not
  // altered.
  g.records.History = DecodeHistoryFile(bytes, &damaged);
  if (damaged > 0) {
    std::cerr << kHistoryFileName << ": " << damaged
              << " damaged fields are kept as stored; the history screen leaves out control"
                 " bytes and shows no name for a layout outside 1..120\n";
  }
}

bool SaveHistoryFile(Game& g) {
  return SavePlayerFile(g, kHistoryFileName, EncodeHistoryFile(g.records.History));
}

void AddHistoryEntry(Game& g, int kind, const std::string& name, const std::string& rank,
                     int layout, int score) {
  if (score <= 0) return;  // a game without points leaves no trace
  const int type = g.shell.GameType;
  if (type < 1 || type > kGameTypes) {
    std::cerr << "No history for game type " << type << "\n";
    return;
  }
  // The name is lowercased and trimmed, and the rank trimmed, before storing; the date is today's.
  const HistoryEntry entry{TrimSpaces(LowerCp1252(name)), TrimSpaces(rank), layout, score,
                           DateStamp()};
  auto& lists = g.records.History[type];
  PushHistoryEntry(lists[kHistoryAllGames], entry);
  // Any other kind, kHistoryAllGames included, adds nothing more, so an entry never appears twice
  // in one list.
  if (kind == kHistoryUnranked || kind == kHistoryTopTen) PushHistoryEntry(lists[kind], entry);
  // The result of the save is not checked here.
  SaveHistoryFile(g);
}
