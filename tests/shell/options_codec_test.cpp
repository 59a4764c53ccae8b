/*
 * Checks the byte codec for the options file. EncodeOptionsFile lays every setting and remembered
 * choice at a fixed offset in a 492-byte buffer. DecodeOptionsFile reads the buffer back and
 * tolerates short input. RangeCheckOptions zeroes out-of-range fields in place and reports each
 * one. Sample gives every field a distinct in-range value, so a field written at the wrong offset
 * shows up, and Text reads the raw characters of the name fields.
 */
#include "shell/options_codec.h"

#include <gtest/gtest.h>

namespace {

// Copies n bytes starting at index at; the caller keeps at + n within b.
std::string Text(const Bytes& b, std::size_t at, std::size_t n) {
  return std::string(b.begin() + at, b.begin() + at + n);
}

// Every field set to a value of its own, within its range.
OptionsFile Sample() {
  OptionsFile f;
  // Twelve settings, two bytes each, fill offsets 0 to 23.
  f.settings = {3, 1, 1, -7, 300, 32767, 24, 5, 1, 36, 9, 1};
  auto& c = f.choices;
  c.MusicTrack = 15;
  c.CurLayout = 120;
  c.RandomLayoutOpt = 6;
  c.GroupChoice[3] = 1;
  c.GroupChoice[9] = 1;
  c.HistoryView = 3;
  c.GraphType = 2;
  c.LowScoreOpt = {0, 4, 2, 3};
  for (int t = 1; t <= 3; ++t) {
    for (int k = 1; k <= 12; ++k) c.ProfilePlayer[t][k] = "p" + std::to_string(t * 100 + k);
  }
  c.ProfilePlayer[1][1] = "ann";
  c.ProfilePlayer[1][2] = "";
  c.ProfilePlayer[3][12] = "abcdefghijkl";
  return f;
}

TEST(OptionsFile, EveryFieldLiesAtItsOffsetAndRoundTrips) {
  const OptionsFile f = Sample();
  const Bytes bytes = EncodeOptionsFile(f);
  ASSERT_EQ(bytes.size(), 492u);
  struct Case {
    std::size_t offset;
    int value;
  } ints[] = {{0, 3},   {6, -7},   {10, 32767}, {12, 24}, {18, 36}, {22, 1},
              {24, 15}, {26, 120}, {28, 6},     {36, 1},  {48, 1},  {34, 0},
              {50, 3},  {52, 2},   {54, 4},     {56, 2},  {58, 3}};
  // The settings sit at 0, 2, ..., 22, so -7 is at 6 and 32767 at 10. MusicTrack, CurLayout and
  // RandomLayoutOpt follow at 24, 26 and 28. GroupChoice[i] sits at 30 + 2i, so [3] is at 36, [9]
  // at 48, and the unset [2] at 34 reads 0. HistoryView, GraphType and LowScoreOpt[1..3] fill 50
  // to 59.
  for (const auto& c : ints) EXPECT_EQ(ReadInt16(bytes, c.offset), c.value) << c.offset;
  // Names take 12 bytes each from offset 60, right-aligned in spaces, in player order. [1][12] is
  // the 12th name, at 60 + 11·12 = 192; [2][1] is at 204; and [3][12], the 36th, is at 480 and
  // ends at 492. An empty name is all spaces.
  EXPECT_EQ(Text(bytes, 60, 12), "         ann");
  EXPECT_EQ(Text(bytes, 72, 12), std::string(12, ' '));
  EXPECT_EQ(Text(bytes, 192, 12), "        p112");
  EXPECT_EQ(Text(bytes, 204, 12), "        p201");
  EXPECT_EQ(Text(bytes, 480, 12), "abcdefghijkl");

  // Decoding restores an equal OptionsFile, and re-encoding that gives identical bytes.
  EXPECT_EQ(DecodeOptionsFile(bytes), f);
  EXPECT_EQ(EncodeOptionsFile(DecodeOptionsFile(bytes)), bytes);
}

TEST(OptionsFile, ALongProfileNameKeepsItsLastTwelveCharacters) {
  OptionsFile f;
  f.choices.ProfilePlayer[2][5] = "abcdefghijklmno";
  const Bytes bytes = EncodeOptionsFile(f);
  // [2][5] is the 17th name, at 60 + 12·16 = 252; the first three of its 15 characters are
  // dropped.
  EXPECT_EQ(Text(bytes, 60 + 12 * 16, 12), "defghijklmno");
  EXPECT_EQ(DecodeOptionsFile(bytes).choices.ProfilePlayer[2][5], "defghijklmno");
}

TEST(OptionsFile, AShortFileReadsZeroAndEmptyPastItsEnd) {
  Bytes bytes = EncodeOptionsFile(Sample());
  // 27 bytes hold all 24 bytes of settings, MusicTrack at 24..25 and only the low byte of
  // CurLayout. CurLayout then decodes as 0 and every name as empty.
  bytes.resize(27);  // up to half of CurLayout
  const OptionsFile f = DecodeOptionsFile(bytes);
  EXPECT_EQ(f.settings, Sample().settings);
  EXPECT_EQ(f.choices.MusicTrack, 15);
  EXPECT_EQ(f.choices.CurLayout, 0);
  EXPECT_EQ(f.choices.ProfilePlayer[1][1], "");
  EXPECT_EQ(DecodeOptionsFile({}), OptionsFile{});
}

TEST(RangeCheckOptions, ValuesOutsideTheirRangesReadAsZeroAndTheSparesAreCarried) {
  OptionsFile f = Sample();
  f.settings.GameType = 7;
  f.settings.TileSet = 70;
  f.settings.BackgroundCycle = 37;
  f.choices.CurLayout = 500;
  f.choices.MusicTrack = -1;
  f.choices.RandomLayoutOpt = 7;
  f.choices.GroupChoice[4] = 2;
  f.choices.HistoryView = 4;
  f.choices.GraphType = -2;
  f.choices.LowScoreOpt[2] = 5;
  f.settings.SpareSetting3 = -32768;
  const auto problems = RangeCheckOptions(f);
  // Ten fields are out of range, so there are ten problems, each worded like the first with the
  // field, its value and its range.
  EXPECT_EQ(problems.size(), 10u);
  EXPECT_EQ(problems[0], "GameType 7 is outside 0..3; it reads as 0");
  for (int v :
       {f.settings.GameType, f.settings.TileSet, f.settings.BackgroundCycle, f.choices.CurLayout,
        f.choices.MusicTrack, f.choices.RandomLayoutOpt, f.choices.GroupChoice[4],
        f.choices.HistoryView, f.choices.GraphType, f.choices.LowScoreOpt[2]}) {
    EXPECT_EQ(v, 0);
  }
  // Spare fields and in-range neighbours pass through unchanged, even -32768.
  EXPECT_EQ(f.settings.SpareSetting3, -32768);
  EXPECT_EQ(f.settings.SpareSetting4, 300);
  EXPECT_EQ(f.choices.LowScoreOpt[3], 3);

  OptionsFile valid = Sample();
  // A file with every field in range gives no problems and is left exactly as it was.
  EXPECT_TRUE(RangeCheckOptions(valid).empty());
  EXPECT_EQ(valid, Sample());
}

}  // namespace
