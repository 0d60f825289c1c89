#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

namespace mippo {

/// Draws into the window or the open render texture, gathering consecutive quads of one texture into one draw call.
class Renderer {
public:
    /// Starts a frame: `points` is the window's size and `viewport` the pixels that it fills.
    void beginFrame(Size points, Rect viewport);
    void endFrame();

    /// Draws all that has been gathered.
    void flush();
    /// A custom command: runs in order, after all that was drawn before it, and may call GL.
    void command(const std::function<void()>& run);
    /// Pixels of the current target, `x` and `y` from its lower-left corner.
    Image readPixels(int x, int y, int width, int height);
    void setColourMask(bool red, bool green, bool blue, bool alpha);

    /// Of the last whole frame.
    int drawCalls() const;

    /// The GL context is about to go: forgets everything that lives in it.
    void contextLost();
    /// A new context is current: textures and programs are rebuilt from their sources.
    void contextReady();
};

Renderer& renderer();

}  // namespace mippo
