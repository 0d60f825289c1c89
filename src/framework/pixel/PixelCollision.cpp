/*
 * Decides whether two sprites touch by drawing both into one off-screen target, the first in red
 * and the second in blue, and looking for a pixel that holds both. Hidden sprites and boxes that
 * do not meet are ruled out first, so the drawing is done just for the area where both pictures
 * can have paint. That area is walked in tiles as large as the target, and the first tile with a
 * touch ends the search. One shared instance keeps the shader, the target and the read buffer
 * between calls.
 */
#include "framework/pixel/PixelCollision.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"

namespace frw {
namespace {

using namespace mippo;

/// A larger overlap is looked at a tile at a time.
constexpr int kTileSize = 256;
/// Keeps two faint edges from counting as a touch.
constexpr int kFaintAlpha = 100;

std::unique_ptr<PixelCollision> s_instance;

// Expects four bytes to a pixel, red first and alpha last. Green is not looked at, as neither
// sprite is drawn with it.
bool holdsBothColours(const Image& image) {
    for (std::size_t at = 0; at + 3 < image.pixels.size(); at += 4) {
        const int red = image.pixels[at], blue = image.pixels[at + 2], alpha = image.pixels[at + 3];
        if (red != 0 && blue != 0 && alpha > kFaintAlpha) return true;
    }
    return false;
}

// The box of the picture itself within the frame, carried into world space so that it can be cut
// with the other boxes.
Rect paintedPart(const Sprite& sprite) { return sprite.toWorldTransform().apply(sprite.pictureBox()); }

/// Draws the sprite as it stands in the window, but with `corner` at the target's origin.
void drawFrom(Vec2 corner, Sprite& sprite) {
    sprite.draw(renderer(), {.transform = Transform::translation(-corner) * sprite.toWorldTransform()});
}

}  // namespace

PixelCollision* PixelCollision::getInstance() {
    if (!s_instance) s_instance = std::make_unique<PixelCollision>();
    return s_instance.get();
}

// Pointers from an earlier `getInstance` are dead after this; the next call there builds a new
// instance.
void PixelCollision::destroyInstance() { s_instance.reset(); }

PixelCollision::PixelCollision()
    : program(Shader::load("SolidColorShader.vsh", "SolidColorShader.fsh")), renderTexture(kTileSize, kTileSize) {}

bool PixelCollision::collidesWithSprite(Sprite* spriteA, Sprite* spriteB, bool pixelExact, float heightA) {
    if (!spriteA || !spriteB || !spriteA->isShown() || !spriteB->isShown()) return false;
    // An exact comparison is enough, because the default is passed through unchanged.
    if (heightA == kWholeHeight) heightA = spriteA->height();
    // The box starts at the sprite's lower edge, so a smaller height cuts off the top before the
    // transform is applied.
    const Rect boxA = spriteA->toWorldTransform().apply(Rect{0, 0, spriteA->width(), heightA});
    const Rect boxB = spriteB->worldBounds();
    if (!boxA.intersects(boxB)) return false;
    // The loss of the shader has been reported; the boxes keep the game playable.
    if (!pixelExact || !program) return true;

    // Frames are often mostly margin, and nothing can touch there.
    const Rect area = getIntersection(getIntersection(boxA, paintedPart(*spriteA)), paintedPart(*spriteB));
    // Rounded to whole pixels: an overlap 0.4 wide becomes 0, no tile is drawn and the sprites do
    // not touch.
    const int width = static_cast<int>(std::lround(area.size.width));
    const int height = static_cast<int>(std::lround(area.size.height));
    // An overlap of 300 by 100 takes two tiles: one at x = 0, 256 wide, and one at x = 256 with
    // the remaining 44. The step must equal the size of the target, or strips would be missed.
    for (int y = 0; y < height; y += kTileSize) {
        for (int x = 0; x < width; x += kTileSize) {
            const Vec2 corner = area.origin + Vec2{x, y};
            if (overlapWithin(*spriteA, *spriteB, corner, width - x, height - y)) return true;
        }
    }
    return false;
}

bool PixelCollision::collidesWithPoint(Sprite* sprite, Vec2 point) {
    if (!sprite || !sprite->isShown()) return false;
    renderTexture.beginWithClear();
    // `drawFrom` works in world space, so the point is taken there first; a sprite without a
    // parent is already in it. The point then lies on pixel (0, 0), the one that is read.
    drawFrom(sprite->parent() ? sprite->parent()->toWorld(point) : point, *sprite);
    const Colour pixel = renderer().readPixels(0, 0, 1, 1).at(0, 0);
    renderTexture.end();
    return pixel.r != 0;
}

Rect PixelCollision::getIntersection(const Rect& rectA, const Rect& rectB) const { return rectA.intersection(rectB); }

Ref<DrawNode> PixelCollision::drawRect(const Rect& rect, Colour colour) {
    auto node = make<DrawNode>();
    node->drawPolygon(
        {rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}},
        colour::kRed, 1, colour);
    return node;
}

// `width` and `height` are what is left of the overlap from `corner` on, and are cut here to one
// tile.
bool PixelCollision::overlapWithin(Sprite& spriteA, Sprite& spriteB, Vec2 corner, int width, int height) {
    width = std::min(width, kTileSize);
    height = std::min(height, kTileSize);
    renderTexture.beginWithClear();
    // Clipping keeps both sprites inside the overlap, so paint beyond it, such as above `heightA`,
    // is not drawn. The pixels must be read before `end`, while the target is still in use.
    renderer().clipped({0, 0, width, height}, [&] {
        renderSprite(spriteA, corner, true);
        renderSprite(spriteB, corner, false);
    });
    renderer().readPixels(0, 0, width, height, readBuffer);
    renderTexture.end();
    return holdsBothColours(readBuffer);
}

// Needs a loaded `program`; `collidesWithSprite` returns earlier without one.
void PixelCollision::renderSprite(Sprite& sprite, Vec2 corner, bool isFirst) {
    program->setUniform("u_color_red", isFirst ? 255 : 0);
    program->setUniform("u_color_blue", isFirst ? 0 : 255);
    sprite.setShader(program);
    // Adding the colours keeps the red of the first sprite where the blue of the second lands;
    // ordinary blending could cover it.
    sprite.setBlend(Blend::Additive);
    drawFrom(corner, sprite);
    resetSprite(sprite);
}

void PixelCollision::resetSprite(Sprite& sprite) {
    sprite.setShader(nullptr);
    sprite.setBlend(Blend::Premultiplied);
}

}  // namespace frw
