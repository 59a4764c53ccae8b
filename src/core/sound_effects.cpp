#include "core/sound_effects.h"

#include <iostream>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/two_digits.h"
#include "platform/files.h"

namespace {

// The effect words; word k (from 0) plays the file kqdata<k+1>.DAT.
constexpr std::string_view kEffectWords[] = {"MIX",  "PAIR", "PAUSE", "PEEK", "OPTION",
                                             "PUSH", "RANK", "TIC",   "UNDO", "UNPAUSE"};

// The file of an effect word, compared in upper case; nullopt for any other word.
std::optional<std::string> EffectFile(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  for (std::size_t k = 0; k < std::size(kEffectWords); ++k) {
    if (upper == kEffectWords[k]) {
      return "kqdata" + TwoDigits(int(k) + 1) + ".DAT";
    }
  }
  return std::nullopt;
}

}  // namespace

void PlaySoundEffect(Game& g, std::string_view name) {
  if (g.shell.SoundFX != 1) return;
  const auto file = EffectFile(name);
  if (!file) {
    std::cerr << "There is no sound effect \"" << name << "\"\n";
    return;
  }
  const auto path = platform::ResolveGamePath(g.platform.ProgramFolder(), *file);
  if (!path) {
    std::cerr << "Missing sound effect " << *file << " in " << g.platform.ProgramFolder().string()
              << "\n";
    return;
  }
  g.platform.PlaySoundFile(*path);
}
