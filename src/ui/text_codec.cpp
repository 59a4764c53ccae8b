/*
 * Converts between Windows-1252 bytes and UTF-8. Bytes 0x00..0x7F and 0xA0..0xFF equal their code
 * points, while 0x80..0x9F go through kHighControls in both directions. Going back, malformed
 * UTF-8 and characters without a byte are dropped.
 */
#include "ui/text_codec.h"

#include <array>
#include <cstdint>

namespace ui {
namespace {

// Code points of bytes 0x80..0x9F; the five bytes Windows leaves undefined
// keep their C1 control code points.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, which is enough for every value Cp1252ToUtf8 passes. Example: 0x20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// The byte for a code point, or -1 when Windows-1252 has none.
int ToCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  // A linear search of the 32 entries. A code point in 0x80..0x9F maps back only when the table
  // lists it.
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return int(0x80 + i);
  }
  return -1;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto b = static_cast<std::uint8_t>(ch);
    AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char32_t(b));
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<std::uint8_t>(utf8[i]);
    // The lead byte gives the length, and a continuation byte or an invalid lead gets 0.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > utf8.size()) {  // a stray or cut-off byte
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits. Example: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9,
    // which is written as byte 0xE9.
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const auto cont = static_cast<std::uint8_t>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (cont & 0x3F);
    }
    if (!ok) {
      // Skipping just the lead lets the offending byte be read again as a possible lead.
      ++i;
      continue;
    }
    i += len;
    if (int byte = ToCp1252(c); byte >= 0) out += char(byte);
  }
  return out;
}

}  // namespace ui
