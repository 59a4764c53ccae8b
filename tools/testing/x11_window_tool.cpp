// A small X11 helper for the real-window smoke test: waits for a top-level
// window by title, and closes it the way a window manager's close button does
// (WM_DELETE_WINDOW), which no stock Debian tool does without a window manager.
//   x11_window_tool wait TITLE SECONDS    exit 0 when a window has that title
//   x11_window_tool close TITLE           asks that window to close
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

Window FindByTitle(Display* d, Window w, const std::string& title) {
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    bool match = title == name;
    XFree(name);
    if (match) return w;
  }
  Window root_ret, parent_ret, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, w, &root_ret, &parent_ret, &children, &n)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < n && !found; ++i) found = FindByTitle(d, children[i], title);
  if (children) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s wait TITLE SECONDS | close TITLE\n", argv[0]);
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  std::string cmd = argv[1], title = argv[2];
  if (cmd == "wait") {
    int tenths = (argc > 3 ? std::atoi(argv[3]) : 30) * 10;
    for (int i = 0; i < tenths; ++i) {
      if (FindByTitle(d, DefaultRootWindow(d), title)) return 0;
      usleep(100000);
    }
    return 1;
  }
  if (cmd == "close") {
    Window w = FindByTitle(d, DefaultRootWindow(d), title);
    if (!w) return 1;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &ev);
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
  }
  return 2;
}
