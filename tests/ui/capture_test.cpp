// After a press, the pressed control keeps the mouse until the release;
// Click needs the release over that same control.
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

class Capture : public UiTest {
 protected:
  Capture() {
    Put(form, other, 0, 0, 800, 600);
    Put(form, button, 100, 100, 90, 30);
    for (ui::Image* c : {&button, &other}) {
      c->MouseDown = [this, c](int b, int, int x, int y) { Log(c, "down", b, x, y); };
      c->MouseMove = [this, c](int b, int, int x, int y) { Log(c, "move", b, x, y); };
      c->MouseUp = [this, c](int b, int, int x, int y) { Log(c, "up", b, x, y); };
      c->Click = [this, c] { log.push_back(c->Name + " click"); };
    }
  }
  void Log(ui::Control* c, const char* what, int button, int x, int y) {
    log.push_back(c->Name + " " + what + " " + std::to_string(button) + " " + std::to_string(x) +
                  "," + std::to_string(y));
  }

  ui::Image other{"other"}, button{"button"};
  std::vector<std::string> log;
};

TEST_F(Capture, PressedButtonShiftsAndStillClicks) {
  // The game's image buttons move one pixel right and down while pressed.
  button.MouseDown = [this](int, int, int, int) { button.Move(101, 101); };
  button.MouseUp = [this](int, int, int x, int y) {
    Log(&button, "up", 1, x, y);
    button.Move(100, 100);
  };
  app.InjectClick(110, 110);
  EXPECT_EQ(log, (std::vector<std::string>{"button up 1 9,9", "button click"}));
}

TEST_F(Capture, MouseStaysWithThePressedControlAfterItMovesOrHides) {
  struct Case {
    const char* name;
    void (*change)(ui::Image&);
  } cases[] = {
      {"moved", [](ui::Image& b) { b.Move(400, 400); }},
      {"hidden", [](ui::Image& b) { b.SetVisible(false); }},
  };
  for (const auto& c : cases) {
    log.clear();
    button.Move(100, 100);
    button.SetVisible(true);
    app.InjectMouseDown(110, 110);
    c.change(button);
    app.InjectMouseMove(120, 112, ui::kLeftButton);
    app.InjectMouseUp(120, 112);
    const std::string dx = c.name == std::string("moved") ? "-280,-288" : "20,12";
    EXPECT_EQ(log, (std::vector<std::string>{"button down 1 10,10", "button move 1 " + dx,
                                             "button up 1 " + dx}))
        << c.name;  // no Click: the release is not over the button any more
  }
  // Released: the next move goes to whatever is under the pointer.
  log.clear();
  app.InjectMouseMove(120, 112);
  EXPECT_EQ(log, (std::vector<std::string>{"other move 0 120,112"}));
}

TEST_F(Capture, ClickNeedsPressAndReleaseOnTheSameControl) {
  app.InjectMouseDown(110, 110);
  app.InjectMouseUp(300, 300);  // dragged off
  app.InjectMouseDown(300, 300);
  app.InjectMouseUp(110, 110);  // dragged on
  app.InjectMouseUp(110, 110);  // a release without a press
  app.InjectClick(110, 110, ui::kRightButton);
  EXPECT_EQ(log, (std::vector<std::string>{"button down 1 10,10", "button up 1 200,200",
                                           "other down 1 300,300", "other up 1 110,110",
                                           "button up 1 10,10", "button down 2 10,10",
                                           "button up 2 10,10"}));
}

}  // namespace
