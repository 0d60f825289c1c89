#pragma once

#include "engine/graphics/Texture.h"

namespace mippo {

/// An off-screen target, one point to a pixel, that starts transparent. It can be used in the middle of an update:
/// `target.begin(); sprite->render(renderer()); target.end();`
class RenderTexture {
public:
    RenderTexture(int width, int height);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture();

    /// Sends all drawing here until `end`.
    void begin();
    void beginWithClear(Colour colour = colour::kClear);
    void end();

    /// Outlives the target. Its first row is the bottom one, so a sprite shows it upside down until mirrored.
    const Ref<Texture>& texture() const { return texture_; }
    Size size() const { return texture_->size(); }

private:
    Ref<Texture> texture_;
};

}  // namespace mippo
