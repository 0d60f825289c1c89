#include "engine/platform/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <csignal>
#include <cstdlib>
#include <utility>

namespace mippo {
namespace {

struct Watch {
    Display* display = nullptr;
    ::Window window = 0;
    XErrorHandler nextErrorHandler = nullptr;
    WindowLoss loss = WindowLoss::NotLost;
    std::function<void()> end;
};

Watch watch;

bool isAbout(const XErrorEvent& error, ::Window window) {
    return (error.error_code == BadWindow || error.error_code == BadDrawable) && error.resourceid == window;
}

int onError(Display* display, XErrorEvent* error) {
    // What was left of a destroyed window fails on the server too: that tells nothing new.
    if (watch.loss == WindowLoss::WindowDestroyed && display == watch.display) return 0;
    if (watch.window && isAbout(*error, watch.window)) {
        watch.loss = WindowLoss::WindowDestroyed;
        return 0;
    }
    return watch.nextErrorHandler(display, error);
}

int onBrokenConnection(Display*) { return 0; }

// Should it return, Xlib's next request would crash.
[[noreturn]] void onLostDisplay(Display*, void*) {
    watch.loss = WindowLoss::DisplayGone;
    if (const auto end = std::exchange(watch.end, nullptr)) end();
    std::exit(EXIT_FAILURE);
}

}  // namespace

void watchTheDisplay() {
    watch.display = nullptr;
    watch.window = 0;
    watch.loss = WindowLoss::NotLost;
    watch.nextErrorHandler = XSetErrorHandler(onError);
    hushBrokenConnections();
    // A write to a display that has gone away would end the process on the spot; ignored, it fails, and Xlib finds out.
    std::signal(SIGPIPE, SIG_IGN);
}

// Xlib's own only says that the connection broke; the game has said, or says, why it ends.
void hushBrokenConnections() { XSetIOErrorHandler(onBrokenConnection); }

void endOnLostDisplay(std::function<void()> end) { watch.end = std::move(end); }

void watchTheWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watch.display = info.info.x11.display;
    watch.window = info.info.x11.window;
    XSetIOErrorExitHandler(watch.display, onLostDisplay, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void checkTheDisplay() {
    if (watch.display) XPending(watch.display);
}

void noticeDisplayEvent(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == watch.window) {
        watch.loss = WindowLoss::WindowDestroyed;
    }
}

WindowLoss windowLoss() { return watch.loss; }

std::string_view reasonFor(WindowLoss loss) {
    switch (loss) {
        case WindowLoss::NotLost: return "";
        case WindowLoss::DisplayGone: return "the display has gone away";
        case WindowLoss::WindowDestroyed: return "its window was destroyed";
    }
    return "";
}

}  // namespace mippo
