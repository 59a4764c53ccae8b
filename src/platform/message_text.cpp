/*
 * Wraps message text one line at a time, keeping the line breaks already in it. A long line breaks
 * at its last space within the width, else just after a '/', else at the width itself. The cut
 * steps back so it never splits a UTF-8 character.
 */
#include "platform/message_text.h"

namespace platform {
namespace {

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void WrapLine(std::string_view line, std::size_t columns, std::string& out) {
  while (line.size() > columns) {
    std::size_t cut = line.rfind(' ', columns);
    std::size_t next = cut + 1;  // the space itself is dropped at the break
    // A space at position 0 counts as none, since cutting there would print an empty line. For
    // columns 5, "ab/cdefg" has no space, so the '/' at 2 cuts at 3, giving "ab/" and "cdefg".
    if (cut == std::string_view::npos || cut == 0) {
      cut = line.rfind('/', columns - 1);
      cut = cut == std::string_view::npos || cut == 0 ? columns : cut + 1;
      while (cut > 1 && IsContinuationByte(line[cut])) --cut;
      next = cut;
    }
    out.append(line.substr(0, cut));
    out += '\n';
    line.remove_prefix(next);
  }
  out.append(line);
}

}  // namespace

std::string WrapMessageText(std::string_view text, std::size_t columns) {
  std::string out;
  // A width of 0 returns the text unwrapped.
  if (columns == 0) return std::string(text);
  for (;;) {
    const std::size_t end = text.find('\n');
    WrapLine(text.substr(0, end), columns, out);
    if (end == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(end + 1);
  }
}

}  // namespace platform
