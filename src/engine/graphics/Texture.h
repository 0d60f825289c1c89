#pragma once

#include <functional>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Image.h"

namespace mippo {

/// A picture on the graphics card, one point to a pixel.
class Texture : public RefCounted {
public:
    /// Gives the pixels, now and again whenever the GL context has been lost.
    using Source = std::function<std::optional<Image>()>;

    /// Null when the source gives nothing.
    static Ref<Texture> load(Source source);
    /// How many textures exist, for finding leaks.
    static int liveCount();

    Size size() const;
};

}  // namespace mippo
