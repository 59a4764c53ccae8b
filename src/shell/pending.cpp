// Stand-ins for shell procedures that are being written; each goes when its real one lands.
#include "shell/game.h"
#include "shell/options_file.h"
#include "shell/screen_placement.h"

void LoadOptionsFile(Game&) {}
void SaveOptionsFile(Game&) {}
void InitScreensAndTables(Game&) {}
