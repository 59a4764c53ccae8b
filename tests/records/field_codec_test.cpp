/*
 * Checks the fixed-width field codec used by the record files. Text fields are right-aligned and
 * lose their start when the text is too long. Text reads trim, drop and count control bytes, and
 * stop at the end of the data. Lower-casing uses a fixed table whatever the locale. 16-bit
 * integers are little-endian, clamped on write and read as 0 past the end, and date stamps are
 * always eight digits.
 */
#include "records/field_codec.h"

#include <gtest/gtest.h>

#include "records/date_stamp.h"

namespace {

// Views the string's bytes as the span the readers take, without copying them.
std::span<const std::uint8_t> AsBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(TextField, StandsRightAlignedAndKeepsTheEndOfALongText) {
  struct Case {
    std::string text;
    std::size_t width;
    std::string field;
  } cases[] = {
      {"bob", 12, "         bob"},
      {"abcdefghijkl", 12, "abcdefghijkl"},
      {"abcdefghijklmno", 12, "defghijklmno"},
      {"", 12, std::string(12, ' ')},
      {"3", 2, " 3"},
      {"10", 2, "10"},
  };
  for (const auto& c : cases) {
    Bytes out;
    WriteTextField(out, c.text, c.width);
    EXPECT_EQ(std::string(out.begin(), out.end()), c.field) << c.text;
  }
}

TEST(TextField, ReadsTrimmedCleanedAndNeverPastTheEnd) {
  // Twelve bytes with a control byte inside the name, a tab, trailing spaces and two NULs; the
  // length 12 is passed so the NULs are kept.
  const std::string file(
      "  bo\x01"
      "b \t  "
      "\0\0",
      12);
  int repairs = 0;
  EXPECT_EQ(ReadTextField(AsBytes(file), 0, 10, &repairs), "bob");
  // The single control byte is dropped from the text and counted as one repair.
  EXPECT_EQ(repairs, 1);
  EXPECT_EQ(ReadTextField(AsBytes(file), 8, 12), "");  // runs past the end
  EXPECT_EQ(ReadTextField(AsBytes(std::string(12, '\0')), 0, 12), "");
  EXPECT_EQ(ReadRawField(AsBytes(file), 10, 2), std::string("\0\0", 2));
  EXPECT_EQ(ReadRawField(AsBytes(file), 11, 2), "");
}

TEST(TextField, LowerCasesByTheFixedTableWhateverTheLocale) {
  // Windows-1252: E acute, multiplication sign, S caron, Y diaeresis.
  EXPECT_EQ(LowerCp1252("Bob \xC9MILE \xD7 \x8A \x9F"), "bob \xE9mile \xD7 \x9A \xFF");
}

TEST(Int16Field, LittleEndianSignedClampedAndZeroPastTheEnd) {
  Bytes out;
  WriteInt16(out, 250);
  WriteInt16(out, -2);
  // 40000 is over the int16 range, so it is stored as 32767, the bytes 0xFF 0x7F.
  WriteInt16(out, 40000);
  EXPECT_EQ(out, (Bytes{0xFA, 0x00, 0xFE, 0xFF, 0xFF, 0x7F}));
  EXPECT_EQ(ReadInt16(out, 0), 250);
  EXPECT_EQ(ReadInt16(out, 2), -2);
  // At offset 5 the second byte would lie past the end of the six-byte buffer, so the read gives
  // 0.
  EXPECT_EQ(ReadInt16(out, 5), 0);
  EXPECT_EQ(ReadInt16(out, 100), 0);
}

TEST(DateStamp, IsAlwaysEightDigits) {
  EXPECT_EQ(MakeDateStamp(5, 3, 2026), "05032026");
  EXPECT_EQ(MakeDateStamp(31, 12, 999), "31120999");
  // A five-digit year is clamped to 9999 and a three-digit one is padded with a zero, so the stamp
  // stays eight digits.
  EXPECT_EQ(MakeDateStamp(1, 1, 12026), "01019999");
  EXPECT_TRUE(IsDateStamp(DateStamp()));
  for (const char* bad : {"", "        ", "0503202", "05032026 ", "05-03-26", "0503202x"}) {
    EXPECT_FALSE(IsDateStamp(bad)) << bad;
  }
}

}  // namespace
