/*
 * Computes a four-digit sound code by mapping the consonant groups of a word to digits. A repeat
 * of a digit is dropped unless a separating character came between. Only ASCII letters are
 * upper-cased, and every other byte separates.
 */
#include "dictionary/soundex.h"

namespace {

// The digit of a letter, 0 for a character that separates.
int LetterDigit(char c) {
  switch (c) {
    case 'B':
    case 'F':
    case 'P':
    case 'V':
      return 1;
    case 'C':
    case 'G':
    case 'J':
    case 'K':
    case 'Q':
    case 'S':
    case 'X':
    case 'Z':
      return 2;
    case 'D':
    case 'T':
      return 3;
    case 'L':
      return 4;
    case 'M':
    case 'N':
      return 5;
    case 'R':
      return 6;
    default:
      return 0;
  }
}

}  // namespace

int SoundexCode(std::string_view word) {
  int code = 0;
  int written = 0;
  int last = 0;
  for (char ch : word) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    int digit = LetterDigit(ch);
    if (digit == 0) {
      // After a separator the same digit counts again, so BAB writes 1 twice.
      last = 0;
    } else if (digit != last) {
      code = code * 10 + digit;
      last = digit;
      if (++written == 4) break;
    }
  }
  // The padding keeps every code at four places, so 0 means no letter was coded.
  for (; written < 4; ++written) code *= 10;
  return code;
}
