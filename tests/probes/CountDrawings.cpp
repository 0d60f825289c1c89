// count_drawings ID SECONDS: prints how many times something is drawn into a window over the given seconds, as the
// display server sees it. A game that shows a frame draws into its window once, so this counts its frames without
// asking it.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int count, char** words) {
    Display* display = count == 3 ? XOpenDisplay(nullptr) : nullptr;
    int firstEvent = 0;
    int firstError = 0;
    if (!display || !XDamageQueryExtension(display, &firstEvent, &firstError)) return EXIT_FAILURE;
    XDamageCreate(display, std::stoul(words[1]), XDamageReportRawRectangles);
    XSync(display, False);
    // What was drawn before the count began.
    for (XEvent event; XPending(display) > 0;) XNextEvent(display, &event);

    int drawings = 0;
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(std::stod(words[2]));
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            drawings += event.type == firstEvent + XDamageNotify;
        }
        pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
        poll(&connection, 1, static_cast<int>(left) + 1);
    }
    std::printf("%d\n", drawings);
    XCloseDisplay(display);
    return EXIT_SUCCESS;
}
