#include "shell/options_file.h"

#include <iostream>
#include <string_view>

#include "core/game.h"
#include "records/player_files.h"
#include "shell/options_codec.h"

namespace {
constexpr std::string_view kOptionsFileName = "tovrek10-cnf";
}  // namespace

void LoadOptionsFile(Game& g) {
  const Bytes bytes = LoadPlayerFile(g.platform, kOptionsFileName);
  ReportPlayerFileSize(kOptionsFileName, bytes.size(), kOptionsFileBytes);
  OptionsFile file = DecodeOptionsFile(bytes);
  for (const auto& problem : RangeCheckOptions(file)) {
    std::cerr << kOptionsFileName << ": " << problem << "\n";
  }
  static_cast<GameSettings&>(g.shell) = file.settings;
  static_cast<RememberedChoices&>(g.shell) = file.choices;
}

bool SaveOptionsFile(Game& g) {
  const OptionsFile file{g.shell, g.shell};
  return SavePlayerFile(g.platform, kOptionsFileName, EncodeOptionsFile(file));
}
