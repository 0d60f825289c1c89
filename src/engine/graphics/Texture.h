#pragma once

#include <functional>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Image.h"

namespace mippo {

/// Asks a texture to be put on the card later, by `Texture::putUpSome`.
struct PutUpLater {};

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
    /// Keeps the pixels until `putUpSome` has put them all on the card, or the texture is first drawn.
    Texture(Image image, Source source, PutUpLater);
    /// A transparent texture to draw into. Having no source, it is read back before the context goes.
    Texture(int width, int height);
    ~Texture() override;

    Size size() const { return {width_, height_}; }
    /// Known to let nothing show through.
    bool isOpaque() const { return opaque_; }
    /// Puts up the next rows of a deferred texture, about `bytes` of them; true once all are up. A large picture can
    /// so be put up over several frames, while the pixels in memory wait no longer than that. With no GL context the
    /// pixels are dropped, as the texture is rebuilt from its source when it is first drawn.
    bool putUpSome(std::size_t bytes);
    /// Frees the card's copy, and any pixels waiting to go up, of a texture with a source; it is rebuilt from its
    /// source when next drawn or put up.
    void release();
    /// Rebuilds a released texture now, rather than when it is drawn.
    void putUp() { bind(); }
    /// On the card in the current GL context, whole.
    bool isUp() const;
    /// Deferred, with its pixels still in memory.
    bool isWaiting() const { return waiting_.has_value(); }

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
    /// The pixels of a deferred texture that are not all up yet, and how many rows are.
    std::optional<Image> waiting_;
    int rowsUp_ = 0;
    unsigned name_ = 0;
    unsigned framebuffer_ = 0;
    int context_ = 0;
};

}  // namespace mippo
