#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Blend.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace mippo {

/// A picture, anchored at its centre. Its size is its frame's untrimmed size; without a frame it is empty.
class Sprite : public Node {
public:
    Sprite();
    /// A frame of a loaded sheet. An unknown name is reported and gives an empty sprite.
    explicit Sprite(std::string_view frameName);
    explicit Sprite(Ref<SpriteFrame> frame);
    /// A whole texture; null gives an empty sprite.
    explicit Sprite(const Ref<Texture>& texture);
    /// A loose image file, through the texture cache.
    static Ref<Sprite> fromFile(std::string_view fileName);

    const Ref<SpriteFrame>& frame() const { return frame_; }
    /// "" without a frame.
    std::string_view frameName() const {
        if (!frame_) return {};
        return frame_->name;
    }
    void setFrame(Ref<SpriteFrame> frame);
    void setFrame(std::string_view frameName);

    /// Mirrors the picture inside its box; children stay where they are.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    /// The part of its box that the trimmed picture covers.
    Rect pictureBox() const;

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    /// Null is the standard program.
    const Ref<Shader>& shader() const { return shader_; }
    void setShader(Ref<Shader> shader) { shader_ = std::move(shader); }

    /// Draws the picture alone, without children, with the given state in place of the sprite's own placement.
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<SpriteFrame> frame_;
    Ref<Shader> shader_;
    Blend blend_ = Blend::Premultiplied;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace mippo
