#pragma once

#include <string>

// The last two characters of "0" followed by n: 7 gives "07", 37 gives "37".
inline std::string TwoDigits(int n) {
  std::string s = "0" + std::to_string(n);
  return s.substr(s.size() - 2);
}
