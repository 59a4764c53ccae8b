/*
 * Checks EncodeScoresFile and DecodeScoresFile against the fixed layout of the scores file: one
 * 22-byte record per place, at the offset ScoreRecordOffset gives, over 3 game types, 120 layouts
 * and 10 places. Decoding lowercases names, keeps non-digit dates and high bytes as stored, and
 * reads places the data does not reach as empty.
 */
#include "records/score_file.h"

#include <gtest/gtest.h>

namespace {

// at + n must lie within b.
std::string Text(const Bytes& b, std::size_t at, std::size_t n) {
  return std::string(b.begin() + at, b.begin() + at + n);
}

TEST(ScoresFile, EveryPlaceHasItsRecordAtItsOffset) {
  HighScoreTable scores = EmptyHighScores();
  scores[2][5].SetEntry(3, {"bob", 250, "05032026"});
  scores[3][120].SetEntry(10, {"abcdefghijkl", 7, "31122025"});
  const Bytes file = EncodeScoresFile(scores);
  ASSERT_EQ(file.size(), 79200u);

  const std::size_t at = ScoreRecordOffset(2, 5, 3);
  // The offset is (((type − 1) × 120 + layout − 1) × 10 + place − 1) × 22, so type 2, layout 5,
  // place 3 gives (1200 + 40 + 2) × 22.
  EXPECT_EQ(at, (1200u + 40u + 2u) * 22u);
  // The name is right-aligned in 12 bytes, then the score 250 in two bytes with the low byte first
  // (0xFA, 0x00), then the 8-character date.
  const Bytes want = {' ', ' ',  ' ',  ' ', ' ', ' ', ' ', ' ', ' ', 'b', 'o',
                      'b', 0xFA, 0x00, '0', '5', '0', '3', '2', '0', '2', '6'};
  EXPECT_EQ(Bytes(file.begin() + at, file.begin() + at + 22), want);

  const std::size_t last = ScoreRecordOffset(3, 120, 10);
  EXPECT_EQ(last + 22, file.size());
  // A 12-letter name fills its field with no padding.
  EXPECT_EQ(Text(file, last, 12), "abcdefghijkl");

  // An empty place: 12 spaces, 0, 8 spaces.
  const std::size_t empty = ScoreRecordOffset(1, 1, 1);
  EXPECT_EQ(Text(file, empty, 12), std::string(12, ' '));
  EXPECT_EQ(file[empty + 12], 0);
  EXPECT_EQ(Text(file, empty + 14, 8), std::string(8, ' '));
}

TEST(ScoresFile, RoundTripsByteForByteAndReadsNamesLowerCase) {
  HighScoreTable scores = EmptyHighScores();
  scores[1][1].SetEntry(1, {"ann", 300, "01022026"});
  scores[1][1].SetEntry(2, {"bob", -4, "01022026"});
  scores[2][64].SetEntry(1, {"zo\xEB", 12, "damaged!"});  // a date that is not digits stays
  const Bytes file = EncodeScoresFile(scores);
  EXPECT_EQ(EncodeScoresFile(DecodeScoresFile(file)), file);

  Bytes capital = file;
  // Offset + 9 is the first letter of the right-aligned "bob"; reading lowercases it, so
  // re-encoding gives back the original bytes.
  capital[ScoreRecordOffset(1, 1, 2) + 9] = 'B';
  const HighScoreTable read = DecodeScoresFile(capital);
  EXPECT_EQ(read[1][1].Name[2], "bob");
  EXPECT_EQ(read[1][1].Score[2], -4);
  EXPECT_EQ(read[2][64].Date[1], "damaged!");
  EXPECT_EQ(EncodeScoresFile(read), file);
}

TEST(ScoresFile, AShortOrDamagedFileReadsEmptyWhereItFallsShort) {
  HighScoreTable scores = EmptyHighScores();
  for (int p = 1; p <= 10; ++p) scores[1][1].SetEntry(p, {"p", 100 - p, "01022026"});
  Bytes file = EncodeScoresFile(scores);
  // 59 bytes: 44 for two places and 15 of the third, which reads empty.
  file.resize(22 * 2 + 15);  // two whole places and a piece of the third
  file[3] = 0x07;            // a control byte in the first name
  int repairs = 0;
  const HighScoreTable read = DecodeScoresFile(file, &repairs);
  // The control byte falls in the padding before the right-aligned "p"; it counts as one repair,
  // and the name still reads "p".
  EXPECT_EQ(repairs, 1);
  EXPECT_EQ(read[1][1].Name[1], "p");
  EXPECT_EQ(read[1][1].Score[2], 98);
  EXPECT_EQ(read[1][1].Score[3], 0);
  EXPECT_EQ(read[1][1].Name[3], "");
  EXPECT_EQ(read[1][1].Date[3], std::string(8, ' '));
  // Empty input yields an empty table.
  EXPECT_EQ(DecodeScoresFile({})[3][120].Date[10], std::string(8, ' '));
}

}  // namespace
