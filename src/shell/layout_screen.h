// What the layout chooser's two modes share: the screen's pictures and the
// lights of the ten group buttons.
#pragma once

struct Game;

// The chooser's own picture into picLayouts; released with the sheet.
void LoadLayoutsPicture(Game& g);
void FreeLayoutsPictures(Game& g);

// Group button `group` (0..9) lit or unlit.
void SetGroupLight(Game& g, int group, bool lit);
