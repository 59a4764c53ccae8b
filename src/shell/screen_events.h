// Connects the full screens' controls (and the menu buttons that open them).
#pragma once

struct Game;

void WireLayoutChooserEvents(Game& g);
void WireOptionsScreenEvents(Game& g);
void WireRecordScreensEvents(Game& g);
void WireProfileScreenEvents(Game& g);
void WireWisdomEvents(Game& g);
void WireHelpScreenEvents(Game& g);
