#pragma once

#include <string>

#include "engine/graphics/Texture.h"

namespace mippo {

/// One picture within a texture, which it keeps alive.
struct SpriteFrame : RefCounted {
    std::string name;
    Ref<Texture> texture;
    /// The trimmed picture in the texture, in pixels from its top-left corner.
    Rect region;
    /// The lower-left corner of the trimmed picture within the untrimmed one.
    Vec2 offset;
    /// Untrimmed.
    Size size;
    /// Nothing shows through the trimmed picture, even at its filtered edge.
    bool opaque = false;
};

}  // namespace mippo
