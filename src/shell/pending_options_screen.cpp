// Stand-in while this screen is being written.
#include "shell/screen_events.h"

void WireOptionsScreenEvents(Game&) {}
