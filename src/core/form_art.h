// The pictures the windows hold from the start, generated into the program
// folder's art folder under the name of the control that shows them.
#pragma once

#include <string>

#include "ui/picture.h"

struct Game;
namespace ui {
class Container;
}

// art/<name>.png of the program folder; the empty picture (and a message) when missing.
ui::Picture LoadArt(const Game& g, const std::string& name);
// Gives every image and panel below `root` its art/<Name><Index>.png, where that file exists.
void LoadFormArt(const Game& g, ui::Container& root);
