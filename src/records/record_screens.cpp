/*
 * Holds what the scores and history screens share: loading and releasing their pictures, turning
 * stored dates into day, month and year labels, and giving an Agility game its clock back when a
 * record screen closes.
 */
#include "records/record_screens.h"

#include "board/picture_files.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "play/agility_clock.h"
#include "records/date_stamp.h"
#include "records/field_codec.h"

namespace {}  // namespace

void LoadScoresPictures(Game& g) {
  g.frmMain.picScores.SetPicture(LoadScreenPicture(g, picture_file::kScoresScreen));
  g.frmClips.clpButtons.SetPicture(LoadScreenPicture(g, picture_file::kLayoutButtons));
}

void FreeScoresPictures(Game& g) {
  g.frmMain.picScores.SetPicture({});
  g.frmClips.clpButtons.SetPicture({});
}

void LoadHistoryPicture(Game& g) {
  g.frmMain.picHistory.SetPicture(LoadScreenPicture(g, picture_file::kHistoryScreen));
}

void FreeHistoryPicture(Game& g) {
  g.frmMain.picHistory.SetPicture({});
}

ShownDate ShowDate(std::string_view date, const std::array<std::string, 13>& month_names) {
  if (!IsDateStamp(date)) return {};
  // stoi drops leading zeros: "05032026" gives day "5", month 3 (month_names[3]) and year "2026".
  const int day = std::stoi(std::string(date.substr(0, 2)));
  const int month = std::stoi(std::string(date.substr(2, 2)));
  ShownDate shown{std::to_string(day), "", std::string(date.substr(4, 4))};
  if (month >= 1 && month <= 12) shown.Month = month_names[size_t(month)];
  return shown;
}

int LeadingNumber(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  int sign = 1;
  if (text[i] == '+' || text[i] == '-') {
    if (text[i] == '-') sign = -1;
    ++i;
  }
  int value = 0;
  // The cap of nine digits keeps the value below 10^9, inside an int; "  -12ab" gives -12.
  for (int digits = 0; i < text.size() && digits < 9; ++i, ++digits) {
    const char ch = text[i];
    if (ch < '0' || ch > '9') break;
    value = value * 10 + (ch - '0');
  }
  return sign * value;
}

std::optional<ShownDate> ShowHistoryDate(std::string_view date,
                                         const std::array<std::string, 13>& month_names) {
  // A date of four characters or fewer is the year in full.
  const std::string_view year = date.substr(date.size() > 4 ? date.size() - 4 : 0);
  if (LeadingNumber(year) <= 0) return std::nullopt;
  // A slice that starts past the end reads empty, so for "1" the year is "1", the day 1 and the
  // month 0, which leaves the month empty.
  const auto part = [&](std::size_t from, std::size_t count) {
    return from < date.size() ? date.substr(from, count) : std::string_view();
  };
  const int month = LeadingNumber(part(2, 2));
  ShownDate shown{std::to_string(LeadingNumber(part(0, 2))), "", DropControlBytes(year)};
  if (month >= 1 && month <= 12) shown.Month = month_names[size_t(month)];
  return shown;
}

void ResumeAgilityAfterScreen(Game& g) {
  // Only an Agility game in progress gets its timers back.
  if (g.play.GameInProgress == 1 && g.shell.GameType == kAgility) SetAgilityTimers(g, 1);
}
