// State owned by the player records: the high-score and history tables and
// the game type each record screen shows.
#pragma once

struct RecordsState {
  int ScoresGameType = 0;
  int ProfileGameType = 0;
  int HistoryGameType = 0;
};
