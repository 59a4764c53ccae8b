// Which control a press reaches: bands, the topmost control, hidden
// containers, controls that let the mouse through, covers and disabled ones.
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

class HitTest : public UiTest {
 protected:
  HitTest() {
    Put(form, back, 0, 0, 400, 400);
    Put(form, panel, 100, 100, 200, 200);
    // Added after the panel, yet the panel's band stands above it.
    Put(form, late_image, 150, 150, 300, 300);
    Put(panel, label, 10, 10, 50, 20);
    Put(panel, frame, 0, 0, 200, 200);  // a shape over the label
    Put(panel, line, 0, 0, 1, 1);
    line.SetEnds(0, 15, 100, 15);
    Put(panel, inner, 120, 120, 60, 60);
    Put(inner, deep, 5, 5, 100, 100);  // sticks out of `inner`: clipped there
  }
  std::string At(int x, int y) {
    ui::Control* c = app.HitTest(x, y);
    return c ? c->Name : "(none)";
  }

  ui::Image back{"back"}, late_image{"late_image"}, deep{"deep"};
  ui::Panel panel{"panel"}, inner{"inner"};
  ui::Label label{"label"};
  ui::Shape frame{"frame"};
  ui::Line line{"line"};
};

TEST_F(HitTest, TopmostVisibleTakerWins) {
  struct Case {
    int x, y;
    const char* expected;
  } cases[] = {
      {50, 50, "back"},         {160, 160, "panel"},  // upper band above a later lower-band image
      {350, 350, "late_image"},                       // outside the panel
      {115, 115, "label"},    // the shape and the line over it let the mouse through
      {190, 190, "panel"},    // only the shape there
      {230, 230, "deep"},     // a grandchild
      {222, 222, "inner"},    // beside `deep`
      {290, 290, "panel"},    // `deep` sticks out of `inner`: clipped there
      {600, 500, "frmTest"},  // nothing but the form
      {800, 10, "(none)"},    // outside the window
  };
  for (const auto& c : cases) EXPECT_EQ(At(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(HitTest, HiddenContainerHidesItsChildren) {
  panel.SetVisible(false);
  EXPECT_EQ(At(115, 115), "back");
  EXPECT_EQ(At(230, 230), "late_image");
  panel.SetVisible(true);
  inner.SetVisible(false);
  EXPECT_EQ(At(230, 230), "panel");
}

TEST_F(HitTest, ZOrderMovesToTheFrontOfItsOwnBand) {
  ui::Image a{"a"}, b{"b"};
  ui::Panel p{"p"};
  Put(form, a, 500, 0, 100, 100);
  Put(form, b, 550, 0, 100, 100);
  Put(form, p, 620, 0, 100, 100);
  EXPECT_EQ(At(575, 50), "b");
  a.ZOrder();
  EXPECT_EQ(At(575, 50), "a");
  EXPECT_EQ(At(630, 50), "p");  // still below the panel's band
  p.ZOrder();
  b.ZOrder();
  EXPECT_EQ(At(630, 50), "p");
}

TEST_F(HitTest, ACoverWithoutHandlerSwallowsTheClick) {
  ui::Image button{"button"}, greyed{"greyed"};
  int clicks = 0;
  CountClicks(button, clicks);
  Put(form, button, 500, 500, 90, 30);
  Put(form, greyed, 500, 500, 90, 30);
  app.InjectClick(510, 510);
  EXPECT_EQ(clicks, 0);
  greyed.SetVisible(false);
  app.InjectClick(510, 510);
  EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, TransparentLabelTakesTheMouse) {
  ui::Image under{"under"};
  ui::Label area{"area"};
  int under_clicks = 0, area_clicks = 0;
  CountClicks(under, under_clicks);
  CountClicks(area, area_clicks);
  Put(form, under, 500, 500, 90, 30);
  Put(form, area, 500, 500, 90, 30);
  ASSERT_TRUE(area.Transparent);
  app.InjectClick(510, 510);
  EXPECT_EQ(area_clicks, 1);
  EXPECT_EQ(under_clicks, 0);
}

TEST_F(HitTest, DisabledControlTakesTheEventButRaisesNothing) {
  ui::Image under{"under"}, button{"button"};
  std::vector<std::string> events;
  for (ui::Image* c : {&under, &button}) {
    c->Click = [&events, c] { events.push_back(c->Name + " click"); };
    c->MouseDown = [&events, c](int, int, int, int) { events.push_back(c->Name + " down"); };
  }
  Put(form, under, 500, 500, 90, 30);
  Put(form, button, 500, 500, 90, 30);
  button.SetEnabled(false);
  app.InjectClick(510, 510);
  EXPECT_TRUE(events.empty());
  // A disabled container disables what it holds.
  button.SetEnabled(true);
  panel.SetEnabled(false);
  label.Click = [&events] { events.push_back("label click"); };
  app.InjectClick(115, 115);
  EXPECT_TRUE(events.empty());
}

}  // namespace
