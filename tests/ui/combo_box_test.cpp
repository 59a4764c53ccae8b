// The drop-down list: sorted entries, selection and its Click, and the open
// list taking the next press.
#include <string>
#include <vector>

#include "ui/fonts.h"
#include "ui_fixture.h"

namespace {

// The combo box sits over an image that fills the form, so a press that misses both the box and
// its open list, or that the list lets through, shows up in the log as "under click".
class ComboBox : public UiTest {
 protected:
  ComboBox() {
    Put(form, under, 0, 0, 800, 600);
    Put(form, combo, 100, 100, 150, 24);
    combo.Click = [this] { log.push_back("click " + combo.Text()); };
    combo.DropDown = [this] { log.push_back("dropdown"); };
    under.Click = [this] { log.push_back("under click"); };
  }
  // The middle of entry `row` of the open list, below the box.
  int RowY(int row) {
    // Each list entry is the font's line height plus 2 pixels tall, and the list starts 1 pixel
    // below the box, so with a line height of 14 the middle of row 1 lies 1 + 16 + 8 = 25 pixels
    // below the box's bottom edge.
    const int item_h = app.Fonts().LineHeight(combo.BoxFont) + 2;
    return combo.ScreenTop() + combo.Height() + 1 + row * item_h + item_h / 2;
  }
  std::vector<std::string> Items() {
    std::vector<std::string> v;
    for (int i = 0; i < combo.ListCount(); ++i) v.push_back(combo.List(i));
    return v;
  }

  ui::Image under{"under"};
  ui::ComboBox combo{"combo"};
  std::vector<std::string> log;
};

// Entries are ordered without regard to case, and "bob" and "Bob" compare equal, so they keep the
// order in which they were added.
TEST_F(ComboBox, KeepsItselfSortedWithoutCase) {
  for (const char* name : {"bob", "Carl", "alice", "Bob", "al"}) combo.AddItem(name);
  EXPECT_EQ(Items(), (std::vector<std::string>{"al", "alice", "bob", "Bob", "Carl"}));
  // Index 2 is "bob"; adding "aaron" at the front moves that entry to index 3, and the selection
  // follows it.
  combo.SetListIndex(2);
  combo.AddItem("aaron");  // the selection stays on its entry
  EXPECT_EQ(combo.ListIndex(), 3);
  EXPECT_EQ(combo.Text(), "bob");
  combo.RemoveItem(0);
  EXPECT_EQ(combo.ListIndex(), 2);
  // Removing the selected entry clears the selection to -1, and an index past the end reads as the
  // empty string.
  combo.RemoveItem(2);
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.List(99), "");
}

// Selecting the same index a second time raises Click again, while -1 and ClearItems reset the
// selection without raising Click.
TEST_F(ComboBox, CodeSelectingRaisesClickClearingDoesNot) {
  for (const char* name : {"ann", "bea"}) combo.AddItem(name);
  combo.SetListIndex(1);
  combo.SetListIndex(1);
  combo.SetListIndex(-1);
  combo.SetListIndex(5);  // no such entry: refused
  combo.SetListIndex(0);
  combo.ClearItems();
  EXPECT_EQ(log, (std::vector<std::string>{"click bea", "click bea", "click ann"}));
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
}

TEST_F(ComboBox, PlayerPicksAnEntryFromTheOpenList) {
  // The list is filled on the first open only; the entries are sorted as they are added, so row 1
  // is "kim" (amy, kim, zed).
  combo.DropDown = [this] {
    log.push_back("dropdown");
    if (combo.ListCount() == 0) {
      for (const char* name : {"zed", "amy", "kim"}) combo.AddItem(name);
    }
  };
  app.InjectClick(120, 110);
  EXPECT_TRUE(combo.DroppedDown());
  app.InjectMouseMove(120, RowY(1));
  app.InjectClick(120, RowY(1));
  EXPECT_FALSE(combo.DroppedDown());
  EXPECT_EQ(log, (std::vector<std::string>{"dropdown", "click kim"}));
}

// While the list is open, the next press only closes it, whether it lands elsewhere or on the box;
// the press at 600,500 reaches `under` only once the list is shut.
TEST_F(ComboBox, OpenListTakesTheNextPress) {
  for (const char* name : {"ann", "bea", "cyd"}) combo.AddItem(name);
  app.InjectClick(120, 110);
  app.InjectClick(600, 500);  // elsewhere: closes the list, reaches nothing
  EXPECT_FALSE(combo.DroppedDown());
  app.InjectClick(120, 110);
  app.InjectClick(120, 110);  // the box itself closes it too
  EXPECT_FALSE(combo.DroppedDown());
  app.InjectClick(600, 500);
  EXPECT_EQ(log, (std::vector<std::string>{"dropdown", "dropdown", "under click"}));
}

// A disabled combo raises neither DropDown nor Click.
TEST_F(ComboBox, DisabledComboDoesNotOpen) {
  combo.AddItem("ann");
  combo.SetEnabled(false);
  app.InjectClick(120, 110);
  EXPECT_FALSE(combo.DroppedDown());
  EXPECT_TRUE(log.empty());
}

}  // namespace
