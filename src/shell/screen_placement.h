// Placing the screens and table rows once at start-up, and the in-code tables.
#pragma once

struct Game;

void InitScreensAndTables(Game& g);
