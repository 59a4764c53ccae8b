/*
 * Encodes and decodes the fixed-width fields of the record files. A text field is padded on the
 * left to its width when written, and read back with control bytes dropped and spaces trimmed. A
 * 16-bit Integer is stored low byte first. The readers check that the span covers the field and
 * return empty or 0 when it does not, so a short file yields blank fields instead of a read out of
 * range. LowerCp1252 maps each byte on its own, by a fixed table.
 */
#include "records/field_codec.h"

#include <algorithm>
#include <limits>

std::string LeftPaddedText(std::string_view text, std::size_t width) {
  // "abcdef" at width 4 gives "cdef"; "ab" at width 4 gives two spaces then "ab".
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

void WriteTextField(Bytes& out, std::string_view text, std::size_t width) {
  const std::string field = LeftPaddedText(text, width);
  out.insert(out.end(), field.begin(), field.end());
}

void WriteInt16(Bytes& out, int value) {
  // 40000 is stored as 32767 and -40000 as -32768.
  const int clamped = std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                      std::numeric_limits<std::int16_t>::max());
  // Two's complement bits: -1 becomes 0xFFFF and is written as FF FF.
  const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(clamped));
  out.push_back(static_cast<std::uint8_t>(bits & 0xFF));
  out.push_back(static_cast<std::uint8_t>(bits >> 8));
}

std::string ReadRawField(std::span<const std::uint8_t> file, std::size_t offset,
                         std::size_t width) {
  // The check is written as a difference so that offset plus width cannot overflow.
  if (offset > file.size() || file.size() - offset < width) return {};
  return std::string(file.begin() + offset, file.begin() + offset + width);
}

std::string ReadTextField(std::span<const std::uint8_t> file, std::size_t offset, std::size_t width,
                          int* repairs) {
  const std::string raw = ReadRawField(file, offset, width);
  const std::string clean = DropControlBytes(raw);
  // One count per field, however many bytes were dropped from it.
  if (repairs && clean.size() != raw.size()) ++*repairs;
  return TrimSpaces(clean);
}

int ReadInt16(std::span<const std::uint8_t> file, std::size_t offset) {
  if (offset > file.size() || file.size() - offset < 2) return 0;
  // The cast to int16 restores the sign: bytes FF FF read as -1.
  const auto bits = static_cast<std::uint16_t>(file[offset] | (file[offset + 1] << 8));
  return static_cast<std::int16_t>(bits);
}

std::string TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // An empty text or one of spaces only gives an empty string.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string DropControlBytes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto b = static_cast<std::uint8_t>(ch);
    const bool control =
        b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    if (!control) out += ch;
  }
  return out;
}

std::string LowerCp1252(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    const auto b = static_cast<std::uint8_t>(ch);
    std::uint8_t lower = b;
    if (b >= 'A' && b <= 'Z') {
      // Capital ASCII letters move up 0x20, so 'A' becomes 'a'.
      lower = b + 0x20;
    } else if (b >= 0xC0 && b <= 0xDE &&
               b != 0xD7) {  // accented capitals, not the multiplication sign
      lower = b + 0x20;
    } else if (b == 0x8A || b == 0x8C || b == 0x8E) {  // S, OE and Z with caron or ligature
      // These three capitals have their lower forms 0x10 higher in Windows-1252.
      lower = b + 0x10;
    } else if (b == 0x9F) {  // Y with diaeresis
      lower = 0xFF;
    }
    ch = static_cast<char>(lower);
  }
  return out;
}
