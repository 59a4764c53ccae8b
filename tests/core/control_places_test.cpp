#include "core/control_places.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/game_fixture.h"

namespace {

using control_places::Row;

class ControlPlaces : public ::testing::Test {
 protected:
  const ui::Container* HostOf(const Row& row) {
    if (row.in.game_panel != 0) return &m.picGamePanel[row.in.game_panel];
    if (row.in.panel != nullptr) return &(m.*row.in.panel);
    return &m;
  }

  GameFixture f;
  Game& g = *f.game;
  FrmMain& m = g.frmMain;
};

void ExpectAt(const ui::Control& c, const places::Place& at) {
  EXPECT_EQ(c.Left(), at.left) << c.Name;
  EXPECT_EQ(c.Top(), at.top) << c.Name;
  EXPECT_EQ(c.Width(), at.width) << c.Name;
  EXPECT_EQ(c.Height(), at.height) << c.Name;
}

// Every row's group is placed somewhere in the build: a row whose group no
// builder puts would leave its control outside the window.
TEST_F(ControlPlaces, EveryRowStandsInItsContainerAtItsPlace) {
  for (const Row& row : control_places::Rows()) {
    const ui::Control& c = control_places::ControlOf(m, row.control);
    EXPECT_EQ(c.Parent(), HostOf(row)) << c.Name;
    ExpectAt(c, row.at);
    if (row.greyed == nullptr) continue;
    const ui::Image& greyed = m.*row.greyed;
    EXPECT_EQ(greyed.Parent(), HostOf(row)) << greyed.Name;
    ExpectAt(greyed, row.at);
  }
}

void CollectGreyedCopies(const ui::Container& c, std::set<const ui::Control*>& out) {
  for (const ui::Control* child : c.Children()) {
    const std::string& name = child->Name;
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "DIS") == 0) out.insert(child);
    if (auto* inner = dynamic_cast<const ui::Container*>(child)) CollectGreyedCopies(*inner, out);
  }
}

// A greyed copy placed outside the rows would be missed by the large-font layout.
TEST_F(ControlPlaces, EveryGreyedCopyInTheWindowHasItsButtonsRow) {
  std::set<const ui::Control*> in_window, in_rows;
  CollectGreyedCopies(m, in_window);
  for (const Row& row : control_places::Rows()) {
    if (row.greyed != nullptr) in_rows.insert(&(m.*row.greyed));
  }
  EXPECT_FALSE(in_window.empty());
  EXPECT_EQ(in_window, in_rows);
}

}  // namespace
