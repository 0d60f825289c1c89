/*
 * Turns a frame, a texture or an image file into one quad for the renderer. Frames go in through
 * setFrame, which keeps the node's size equal to the frame's untrimmed size. When drawing,
 * pictureBox places the trimmed picture within that size, and a flip changes both that box and the
 * texture region.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/FrameCache.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

namespace mippo {
namespace {

Ref<SpriteFrame> wholeOf(const Ref<Texture>& texture) {
    if (!texture) return nullptr;
    auto frame = make<SpriteFrame>();
    frame->texture = texture;
    frame->size = texture->size();
    frame->region = {{}, frame->size};
    return frame;
}

}  // namespace

Sprite::Sprite() { setAnchor(anchor::kCentre); }

Sprite::Sprite(std::string_view frameName) : Sprite(frameCache().frame(frameName)) {}

Sprite::Sprite(Ref<SpriteFrame> frame) : Sprite() { setFrame(std::move(frame)); }

Sprite::Sprite(const Ref<Texture>& texture) : Sprite(wholeOf(texture)) {}

Ref<Sprite> Sprite::fromFile(std::string_view fileName) {
    auto sprite = make<Sprite>(textureCache().load(fileName));
    // wholeOf made this frame for this sprite alone, so naming it renames nothing that others
    // hold.
    if (sprite->frame_) sprite->frame_->name = fileName;
    return sprite;
}

void Sprite::setFrame(Ref<SpriteFrame> frame) {
    frame_ = std::move(frame);
    setSize(frame_ ? frame_->size : Size{});
}

void Sprite::setFrame(std::string_view frameName) { setFrame(frameCache().frame(frameName)); }

Rect Sprite::pictureBox() const {
    if (!frame_) return {};
    Rect box{frame_->offset, frame_->region.size};
    // With offset 2 and width 10 in a frame 20 wide, right() is 12, so the mirrored picture starts
    // at 8.
    if (flippedX_) box.origin.x = frame_->size.width - box.right();
    if (flippedY_) box.origin.y = frame_->size.height - box.top();
    return box;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_ || !frame_->texture) return;
    Rect region = frame_->region;
    const Rect box = pictureBox();
    if (flippedX_) {
        // Reads backwards from the far edge: x 30 with width 10 becomes x 40 with width -10.
        region.origin.x += region.size.width;
        region.size.width *= -1;
    }
    if (flippedY_) {
        region.origin.y += region.size.height;
        region.size.height *= -1;
    }

    const Colour tint = makeTint(colour(), state.opacity, state.brightness);
    const bool solid = (frame_->opaque || frame_->texture->isOpaque()) && tint.a == 255;
    const bool plain = blend_ == Blend::Premultiplied && !shader_;
    const bool opaque = solid && plain && isWorthOwnDrawCall(state.transform, box.size);
    renderer.drawQuad(state.transform, box, region, tint, {frame_->texture, shader_, blend_, opaque});
}

}  // namespace mippo
