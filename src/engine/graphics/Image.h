#pragma once

#include <optional>

#include "engine/core/Bytes.h"
#include "engine/core/Colour.h"

namespace mippo {

/// Pixels in memory: premultiplied RGBA, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    Bytes pixels;

    /// Decodes PNG or WebP; nothing when the bytes are neither, or damaged.
    static std::optional<Image> decode(ByteView encoded);
    Bytes encodePng() const;

    /// The four bytes of a pixel, with y counted from the bottom like everything else in the game.
    Colour at(int x, int y) const;
};

}  // namespace mippo
