#include "records/record_screens.h"

#include "board/picture_files.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "play/agility_clock.h"
#include "records/date_stamp.h"

namespace {}  // namespace

void LoadScoresPictures(Game& g) {
  g.frmMain.picScores.SetPicture(LoadPictureFile(g, picture_file::kScoresScreen));
  g.frmClips.clpButtons.SetPicture(LoadPictureFile(g, picture_file::kLayoutButtons));
}

void FreeScoresPictures(Game& g) {
  g.frmMain.picScores.SetPicture({});
  g.frmClips.clpButtons.SetPicture({});
}

void LoadHistoryPicture(Game& g) {
  g.frmMain.picHistory.SetPicture(LoadPictureFile(g, picture_file::kHistoryScreen));
}

void FreeHistoryPicture(Game& g) {
  g.frmMain.picHistory.SetPicture({});
}

ShownDate ShowDate(std::string_view date, const std::array<std::string, 13>& month_names) {
  if (!IsDateStamp(date)) return {};
  const int day = std::stoi(std::string(date.substr(0, 2)));
  const int month = std::stoi(std::string(date.substr(2, 2)));
  ShownDate shown{std::to_string(day), "", std::string(date.substr(4, 4))};
  if (month >= 1 && month <= 12) shown.Month = month_names[size_t(month)];
  return shown;
}

void ResumeAgilityAfterScreen(Game& g) {
  if (g.play.GameInProgress == 1 && g.shell.GameType == kAgility) SetAgilityTimers(g, 1);
}
