#include "engine/graphics/RenderTexture.h"

#include "engine/graphics/Gl.h"
#include "engine/graphics/Renderer.h"

namespace mippo {

RenderTexture::RenderTexture(int width, int height) : texture_(make<Texture>(width, height)) {}

RenderTexture::~RenderTexture() {
    // A picture that lives on is now final, so one look at it can spare blending it in every frame.
    if (texture_->referenceCount() == 1 || !gl::isCurrent(texture_->context_)) return;
    renderer().command([this] {
        const Image picture = texture_->readBack();
        texture_->opaque_ = picture.isOpaque(picture.bounds());
    });
}

void RenderTexture::begin() { renderer().beginTarget(texture_); }

void RenderTexture::beginWithClear(Colour colour) {
    begin();
    renderer().clear(premultiplied(colour));
}

void RenderTexture::end() { renderer().endTarget(); }

}  // namespace mippo
