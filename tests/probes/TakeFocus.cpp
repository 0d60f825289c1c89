// take_focus: shows a small window of its own and gives it the keyboard, as a player's click on another program
// would, until it is ended.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return EXIT_FAILURE;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 64, 64, 0, 0, 0);
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    // Only a window on screen can take the focus.
    for (XEvent event{}; event.type != MapNotify;) XNextEvent(display, &event);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    std::puts("focused");
    std::fflush(stdout);
    pause();
}
