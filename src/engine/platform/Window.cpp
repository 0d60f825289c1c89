#include "engine/platform/Window.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <mutex>

#include "engine/platform/DisplayWatch.h"

namespace mippo {
namespace {

constexpr const char* kTitle = "Mippo";
constexpr float kHeight = 640;
constexpr float kNarrowest = 854;
constexpr float kWidest = 1400;
constexpr float kShareOfDisplay = 0.75f;
constexpr float kSmallestScale = 0.4f;

[[noreturn]] void fail(const char* what) { throw LaunchError(std::string(what) + " (" + SDL_GetError() + ")"); }

Size displaySize() {
    SDL_Rect bounds{0, 0, 1280, 720};
    SDL_GetDisplayBounds(0, &bounds);
    return {bounds.w, bounds.h};
}

Rect fitted(Size shape, Size area) {
    const float scale = std::min(area.width / shape.width, area.height / shape.height);
    const Size size{std::round(shape.width * scale), std::round(shape.height * scale)};
    return {{std::floor((area.width - size.width) / 2), std::floor((area.height - size.height) / 2)}, size};
}

void askForContext(const ViewSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, settings.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, settings.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, settings.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, settings.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, settings.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, settings.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, settings.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, settings.samples);
}

// On X11, SDL shows a message box from a process of its own and waits for it. Left alone, that process outlives a
// game that is killed meanwhile, and the box stays on the screen with nothing behind it.
thread_local pid_t boxOwner = 0;

/// In a process started by the thread that shows a box: it goes when the game goes, however the game ends.
void goWithTheGame() {
    if (boxOwner == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have gone before it could be told.
    if (getppid() != boxOwner) _exit(EXIT_FAILURE);
}

/// While it lives, a process that the thread starts goes with the game.
class BoxProcess {
public:
    BoxProcess() {
        static std::once_flag registered;
        std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, goWithTheGame); });
        boxOwner = getpid();
    }
    BoxProcess(const BoxProcess&) = delete;
    BoxProcess& operator=(const BoxProcess&) = delete;
    ~BoxProcess() { boxOwner = 0; }
};

}  // namespace

std::unique_ptr<Window> Window::onDesktop(const ViewSettings& settings) {
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    // Through EGL, a missing driver is an error to report; through GLX it ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    watchTheDisplay();
    // Left to choose, SDL would fall back on a driver that shows nothing.
    std::unique_ptr<Window> window(new Window(std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11"));

    const Size display = displaySize();
    const Size points{std::clamp(std::ceil(kHeight * display.width / display.height), kNarrowest, kWidest), kHeight};
    window->points_ = points;
    window->open(settings, fitted(points, display * kShareOfDisplay).size,
                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    watchTheWindow(window->window_);
    const Size smallest = points * kSmallestScale;
    SDL_SetWindowMinimumSize(window->window_, static_cast<int>(smallest.width), static_cast<int>(smallest.height));
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return window;
}

std::unique_ptr<Window> Window::offScreen(Size points) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Nothing reads this window's events, so a signal turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Window> window(new Window("offscreen"));
    window->points_ = points;
    window->open({}, points, SDL_WINDOW_HIDDEN);
    return window;
}

Window::Window(const char* videoDrivers) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDrivers);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

Window::~Window() {
    // Once the display has gone, the next request that SDL makes of it would crash. The process is ending anyway.
    if (windowLoss() == WindowLoss::DisplayGone) return;
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::open(const ViewSettings& settings, Size size, unsigned flags) {
    askForContext(settings);
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                               static_cast<int>(size.height), flags | SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("OpenGL ES 2 is not available");
}

Rect Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return fitted(points_, {width, height});
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

Vec2 Window::toPoints(Vec2 position) const {
    const Size whole = size();
    const Rect picture = fitted(points_, whole);
    return (Vec2{position.x, whole.height - position.y} - picture.origin) * (points_.height / picture.size.height);
}

void Window::present() {
    checkTheDisplay();
    SDL_GL_SwapWindow(window_);
}

void showMessage(const std::string& text) {
    hushBrokenConnections();
    const BoxProcess box;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, kTitle, text.c_str(), nullptr);
}

}  // namespace mippo
