// A headless application on the virtual clock with one shown 800 x 600 form.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ui/application.h"
#include "ui/controls.h"

class UiTest : public ::testing::Test {
 protected:
  UiTest() { form.SetVisible(true); }

  template <class T>
  static T& Put(ui::Container& parent, T& c, int left, int top, int width, int height) {
    parent.Add(c);
    c.Move(left, top, width, height);
    return c;
  }
  // A control's Click counts into `n`.
  static void CountClicks(ui::Control& c, int& n) {
    c.Click = [&n] { ++n; };
  }
  ui::VirtualClock& Clock() { return static_cast<ui::VirtualClock&>(app.GetClock()); }

  ui::Application app{std::make_unique<ui::VirtualClock>(), /*headless=*/true};
  ui::Form form{app, "frmTest", 800, 600};
};
