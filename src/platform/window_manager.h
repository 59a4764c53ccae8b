#pragma once

namespace platform {

// True when a window manager runs on the X display (one that announces itself
// the standard way). Without one nothing honours a fullscreen request: the
// game must place and size its window itself. False without an X display.
bool XWindowManagerRuns();

}  // namespace platform
