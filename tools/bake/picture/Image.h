#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mippo::bake {

/// A colour with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels, measured from the top left.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Box&) const = default;
};

/// Rows of pixels, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    /// A transparent image.
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest box around everything visible; one pixel when nothing is.
    Box visibleBox() const;
    Image cropped(const Box& box) const;

    /// Lays another image over this one, which must be opaque there; what lies beyond the edges is left out.
    void draw(const Image& over, int left, int top);
};

std::string encodePng(const Image& image);

/// Lossless, and tuned for speed over size.
std::string encodeWebp(const Image& image);

}  // namespace mippo::bake
