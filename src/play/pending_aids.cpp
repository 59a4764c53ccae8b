// Stand-in for the aids while they are being written.
#include "play/aids.h"
#include "shell/game.h"

void PushAction(Game&, int) {}
