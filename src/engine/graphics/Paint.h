#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/Blend.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

// What nodes hand to the renderer.
namespace mippo {

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    /// Premultiplied.
    Colour colour;
};

/// How quads are filled. Consecutive quads of equal paint are one draw call.
struct Paint {
    /// Null fills with the tint alone.
    Texture* texture = nullptr;
    /// Null is the standard program.
    Shader* shader = nullptr;
    Blend blend = Blend::Premultiplied;
    /// Nothing shows through, so blending is skipped.
    bool opaque = false;

    bool operator==(const Paint&) const = default;
};

/// The red, green and blue of `colour` as a premultiplied tint. Both factors run from 0 to 1.
inline Colour makeTint(Colour colour, float opacity, float brightness = 1) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and cheaper than lround.
    const auto scaled = [](float channel, float factor) { return static_cast<std::uint8_t>(channel * factor + 0.5f); };
    const float light = opacity * brightness;
    return {scaled(colour.r, light), scaled(colour.g, light), scaled(colour.b, light), scaled(255, opacity)};
}

inline Colour premultiplied(Colour colour) { return makeTint(colour, static_cast<float>(colour.a) / 255); }

/// Whether a box covers so much that drawing it unblended is worth a draw call of its own.
inline bool isWorthOwnDrawCall(const Transform& transform, Size box) {
    constexpr float kLeastArea = 256 * 256;
    return std::abs(transform.a * transform.d - transform.b * transform.c) * box.width * box.height >= kLeastArea;
}

}  // namespace mippo
