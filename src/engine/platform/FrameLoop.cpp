#include "engine/platform/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/DisplayWatch.h"
#include "engine/scene/Stage.h"

namespace mippo {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kMouseFinger = -1;
/// A signal may not wake the wait for an event, so even the background looks up now and then.
constexpr int kBackgroundNapMilliseconds = 250;

Vec2 fingerLocation(const Window& window, const SDL_TouchFingerEvent& finger) {
    return window.toPoints({finger.x * window.size().width, finger.y * window.size().height});
}

void handleWindowEvent(Runtime& runtime, const SDL_WindowEvent& event) {
    switch (event.event) {
        // On the desktop, another window taking the keyboard is the player leaving the game for something else.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return runtime.enterBackground();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return runtime.enterForeground();
        default: return;
    }
}

void handleMouseButton(const Window& window, const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const Vec2 location = window.toPoints({button.x, button.y});
    button.state == SDL_PRESSED ? stage().touchBegan(kMouseFinger, location)
                                : stage().touchEnded(kMouseFinger, location);
}

void handleKeyRelease(SDL_Keycode key) {
    stage().keyReleased(key == SDLK_ESCAPE || key == SDLK_AC_BACK ? Key::Back : Key::Other);
}

void handle(Runtime& runtime, const SDL_Event& event) {
    const Window& window = runtime.window();
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId); };
    switch (event.type) {
        case SDL_QUIT: return stage().end();
        case SDL_WINDOWEVENT: return handleWindowEvent(runtime, event.window);
        case SDL_KEYUP: return handleKeyRelease(event.key.keysym.sym);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleMouseButton(window, event.button);
        case SDL_MOUSEMOTION:
            return stage().touchMoved(kMouseFinger, window.toPoints({event.motion.x, event.motion.y}));
        case SDL_FINGERDOWN: return stage().touchBegan(finger(), fingerLocation(window, event.tfinger));
        case SDL_FINGERMOTION: return stage().touchMoved(finger(), fingerLocation(window, event.tfinger));
        case SDL_FINGERUP: return stage().touchEnded(finger(), fingerLocation(window, event.tfinger));
        case SDL_SYSWMEVENT: return noticeDisplayEvent(*event.syswm.msg);
        case SDL_RENDER_DEVICE_RESET: renderer().contextLost(); return renderer().contextReady();
        default: return;
    }
}

/// Holds the frame rate by sleeping, as the display may be faster than the game or not wait at all.
class Pacer {
public:
    /// The time since the frame before began.
    float beginFrame() {
        const auto now = Clock::now();
        return Seconds(now - std::exchange(lastFrame_, now)).count();
    }

    void sleepUntilNextFrame() {
        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(stage().frameInterval()));
        // A late frame is not made up for by hurrying the next ones.
        due_ = std::max(due_ + interval, Clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point due_ = lastFrame_;
};

}  // namespace

void runFrameLoop(Runtime& runtime) {
    Pacer pacer;
    while (!stage().hasEnded() && windowLoss() == WindowLoss::NotLost) {
        if (stage().isAnimating()) {
            runtime.step(pacer.beginFrame());
            runtime.draw();
            runtime.window().present();
            audio::decodeNextEffect();
            pacer.sleepUntilNextFrame();
        } else {
            SDL_WaitEventTimeout(nullptr, kBackgroundNapMilliseconds);
            pacer = {};
        }
        for (SDL_Event event; SDL_PollEvent(&event);) handle(runtime, event);
    }
}

}  // namespace mippo
