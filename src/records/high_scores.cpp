/*
 * Loads and saves the high-score tables through the player-file helpers, and enters a new score in
 * two steps. FindHighScoreRank stores the place the score earns in NewHighRank. InsertHighScore
 * then adds the entry at that place and records the row in NewHighRow. Each step looks up the
 * table again from GameType and CurLayout.
 */
#include "records/high_scores.h"

#include <iostream>
#include <string_view>

#include "core/game.h"
#include "records/date_stamp.h"
#include "records/player_files.h"
#include "records/score_file.h"

namespace {

constexpr std::string_view kScoresFileName = "tovrek10-sco";

// The table of the game just played; null when the game type or layout is
// not one the tables hold.
ScoreList* CurrentScoreList(Game& g) {
  const int type = g.shell.GameType, layout = g.shell.CurLayout;
  if (type < 1 || type > kGameTypes || layout < 1 || layout > kLayoutCount) {
    std::cerr << "No high-score table for game type " << type << ", layout " << layout << "\n";
    return nullptr;
  }
  return &g.records.HighScores[type][layout];
}

}  // namespace

void LoadScoresFile(Game& g) {
  const Bytes bytes = LoadPlayerFile(g, kScoresFileName, kScoresFileBytes);
  ReportPlayerFileSize(kScoresFileName, bytes.size(), kScoresFileBytes);
  int repairs = 0;
  // The decoded table replaces the whole table in memory. repairs counts the names that had
  // control bytes dropped.
  g.records.HighScores = DecodeScoresFile(bytes, &repairs);
  if (repairs > 0) {
    std::cerr << kScoresFileName << ": " << repairs
              << " names held control bytes; they were dropped\n";
  }
}

bool SaveScoresFile(Game& g) {
  return SavePlayerFile(g, kScoresFileName, EncodeScoresFile(g.records.HighScores));
}

void FindHighScoreRank(Game& g, int score) {
  const ScoreList* list = CurrentScoreList(g);
  // A game type or layout without a table gives rank 0, so InsertHighScore later enters nothing.
  g.records.NewHighRank = list ? FindScorePlace(*list, score) : 0;
}

void InsertHighScore(Game& g, const std::string& name) {
  g.records.NewHighRow = 0;
  if (g.records.NewHighRank > 0) {
    if (ScoreList* list = CurrentScoreList(g)) {
      // The name is lowercased and then trimmed. The score comes from g.play.Score, not from the
      // score passed to FindHighScoreRank.
      const ScoreEntry entry{TrimSpaces(LowerCp1252(name)), g.play.Score, DateStamp()};
      g.records.NewHighRow = InsertScoreEntry(*list, entry);
    }
  }
  // Clearing the rank makes a second call enter nothing.
  g.records.NewHighRank = 0;
}
