// What the scores and history screens share: their pictures, loaded from the
// data folder when a screen opens and released when it closes, the way a
// stored date reads in their rows, and the Agility clock's return.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct Game;

void LoadScoresPictures(Game& g);  // picScores and the layout-button strip
void FreeScoresPictures(Game& g);
void LoadHistoryPicture(Game& g);  // picHistory
void FreeHistoryPicture(Game& g);

// A stored DDMMYYYY date as its three labels: "5", "Mar", "2026". A date that
// is not eight digits shows empty labels; a month outside 1..12 shows an empty
// month (element 0 of `month_names` is the empty name).
struct ShownDate {
  std::string Day, Month, Year;
};
ShownDate ShowDate(std::string_view date, const std::array<std::string, 13>& month_names);

// The number a text starts with: spaces skipped, an optional sign, then the
// digits up to the first other character (at most nine); 0 when none comes.
int LeadingNumber(std::string_view text);
// A history row's date, of any length: the row shows when the number formed
// by the last 4 characters is above 0. The year is those 4 characters, the
// month the name of the number formed by characters 3..4 (empty outside
// 1..12), the day the number formed by the first 2 characters. Control bytes
// never reach the labels. Nothing for a row that does not show.
std::optional<ShownDate> ShowHistoryDate(std::string_view date,
                                         const std::array<std::string, 13>& month_names);

// A record screen closed: an Agility game in progress gets its clock back.
void ResumeAgilityAfterScreen(Game& g);
