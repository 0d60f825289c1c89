#pragma once

#include <memory>

#include "engine/graphics/RenderTexture.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

namespace frw {

/// Tells whether sprites touch with their pixels, by drawing them off screen and reading the result back.
/// That costs a render pass, so callers try something cheaper first.
class PixelCollision {
public:
    static constexpr float kWholeHeight = -1;

    /// The first call loads the shader and makes the target.
    static PixelCollision* getInstance();
    static void destroyInstance();
    PixelCollision();

    /// Whether the two pictures overlap as they would be seen, under whatever pan or zoom their ancestors have, on
    /// screen or off. Children and opacity play no part, and a hidden sprite touches nothing.
    /// Only the lowest `heightA` points of `spriteA` count; without `pixelExact` their boxes decide.
    /// Sprites that had to be drawn are left with the standard shader and blending.
    bool collidesWithSprite(mippo::Sprite* spriteA, mippo::Sprite* spriteB, bool pixelExact = true,
                            float heightA = kWholeHeight);
    /// Whether the sprite shows any red at `point`, given in its parent's space.
    bool collidesWithPoint(mippo::Sprite* sprite, mippo::Vec2 point);

    /// The shared area. The target has one pixel to a point, so it is in both.
    mippo::Rect getIntersection(const mippo::Rect& rectA, const mippo::Rect& rectB) const;
    /// A red box with a border of `colour`, to add to a scene when looking into a collision.
    static mippo::Ref<mippo::DrawNode> drawRect(const mippo::Rect& rect, mippo::Colour colour);

private:
    bool overlapWithin(mippo::Sprite& spriteA, mippo::Sprite& spriteB, mippo::Vec2 corner, int width, int height);
    void renderSprite(mippo::Sprite& sprite, mippo::Vec2 corner, bool isFirst);
    static void resetSprite(mippo::Sprite& sprite);

    mippo::Ref<mippo::Shader> program;
    mippo::RenderTexture renderTexture;
    mippo::Image readBuffer;
};

}  // namespace frw
