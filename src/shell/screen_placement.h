// Placing the screens and table rows once at start-up, and the in-code tables.
#pragma once

struct Game;

// Puts every screen, dialog and game panel at its place, lines up the rows of
// the scores and history tables, and fills the start-up tables. Shows and
// hides nothing.
void InitScreensAndTables(Game& g);
