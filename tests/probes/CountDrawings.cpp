// count_drawings ID SECONDS: prints how many times something is drawn into a window over the given seconds, as the
// display server sees it. A game that shows a frame draws into its window once, so this counts its frames without
// asking it.
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

// Only the display's own wire format is spoken here, and it comes with macros that the standard headers must not see.
#include <X11/Xlibint.h>
#include <X11/extensions/damageproto.h>

namespace {

int drawings = 0;

/// The display's notice of a drawing is counted and goes no further.
Bool countDrawing(Display*, XEvent*, xEvent*) {
    ++drawings;
    return False;
}

/// Asks the display to tell of every drawing into the window. A client must say which version it speaks first.
bool watchDrawings(Display* display, XID window) {
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (!XQueryExtension(display, "DAMAGE", &opcode, &firstEvent, &firstError)) return false;
    XESetWireToEvent(display, firstEvent + XDamageNotify, countDrawing);

    LockDisplay(display);
    auto* version =
        static_cast<xDamageQueryVersionReq*>(_XGetRequest(display, X_DamageQueryVersion, sz_xDamageQueryVersionReq));
    version->reqType = static_cast<CARD8>(opcode);
    version->damageReqType = X_DamageQueryVersion;
    version->majorVersion = 1;
    version->minorVersion = 1;
    xDamageQueryVersionReply reply{};
    const bool answered = _XReply(display, reinterpret_cast<xReply*>(&reply), 0, xTrue) != 0;
    auto* watch = static_cast<xDamageCreateReq*>(_XGetRequest(display, X_DamageCreate, sz_xDamageCreateReq));
    watch->reqType = static_cast<CARD8>(opcode);
    watch->damageReqType = X_DamageCreate;
    watch->damage = static_cast<CARD32>(XAllocID(display));
    watch->drawable = static_cast<CARD32>(window);
    watch->level = XDamageReportRawRectangles;
    UnlockDisplay(display);
    return answered;
}

}  // namespace

int main(int count, char** words) {
    Display* display = count == 3 ? XOpenDisplay(nullptr) : nullptr;
    if (!display || !watchDrawings(display, std::stoul(words[1]))) return EXIT_FAILURE;
    XSync(display, False);
    drawings = 0;

    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(std::stod(words[2]));
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
        if (poll(&connection, 1, static_cast<int>(left) + 1) > 0) XEventsQueued(display, QueuedAfterReading);
    }
    std::printf("%d\n", drawings);
    XCloseDisplay(display);
    return EXIT_SUCCESS;
}
