#pragma once

namespace platform {

// Xft.dpi from an X resource string ("Xft.dpi:\t120\n..."); 96 when absent or garbage.
int ParseXftDpi(const char* resources);
// Asks the X server; 96 without one.
int QueryXftDpi();

}  // namespace platform
