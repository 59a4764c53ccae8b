// The game's texts are single bytes of the Windows-1252 code page (the file
// formats and the name box keep them that way); SDL speaks UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace ui {

std::string Cp1252ToUtf8(std::string_view text);
// Characters outside Windows-1252 (and broken UTF-8) are dropped.
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace ui
