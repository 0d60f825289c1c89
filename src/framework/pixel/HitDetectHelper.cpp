/*
 * Draws a sprite into a target of a single pixel, shifted so that the wanted point falls on it,
 * and reports whether any channel of that pixel is not 0.
 */
#include "framework/pixel/HitDetectHelper.h"

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"

namespace frw {

using namespace mippo;

void HitDetectHelper::HitDetectHelperNode::reset() {
    pixel_ = {};
    pixelRead_ = false;
}

void HitDetectHelper::HitDetectHelperNode::readPixel() {
    const Image image = renderer().readPixels(static_cast<int>(pixelPoint_.x), static_cast<int>(pixelPoint_.y), 1, 1);
    const Colour colour = image.at(0, 0);
    pixel_ = {colour.r, colour.g, colour.b, colour.a};
    pixelRead_ = true;
}

bool HitDetectHelper::hitTest(Sprite* sprite, Vec2 point) {
    if (!sprite || !sprite->isShown()) return false;
    RenderTexture target(1, 1);
    const auto reader = make<HitDetectHelperNode>(Vec2{});

    target.beginWithClear();
    // A point of (12, 5) moves to (0, 0), the only pixel there is. The reader has to come after
    // the sprite and before `end`, while the target is still the one being read.
    sprite->draw(renderer(), {.transform = Transform::translation(-point)});
    reader->render(renderer());
    target.end();

    for (int channel = 0; channel < 4; ++channel) {
        if (reader->getPixelValue(channel) != 0) return true;
    }
    return false;
}

}  // namespace frw
