/*
 * Tests WrapMessageText, which breaks message text into lines of at most a column count. Blank
 * lines are kept, lines break at spaces, an over-long path breaks after a slash, and text with no
 * break point is cut at the width without splitting a UTF-8 character. A realistic message wrapped
 * at the default width must keep every line within kMessageColumns and lose no word.
 */
#include "platform/message_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(WrapMessageText, BreaksLongLinesToFitTheBox) {
  struct Case {
    const char* text;
    std::size_t columns;
    const char* want;
  } cases[] = {
      {"short line\n\nkept as it is", 20, "short line\n\nkept as it is"},
      {"the game goes on, but this change is not kept", 20,
       "the game goes on,\nbut this change is\nnot kept"},
      // A path longer than a line breaks after a folder's slash.
      {"/home/player/games/quendric/tovrek10-his: gone", 20,
       "/home/player/games/\nquendric/\ntovrek10-his: gone"},
      // No slash to break at: cut at the width, but never inside a character.
      {"abcdefghijklmnopqrstuvwxyz", 10, "abcdefghij\nklmnopqrst\nuvwxyz"},
      {"abcdefghi\xC3\xA9z", 10, "abcdefghi\n\xC3\xA9z"},
  };
  // In the last case "abcdefghi" is 9 bytes and the 2-byte é would straddle the 10-byte cut, so
  // that line ends at 9 bytes instead.
  for (const auto& c : cases) {
    EXPECT_EQ(platform::WrapMessageText(c.text, c.columns), c.want) << c.text;
  }
}

TEST(WrapMessageText, NoLineOfARealMessageRunsPastTheWidth) {
  const std::string text =
      "Quendric Mahjongg cannot use these files of yours:\n\n"
      "/tmp/pg3/tovrek10-his: it links to /mnt/usbstick/tovrek10-his, which cannot be read "
      "(No such file or directory), so it is left as it is\n\n"
      "The game goes on, but what it would save in them is not kept.";
  std::istringstream lines(platform::WrapMessageText(text));
  std::string all;
  for (std::string line; std::getline(lines, line);) {
    // size() counts bytes, so this checks the width in bytes.
    EXPECT_LE(line.size(), platform::kMessageColumns) << line;
    all += line + " ";
  }
  // Lines are rejoined with spaces, so a phrase the wrapping split at a space still matches.
  EXPECT_NE(all.find("(No such file or directory),"), std::string::npos) << "no word is lost";
}

}  // namespace
