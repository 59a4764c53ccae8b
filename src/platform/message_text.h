// The text of a message box, laid out for the box. The window system's box
// does not wrap: a long line, such as a path in a deep folder, would run past
// the edge of the screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A message box line holds this many characters and still fits an 800-pixel
// screen in the box's font.
inline constexpr std::size_t kMessageColumns = 80;

// `text` with every line longer than `columns` broken at its last space that
// fits; a word longer than a line (a path) breaks after a '/' where it can,
// and never inside a UTF-8 character. Lines that fit, and the line breaks
// already there, stay as they are.
std::string WrapMessageText(std::string_view text, std::size_t columns = kMessageColumns);

}  // namespace platform
