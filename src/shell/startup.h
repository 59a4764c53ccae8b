// Start-up: the splash window, its two timers and InitProgram.
#pragma once

#include <string>

struct Game;

void frmSplash_Form_Load(Game& g);
void frmSplash_tmrLogo_Timer(Game& g);
void frmSplash_tmrTitle_Timer(Game& g);
// Returns false when the game cannot run (the layout data is unusable), with
// the reason in `why` when given.
bool InitProgram(Game& g, std::string* why = nullptr);
// Rules 1 to 8 on the settings that read 0 after the options file was read.
void ApplyStartupDefaults(Game& g);
// Step 11: imgTile(1..288) created hidden from the template imgTile(0).
void CreateTileImages(Game& g);
