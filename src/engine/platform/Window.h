#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Geometry.h"

struct SDL_Window;

namespace mippo {

/// The game cannot start; the message is one line for the player.
struct LaunchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The save is not to be had. Said in a box as well, since a game started from a desktop's menu has no terminal.
struct SaveUnavailable : LaunchError {
    using LaunchError::LaunchError;
};

/// Another copy of the game plays on the same save.
struct AlreadyRunning : SaveUnavailable {
    AlreadyRunning() : SaveUnavailable("the game is already running") {}
};

/// A window with a current OpenGL ES 2 context. Making one throws `LaunchError` when there is no display or no GL.
class Window {
public:
    /// On the desktop: shaped like the display, as far as the game's layouts allow, and smaller than it.
    static std::unique_ptr<Window> onDesktop(const ViewSettings& settings);
    /// Needs no display and, from here on, no sound card. A pixel is a point.
    static std::unique_ptr<Window> offScreen(Size points);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The shape that the picture keeps however the window is resized.
    Size points() const { return points_; }
    /// The pixels that the picture fills: as many as fit, in the middle of the window.
    Rect viewport() const;
    /// From the desktop's position in the window, y down, to the game's points.
    Vec2 toPoints(Vec2 position) const;
    /// In the desktop's units.
    Size size() const;

    /// Shows what has been drawn.
    void present();

private:
    explicit Window(const char* videoDrivers);
    void open(const ViewSettings& settings, Size size, unsigned flags);

    Size points_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

/// Shows the text in a box of its own until the player closes it. Without a display it does nothing.
void showMessage(const std::string& text);

}  // namespace mippo
