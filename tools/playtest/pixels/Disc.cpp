/*
 * Builds the disc as raw pixels, row by row, so that its shape follows from the diameter alone.
 */
#include "playtest/pixels/Disc.h"

namespace mippo::playtest {

Ref<Sprite> makeDisc(int diameter, std::uint8_t alpha) {
    return make<Sprite>(Texture::load([=] {
        const float radius = static_cast<float>(diameter) / 2;
        Image image{diameter, diameter};
        for (int i = 0; i < diameter * diameter; ++i) {
            const Vec2 pixelCentre = Vec2{i % diameter, i / diameter} + Vec2{0.5f, 0.5f};
            const bool inside = pixelCentre.distanceTo({radius, radius}) < radius;
            // Every byte of the pixel gets the alpha, which makes it premultiplied white.
            image.pixels.insert(image.pixels.end(), sizeof(Colour), inside ? alpha : 0);
        }
        return image;
    }));
}

}  // namespace mippo::playtest
