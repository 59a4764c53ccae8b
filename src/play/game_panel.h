// The game panels, their aid buttons and lights.
#pragma once

struct Game;

void ShowGamePanel(Game& g);
void DisableGameButtons(Game& g, int mode);
void RefreshGameButtons(Game& g);
void UpdateAidLights(Game& g);
