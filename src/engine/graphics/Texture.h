#pragma once

#include <functional>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Image.h"

namespace mippo {

/// A picture on the graphics card, one point to a pixel.
class Texture : public RefCounted {
public:
    /// Gives the pixels, now and again whenever the GL context has been lost.
    using Source = std::function<std::optional<Image>()>;

    /// Null when the source gives nothing.
    static Ref<Texture> load(Source source);
    /// How many textures exist, for finding leaks.
    static int liveCount();

    /// `image` is what `source` has just given.
    Texture(const Image& image, Source source);
    /// A transparent texture to draw into. Having no source, it is read back before the context goes.
    Texture(int width, int height);
    ~Texture() override;

    Size size() const { return {width_, height_}; }
    /// Known to let nothing show through.
    bool isOpaque() const { return opaque_; }

private:
    friend class Renderer;
    friend class RenderTexture;

    static void saveDrawnTextures();

    void upload(const std::uint8_t* pixels);
    /// Both rebuild the texture first if this context has not seen it.
    void bind();
    void bindAsTarget();
    /// Leaves another framebuffer bound.
    Image readBack();

    int width_;
    int height_;
    bool opaque_ = false;
    Source source_;
    std::optional<Image> saved_;
    unsigned name_ = 0;
    unsigned framebuffer_ = 0;
    int context_ = 0;
};

}  // namespace mippo
