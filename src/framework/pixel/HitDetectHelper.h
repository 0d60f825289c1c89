#pragma once

#include <array>

#include "engine/scene/Sprite.h"

namespace frw {

class HitDetectHelper {
public:
    /// Reads one pixel of the target that it is drawn into.
    class HitDetectHelperNode : public mippo::Node {
    public:
        explicit HitDetectHelperNode(mippo::Vec2 point) : pixelPoint_(point) {}

        /// Forgets the pixel.
        void reset();
        void readPixel();
        /// 0 is red, 3 alpha.
        int getPixelValue(int index) const { return pixel_.at(index); }
        bool getPixelRead() const { return pixelRead_; }
        void setPixelRead(bool read) { pixelRead_ = read; }
        mippo::Vec2 getPixelPoint() const { return pixelPoint_; }
        void setPixelPoint(mippo::Vec2 point) { pixelPoint_ = point; }

    protected:
        void draw(mippo::Renderer&, const mippo::DrawState&) override { readPixel(); }

    private:
        std::array<std::uint8_t, 4> pixel_{};
        bool pixelRead_ = false;
        mippo::Vec2 pixelPoint_;
    };

    /// Whether the sprite shows anything at `point`, counted from its own lower-left corner.
    static bool hitTest(mippo::Sprite* sprite, mippo::Vec2 point);
};

}  // namespace frw
