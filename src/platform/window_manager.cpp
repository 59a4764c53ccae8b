// Asks the X server whether a window manager runs. Kept apart from the rest:
// Xlib's macros clash with ordinary names.
#include "platform/window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {
namespace {

int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

// The window that `owner`'s _NET_SUPPORTING_WM_CHECK names, or None.
Window CheckWindowOf(Display* display, Window owner, Atom check) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  Window found = None;
  if (XGetWindowProperty(display, owner, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                         &left, &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data) {
    found = *reinterpret_cast<Window*>(data);
  }
  if (data) XFree(data);
  return found;
}

}  // namespace

bool XWindowManagerRuns() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  bool runs = false;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check != None) {
    // A manager that died leaves the root's property behind, naming a window
    // that is gone: the named window must name itself too. Asking about a
    // window that is gone raises an X error, which is no reason to end.
    XSync(display, False);
    auto previous = XSetErrorHandler(IgnoreXError);
    const Window wm = CheckWindowOf(display, DefaultRootWindow(display), check);
    runs = wm != None && CheckWindowOf(display, wm, check) == wm;
    XSync(display, False);
    XSetErrorHandler(previous);
  }
  XCloseDisplay(display);
  return runs;
}

}  // namespace platform
