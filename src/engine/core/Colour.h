#pragma once

#include <cstdint>

namespace mippo {

/// Red, green, blue and alpha from 0 to 255, not premultiplied.
struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Colour&) const = default;
};

namespace colour {
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kClear{0, 0, 0, 0};
}  // namespace colour

}  // namespace mippo
