// Stand-ins for the note panel and LED while they are being written.
#include "play/notes.h"
#include "shell/game.h"

void ShowNote(Game&, int) {}
void ShowLedDigits(Game&, int& value) {
  if (value < 0) value = 0;
}
