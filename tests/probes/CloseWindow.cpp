// close_window ID: asks a window to close, as its close button would. A bare X server has no such button.
#include <X11/Xlib.h>

#include <cstdlib>

int main(int count, char** words) {
    Display* display = count == 2 ? XOpenDisplay(nullptr) : nullptr;
    if (!display) return EXIT_FAILURE;
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = std::strtoul(words[1], nullptr, 10),
                     .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return EXIT_SUCCESS;
}
