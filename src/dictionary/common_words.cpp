#include "dictionary/common_words.h"

#include <string>

namespace {

// One list per length, entries separated by single spaces.
constexpr std::string_view kCommon2 =
    "AM AN AS AT BE BY DO HE HI IF IS IT IN ME MY OF ON OR SO TO UP";
constexpr std::string_view kCommon3 =
    "ALL AND ANY ARE BUT CAN END FOR HAD HAS HER HIM HIS HOW I'M LED LET NEW NOT NOW ONE OUR OUT "
    "RUN SEE SHE THE TOO TRY USE WAS WHO YET YOU";
constexpr std::string_view kCommon4 =
    "ALSO BACK BEEN CALL DOES DONE DOWN EACH FIND FROM HAVE INTO IT'S KNOW LIKE LOOK MANY MORE "
    "MOVE MUCH MUST NAME NEED NEXT ONLY OVER SAME SURE THAT THEM THEN THEY THIS TIME USER WELL "
    "WHEN WILL WITH WORK YOUR";
constexpr std::string_view kCommon5 =
    "ABOUT AFTER AGAIN AHEAD ALONG BEGAN BEING CHOSE COULD DON'T MEANS OFTEN OTHER PLACE SINCE "
    "SORRY STILL TAKEN THERE THANK THEIR THESE THOSE WHERE WHICH WHILE WOULD WRITE";

}  // namespace

bool IsCommonWord(std::string_view word) {
  std::string upper(word);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  std::string_view list;
  switch (upper.size()) {
    case 1:
      return true;
    case 2:
      list = kCommon2;
      break;
    case 3:
      list = kCommon3;
      break;
    case 4:
      list = kCommon4;
      break;
    case 5:
      list = kCommon5;
      break;
    default:
      return false;
  }
  // Every entry has the word's length, so entries start every size + 1
  // characters; only a whole entry may match (a word with a space in it must
  // not match across two entries).
  for (std::size_t at = 0; at < list.size(); at += upper.size() + 1) {
    if (list.substr(at, upper.size()) == upper) return true;
  }
  return false;
}
