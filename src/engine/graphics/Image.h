#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Bytes.h"
#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

namespace mippo {

/// Pixels in memory: premultiplied RGBA, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    Bytes pixels;

    /// Decodes PNG or WebP; nothing when the bytes are neither, or damaged.
    static std::optional<Image> decode(ByteView encoded);
    /// Enough of the start of a file to tell the size of its picture from.
    static constexpr long kHeaderBytes = 64;
    /// The memory that decoding takes, judged from the first `kHeaderBytes` of a file: the pixels, and as much again,
    /// the working space of a lossless WebP. 0 when they tell no size.
    static std::size_t decodingBytesOf(ByteView start);
    /// Reads and decodes a file. A missing or damaged one is reported.
    static std::optional<Image> load(std::string_view fileName);
    /// Has a file decoded on another core, for the `load` that is to follow. Preloads are decoded in the order asked,
    /// side by side only as far as the memory that they take in the meantime allows.
    /// `whenDecoded` runs on the thread that decoded it, unless the file was being preloaded already.
    static void preload(std::string_view fileName, std::function<void(const Image&)> whenDecoded = {});
    /// Whether a preloaded file is still queued or being decoded.
    static bool isDecoding(std::string_view fileName);
    /// Drops a file's preload, whether decoded or not; a decoding thread finishes it and throws it away.
    static void forgetPreload(std::string_view fileName);
    /// Drops the preloaded images that no `load` has taken.
    static void forgetPreloads();
    /// Gives a large picture's memory back on another thread, as that can take the frame a millisecond or more.
    static void discardInBackground(Image image);
    Bytes encodePng() const;

    /// The four bytes of a pixel, with y counted from the bottom like everything else in the game.
    Colour at(int x, int y) const;
    /// Whether nothing shows through a region, given from the top-left corner. What lies outside does not count.
    bool isOpaque(Rect region) const;
    Rect bounds() const { return {0, 0, width, height}; }
};

}  // namespace mippo
