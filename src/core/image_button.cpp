/*
 * Gives image buttons a pressed look: a left press shifts the image one pixel and raises
 * g.shell.ButtonDown; a release acts only when that flag is up.
 */
#include "core/image_button.h"

#include "core/game.h"

void ImageButtonDown(Game& g, ui::Image& button, int Button) {
  if (Button != ui::kLeftButton) return;
  button.Move(button.Left() + 1, button.Top() + 1);
  g.shell.ButtonDown = 1;
}

bool ImageButtonUp(Game& g, ui::Image& button, int Button) {
  // A release without a raised flag, or by another button, leaves the image in place and runs
  // nothing.
  if (g.shell.ButtonDown != 1 || Button != ui::kLeftButton) return false;
  button.Move(button.Left() - 1, button.Top() - 1);
  g.shell.ButtonDown = 0;
  return true;
}

void WireImageButton(Game& g, ui::Image& button, std::function<void()> on_release,
                     std::function<void()> on_press) {
  button.MouseDown = [&g, &button, on_press](int b, int, int, int) {
    ImageButtonDown(g, button, b);
    if (b == ui::kLeftButton && on_press) on_press();
  };
  button.MouseUp = [&g, &button, on_release](int b, int, int, int) {
    if (ImageButtonUp(g, button, b) && on_release) on_release();
  };
}
