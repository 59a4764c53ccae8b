// The options file tovrek10-cnf: 492 bytes, no header. The twelve settings,
// the remembered choices as 16-bit Integers (offsets 0..59), then the 36
// profile player names as 12-byte text fields (game type outer, combo inner).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/shell_state.h"
#include "records/field_codec.h"

inline constexpr std::size_t kOptionsFileBytes = 492;
inline constexpr std::size_t kProfilePlayersOffset = 60;

struct OptionsFile {
  GameSettings settings;
  RememberedChoices choices;
  bool operator==(const OptionsFile&) const = default;
};

Bytes EncodeOptionsFile(const OptionsFile& file);
// Every field the bytes do not wholly cover reads 0 or empty; values come as
// stored, unchecked.
OptionsFile DecodeOptionsFile(std::span<const std::uint8_t> bytes);
// Sets every value outside its range to 0, so that the start-up defaults
// apply, and says which in one line each. The spare settings are carried as
// they are.
std::vector<std::string> RangeCheckOptions(OptionsFile& file);
