// The short words a Wisdom player spells most, answered without reading the
// word index: every word of one character, and fixed lists of 2 to 5 letters.
#pragma once

#include <string_view>

// Case does not matter. Words of 6 or more characters are never common.
bool IsCommonWord(std::string_view word);
