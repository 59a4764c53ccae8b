// The press of every image button of the game: a left press moves the image
// one pixel right and down and raises the shared press flag; the release moves
// it back and acts only when the flag was raised and the left button released.
#pragma once

#include <functional>

#include "ui/controls.h"

struct Game;

void ImageButtonDown(Game& g, ui::Image& button, int Button);
// True when the release acts.
bool ImageButtonUp(Game& g, ui::Image& button, int Button);
// Connects `button` to the idiom; `on_release` runs when a release acts.
// `on_press` (optional) runs on every left press, after the image moved.
void WireImageButton(Game& g, ui::Image& button, std::function<void()> on_release,
                     std::function<void()> on_press = nullptr);
