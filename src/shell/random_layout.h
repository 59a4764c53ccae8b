// Random mode of the layout chooser: the six random-layout modes, the group
// marks of mode 6, the group lights and OK.
#pragma once

struct Game;

// True when random mode `mode` (1..6) lights group button `group` (0..9) by
// itself; mode 6 lights only the marked groups, so none here.
bool ModeLightsGroup(int mode, int group);

// The option radios and group lights from RandomLayoutOpt (1..6).
void RefreshRandomLayoutOptions(Game& g);
// The chooser's random face: radios, lights, the marks of mode 6, no sheet.
void ShowRandomMode(Game& g);
// A group press while mode 6 is in force: marks or unmarks the group.
void ToggleGroupMark(Game& g, int Index);

void frmMain_imgButRandomLayout_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgButRandomLayout_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgOptRandomLayout_Click(Game& g, int Index);
void frmMain_lblOptRandom_Click(Game& g, int Index);
void frmMain_imgRandomOk_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void frmMain_imgRandomOk_MouseUp(Game& g, int Button, int Shift, int X, int Y);
