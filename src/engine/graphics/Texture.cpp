/*
 * Keeps pictures on the graphics card and brings them back when the GL context changes. context_
 * tells which context name_ and framebuffer_ belong to; in another one they mean nothing and are
 * neither used nor deleted. bind restores the pixels from source_, else from the copy in saved_,
 * else as a blank picture. A deferred texture holds its pixels in waiting_ until putUpSome has
 * sent the last row.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "engine/graphics/Gl.h"

namespace mippo {
namespace {

/// Never destroyed, because other statics release their textures as the program ends.
std::unordered_set<Texture*>& liveTextures() {
    static auto* const textures = new std::unordered_set<Texture*>;
    return *textures;
}

}  // namespace

Ref<Texture> Texture::load(Source source) {
    const auto image = source();
    return image ? make<Texture>(*image, std::move(source)) : nullptr;
}

int Texture::liveCount() { return static_cast<int>(liveTextures().size()); }

Texture::Texture(const Image& image, Source source) : Texture(image.width, image.height) {
    opaque_ = image.isOpaque(image.bounds());
    source_ = std::move(source);
    // Without a context nothing is uploaded, and context_ stays 0 so that bind fetches the pixels
    // later.
    if (gl::currentContext != 0 && !image.pixels.empty()) upload(image.pixels.data());
}

Texture::Texture(Image image, Source source, PutUpLater) : Texture(image.width, image.height) {
    opaque_ = image.isOpaque(image.bounds());
    source_ = std::move(source);
    if (!image.pixels.empty()) waiting_ = std::move(image);
}

bool Texture::putUpSome(std::size_t bytes) {
    if (!waiting_) return true;
    if (gl::currentContext == 0) {
        waiting_.reset();
        return true;
    }
    const std::size_t rowBytes = sizeof(Colour) * width_;
    // The first call only reserves storage. If the context changed midway, the rows already sent
    // are gone and the work starts over.
    if (rowsUp_ == 0 || !gl::isCurrent(context_)) {
        upload(nullptr);
        rowsUp_ = 0;
    }
    const auto rowsLeft = static_cast<std::size_t>(height_ - rowsUp_);
    // At least one row goes up, so a small budget still makes progress. With 1024 pixels of 4
    // bytes to a row, 10000 bytes send 2 rows.
    const int rows = static_cast<int>(std::clamp<std::size_t>(bytes / rowBytes, 1, rowsLeft));
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rowsUp_, width_, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    waiting_->pixels.data() + rowBytes * rowsUp_);
    rowsUp_ += rows;
    if (rowsUp_ < height_) return false;
    Image::discardInBackground(std::move(*waiting_));
    // A moved-from image still counts as present in the optional, so without this the texture
    // would go on waiting.
    waiting_.reset();
    return true;
}

bool Texture::isUp() const { return gl::isCurrent(context_) && !waiting_; }

void Texture::release() {
    // A texture without a source could not be rebuilt, so it keeps its copy.
    if (!source_) return;
    waiting_.reset();
    rowsUp_ = 0;
    if (!gl::isCurrent(context_)) return;
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &name_);
    framebuffer_ = 0;
    name_ = 0;
    context_ = 0;
}

// A size of at least 1 keeps divisions by it defined, as in putUpSome.
Texture::Texture(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    liveTextures().insert(this);
}

Texture::~Texture() {
    liveTextures().erase(this);
    if (!gl::isCurrent(context_)) return;
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &name_);
}

// Has to run while the old context is still current, since it reads from the card. Textures with a
// source are passed over.
void Texture::saveDrawnTextures() {
    for (Texture* texture : liveTextures()) {
        if (!texture->source_ && gl::isCurrent(texture->context_)) texture->saved_ = texture->readBack();
    }
}

void Texture::upload(const std::uint8_t* pixels) {
    context_ = gl::currentContext;
    // The old framebuffer was tied to the old texture; bindAsTarget makes another. The new texture
    // is left bound, which bind relies on.
    framebuffer_ = 0;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::bind() {
    // Drawn before it is complete, so all the remaining rows go up at once.
    if (waiting_) putUpSome(std::numeric_limits<std::size_t>::max());
    if (gl::isCurrent(context_)) {
        glBindTexture(GL_TEXTURE_2D, name_);
        return;
    }
    const auto image = source_ ? source_() : std::exchange(saved_, std::nullopt);
    // GL reads width_ * height_ pixels, so an image of another size, perhaps from a changed file,
    // must not be uploaded.
    if (image && image->width == width_ && image->height == height_) {
        upload(image->pixels.data());
    } else {
        upload(Bytes(sizeof(Colour) * width_ * height_).data());
    }
}

void Texture::bindAsTarget() {
    bind();
    if (framebuffer_ != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return;
    }
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
}

Image Texture::readBack() {
    Image image{width_, height_, Bytes(sizeof(Colour) * width_ * height_)};
    bindAsTarget();
    // Rows come back in the order upload sends them, so a saved copy needs no flipping.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace mippo
