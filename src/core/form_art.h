// The pictures the windows hold from the start, generated into the program
// folder's art folder under the name of the control that shows them.
#pragma once

#include <string>

#include "ui/picture.h"

struct Game;
namespace ui {
class Container;
}

// What the player is told of a picture that did not load and has no stand-in.
inline constexpr const char* kShownWithoutPicture =
    "The game shows a plain colour where a picture is missing.";

// art/<name>.png of the program folder; the empty picture (and a message) when
// it does not load. The file waits for start-up's box of pictures that failed.
ui::Picture LoadArt(Game& g, const std::string& name);
// Gives every image and panel below `root` its art/<Name><Index>.png, where
// that file exists; one that does not load waits for the same box.
void LoadFormArt(Game& g, ui::Container& root);
