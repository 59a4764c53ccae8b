/*
 * Encodes, decodes and range-checks the options file, with all three passes driven by
 * VisitIntegers so that they walk the same Integers in the same order. Encoding writes each
 * Integer as 16 bits and then the names as 12-byte text fields. Decoding reads the Integers from
 * offset 0 in steps of 2, and reads each name at an offset reckoned from kProfilePlayersOffset.
 */
#include "shell/options_codec.h"

#include <string_view>

namespace {

constexpr std::size_t kNameBytes = 12;
// Marks the spare settings, which the range check passes over.
constexpr int kUnchecked = -1;

// Calls visit(value, name, index, highest) for every Integer of the file, in
// file order; index is -1 for a single value, highest kUnchecked for the spares.
template <class File, class Visit>
void VisitIntegers(File& file, Visit visit) {
  auto& s = file.settings;
  auto& c = file.choices;
  visit(s.GameType, "GameType", -1, 3);
  visit(s.MusicOn, "MusicOn", -1, 1);
  visit(s.SoundFX, "SoundFX", -1, 1);
  visit(s.SpareSetting3, "SpareSetting3", -1, kUnchecked);
  visit(s.SpareSetting4, "SpareSetting4", -1, kUnchecked);
  visit(s.SpareSetting5, "SpareSetting5", -1, kUnchecked);
  visit(s.TileSet, "TileSet", -1, 24);
  visit(s.TileSetCycle, "TileSetCycle", -1, 24);
  visit(s.TileSetRandom, "TileSetRandom", -1, 1);
  visit(s.Background, "Background", -1, 36);
  visit(s.BackgroundCycle, "BackgroundCycle", -1, 36);
  visit(s.BackgroundRandom, "BackgroundRandom", -1, 1);
  visit(c.MusicTrack, "MusicTrack", -1, 15);
  visit(c.CurLayout, "CurLayout", -1, 120);
  visit(c.RandomLayoutOpt, "RandomLayoutOpt", -1, 6);
  // Arrays are visited one element at a time, so a problem line names the element, as in
  // GroupChoice(4).
  for (int g = 0; g <= 9; ++g) visit(c.GroupChoice[g], "GroupChoice", g, 1);
  visit(c.HistoryView, "HistoryView", -1, 3);
  visit(c.GraphType, "GraphType", -1, 2);
  for (int t = 1; t <= 3; ++t) visit(c.LowScoreOpt[t], "LowScoreOpt", t, 4);
}

std::size_t ProfilePlayerOffset(int type, int combo) {
  // Names go type by type with twelve combos each; type 2, combo 1 sits at 60 + 12*(12*1 + 0) =
  // 204.
  return kProfilePlayersOffset + kNameBytes * static_cast<std::size_t>(12 * (type - 1) + combo - 1);
}

}  // namespace

Bytes EncodeOptionsFile(const OptionsFile& file) {
  Bytes out;
  out.reserve(kOptionsFileBytes);
  // There are 30 Integers of 2 bytes, so they end at byte 60, where kProfilePlayersOffset puts the
  // first name; 36 names of 12 bytes bring the total to 492.
  VisitIntegers(file, [&](int value, std::string_view, int, int) { WriteInt16(out, value); });
  for (int t = 1; t <= 3; ++t) {
    for (int c = 1; c <= 12; ++c) WriteTextField(out, file.choices.ProfilePlayer[t][c], kNameBytes);
  }
  return out;
}

OptionsFile DecodeOptionsFile(std::span<const std::uint8_t> bytes) {
  OptionsFile file;
  std::size_t at = 0;
  VisitIntegers(file, [&](int& value, std::string_view, int, int) {
    // Offsets come from the visiting order alone, so reordering VisitIntegers changes the file
    // layout.
    value = ReadInt16(bytes, at);
    at += 2;
  });
  for (int t = 1; t <= 3; ++t) {
    for (int c = 1; c <= 12; ++c) {
      file.choices.ProfilePlayer[t][c] =
          ReadTextField(bytes, ProfilePlayerOffset(t, c), kNameBytes);
    }
  }
  return file;
}

std::vector<std::string> RangeCheckOptions(OptionsFile& file) {
  std::vector<std::string> problems;
  VisitIntegers(file, [&](int& value, std::string_view name, int index, int highest) {
    // TileSet 25 against a highest of 24 becomes 0 and yields the line "TileSet 25 is outside
    // 0..24; it reads as 0"; a negative value is caught the same way.
    if (highest == kUnchecked || (value >= 0 && value <= highest)) return;
    std::string what(name);
    if (index >= 0) what += "(" + std::to_string(index) + ")";
    problems.push_back(what + " " + std::to_string(value) + " is outside 0.." +
                       std::to_string(highest) + "; it reads as 0");
    value = 0;
  });
  return problems;
}
