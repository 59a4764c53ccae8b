// Typing into a text box: Windows-1252 bytes, MaxLength, KeyPress that may
// swallow or change a key, backspace and Enter.
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

class TextBoxTest : public UiTest {
 protected:
  TextBoxTest() {
    Put(form, box, 100, 100, 150, 24);
    box.Change = [this] { ++changes; };
    box.KeyPress = [this](int& key) {
      keys.push_back(key);
      if (key == '#') key = 0;                  // swallowed
      if (key >= 'a' && key <= 'z') key -= 32;  // upper-cased
    };
  }
  ui::TextBox box{"box"};
  int changes = 0;
  std::vector<int> keys;
};

TEST_F(TextBoxTest, TypingFollowsTheRules) {
  struct Case {
    const char* name;
    int max_length;
    std::vector<std::string> strokes;  // typed UTF-8; "\b" is backspace, "\r" is Enter
    std::string text;                  // Windows-1252
    int changes;
  } cases[] = {
      {"plain", 0, {"ab", " c"}, "AB C", 4},
      {"limit", 3, {"abcdef"}, "ABC", 3},
      {"backspace", 3, {"abcd", "\b", "z"}, "ABZ", 5},
      {"backspace on empty", 0, {"\b", "\b", "a"}, "A", 1},
      {"swallowed", 0, {"a#b"}, "AB", 2},
      {"enter", 0, {"a", "\r"}, "A", 1},
      {"code page",
       0,
       {"\xC3\xA9\xE2\x82\xAC\xE2\x9C\x93"},
       "\xE9\x80",
       2},  // e-acute, euro, a tick
  };
  for (const auto& c : cases) {
    box.SetText("");
    box.MaxLength = c.max_length;
    changes = 0;
    box.SetFocus();
    for (const std::string& stroke : c.strokes) {
      if (stroke == "\b") {
        app.InjectKey(8);
      } else if (stroke == "\r") {
        app.InjectKey(13);
      } else {
        app.InjectText(stroke);
      }
    }
    EXPECT_EQ(box.Text(), c.text) << c.name;
    EXPECT_EQ(changes, c.changes) << c.name;
  }
}

TEST_F(TextBoxTest, KeyPressSeesEnterAndBackspace) {
  box.SetFocus();
  app.InjectKey(13);
  app.InjectKey(8);
  app.InjectText("q");
  EXPECT_EQ(keys, (std::vector<int>{13, 8, 'q'}));
}

TEST_F(TextBoxTest, KeysGoOnlyToAFocusedShowingBox) {
  app.InjectText("a");  // no focus yet
  EXPECT_EQ(box.Text(), "");
  app.InjectClick(110, 110);  // a click gives it the focus
  EXPECT_TRUE(box.HasFocus());
  app.InjectText("a");
  box.SetVisible(false);
  app.InjectText("b");
  EXPECT_EQ(box.Text(), "A");
}

TEST_F(TextBoxTest, CodeMayExceedMaxLength) {
  box.MaxLength = 2;
  box.SetText("longer");
  EXPECT_EQ(box.Text(), "longer");
  EXPECT_EQ(changes, 1);
}

}  // namespace
