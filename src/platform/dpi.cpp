// The desktop's logical dots per inch, as X desktops publish it (Xft.dpi).
// Kept apart from the rest: Xlib's macros clash with ordinary names.
#include "platform/dpi.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>

namespace platform {

int ParseXftDpi(const char* resources) {
  if (!resources) return 96;
  const char* key = "Xft.dpi:";
  for (const char* p = std::strstr(resources, key); p; p = std::strstr(p + 1, key)) {
    if (p != resources && p[-1] != '\n') continue;
    p += std::strlen(key);
    while (*p == ' ' || *p == '\t') ++p;
    char* end = nullptr;
    double v = std::strtod(p, &end);
    if (end == p || (*end && *end != '\n' && *end != ' ' && *end != '\t')) return 96;
    // Written so that "nan" (which strtod accepts) falls back too.
    if (!(v >= 24 && v <= 960)) return 96;
    return static_cast<int>(v + 0.5);
  }
  return 96;
}

int QueryXftDpi() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 96;
  int dpi = ParseXftDpi(XResourceManagerString(display));
  XCloseDisplay(display);
  return dpi;
}

}  // namespace platform
