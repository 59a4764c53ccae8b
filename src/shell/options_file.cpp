#include "shell/options_file.h"

#include <iostream>
#include <string_view>

#include "core/game.h"
#include "records/player_files.h"
#include "shell/options_codec.h"

namespace {
constexpr std::string_view kOptionsFileName = "tovrek10-cnf";
// SoundFX is the Integer at offset 4: a shorter file has never stored it.
constexpr std::size_t kSoundFXEnd = 6;
}  // namespace

void LoadOptionsFile(Game& g) {
  const Bytes bytes = LoadPlayerFile(g, kOptionsFileName, kOptionsFileBytes);
  ReportPlayerFileSize(kOptionsFileName, bytes.size(), kOptionsFileBytes);
  OptionsFile file = DecodeOptionsFile(bytes);
  // A fresh install (no options file, or the empty one its first start left)
  // starts with the sound effects on; a stored value, 0 included, holds.
  if (bytes.size() < kSoundFXEnd) file.settings.SoundFX = 1;
  for (const auto& problem : RangeCheckOptions(file)) {
    std::cerr << kOptionsFileName << ": " << problem << "\n";
  }
  static_cast<GameSettings&>(g.shell) = file.settings;
  static_cast<RememberedChoices&>(g.shell) = file.choices;
}

bool SaveOptionsFile(Game& g) {
  const OptionsFile file{g.shell, g.shell};
  return SavePlayerFile(g, kOptionsFileName, EncodeOptionsFile(file));
}
