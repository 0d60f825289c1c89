#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace mippo {

/// One finger, in window points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

/// Any handler may be left out. A listener hears the rest of a touch only when `began` claimed it.
struct TouchListener {
    /// True claims the touch; leaving it out claims every touch.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// In place of `ended`, when the scene changed, or the node was paused or left the stage.
    std::function<void(const Touch&)> cancelled;
    /// Keeps a claimed touch from the listeners underneath.
    bool swallows = false;
};

enum class Key { Other = 0, Back = 6 };

/// Keys are off while the scene changes; a listener may still hear them on the scene that is being left.
enum class WhileLeaving { Deaf, Hears };

}  // namespace mippo
