// The renderer's frames, targets and clipping. Gathering and drawing quads is in RendererBatch.cpp.
#include "engine/graphics/Renderer.h"

#include <algorithm>

#include "engine/graphics/Gl.h"

namespace mippo {
namespace {

// Halves round away from zero, so 2.5 becomes 3.
int nearest(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

void Renderer::beginFrame(Size points, Rect viewport) {
    // Quads still gathered belong to the target about to be replaced, so they are drawn first.
    flush();
    // The fields left out keep their defaults: a null texture means the window, and mask depth 0
    // means no stencil test.
    target_ = {.points = points, .viewport = viewport, .view = {{}, points}};
    density_ = pixelsPerPoint().y;
    drawCalls_ = 0;
    ++frameNumber_;
    applyTarget();
    // The view covers the whole target here, so `applyTarget` has switched the scissor off and the
    // clear reaches all of it.
    clear(colour::kBlack);
}

void Renderer::endFrame() {
    flush();
    // Copied after the flush, so that the frame's last batch can still count.
    lastDrawCalls_ = drawCalls_;
}

void Renderer::command(const std::function<void()>& run) {
    flush();
    run();
    // Draws what `run` itself gathered. `run` may also have changed GL state, so the framebuffer,
    // viewport, scissor and stencil test are then set again.
    flush();
    applyTarget();
}

Image Renderer::readPixels(int x, int y, int width, int height) {
    Image image;
    readPixels(x, y, width, height, image);
    return image;
}

void Renderer::readPixels(int x, int y, int width, int height, Image& image) {
    const bool some = width > 0 && height > 0;
    // A width or height of zero or less gives an empty image and no GL call.
    image.width = some ? width : 0;
    image.height = some ? height : 0;
    const auto stride = static_cast<std::ptrdiff_t>(sizeof(Colour)) * image.width;
    image.pixels.resize(stride * image.height);
    if (image.pixels.empty()) return;
    flush();
    const Vec2 corner = target_.viewport.origin + Vec2{x, y};
    glReadPixels(nearest(corner.x), nearest(corner.y), width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int index) { return image.pixels.begin() + index * stride; };
    // GL returns the bottom row first, while an image starts at the top. With 5 rows, 0 and 4 then
    // 1 and 3 change places, and row 2 stays.
    for (int i = 0; i < height / 2; ++i) std::swap_ranges(row(i), row(i + 1), row(height - 1 - i));
}

void Renderer::setColourMask(bool red, bool green, bool blue, bool alpha) {
    flush();
    glColorMask(red, green, blue, alpha);
}

void Renderer::contextLost() {
    flush();
    // Comes after the flush, so that pending quads are in the saved pictures, and before the
    // context number drops to 0.
    Texture::saveDrawnTextures();
    gl::currentContext = 0;
}

void Renderer::contextReady() {
    static int contextsSoFar = 0;
    // Numbers start at 1 and only rise, so a name made in an earlier context fails
    // `gl::isCurrent`.
    gl::currentContext = ++contextsSoFar;
    glDisable(GL_DITHER);
}

Vec2 Renderer::pixelsPerPoint() const {
    return {target_.viewport.size.width / target_.points.width, target_.viewport.size.height / target_.points.height};
}

Vec2 Renderer::snapToPixel(Vec2 point) const {
    const Vec2 scale = pixelsPerPoint();
    // At 1.5 pixels to a point, 3.5 becomes 5.25 pixels, rounds to 5 and returns as 3.33 points.
    return {std::round(point.x * scale.x) / scale.x, std::round(point.y * scale.y) / scale.y};
}

void Renderer::beginTarget(const Ref<Texture>& texture) {
    flush();
    const Rect whole{{}, texture->size()};
    // The new target starts with its own full view, mask depth 0 and no stencil buffer, so outer
    // clips and masks do not reach into it.
    outerTargets_.push_back(std::exchange(target_, {texture, whole.size, whole, whole}));
    applyTarget();
}

void Renderer::endTarget() {
    if (outerTargets_.empty()) return;
    flush();
    if (target_.stencilBuffer != 0) glDeleteRenderbuffers(1, &target_.stencilBuffer);
    target_ = std::move(outerTargets_.back());
    outerTargets_.pop_back();
    applyTarget();
}

void Renderer::applyTarget() {
    // With no context the target is still tracked, but no GL call is made.
    if (gl::currentContext == 0) return;
    if (target_.texture) {
        target_.texture->bindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const auto [origin, size] = target_.viewport;
    glViewport(nearest(origin.x), nearest(origin.y), nearest(size.width), nearest(size.height));
    applyView();
    applyMask();
}

void Renderer::clear(Colour premultiplied) {
    const auto share = [](float channel) { return channel / 255; };
    glClearColor(share(premultiplied.r), share(premultiplied.g), share(premultiplied.b), share(premultiplied.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::clipped(const Rect& region, const std::function<void()>& drawContent) {
    const Rect outer = target_.view;
    const Rect inner = outer.intersection(region);
    // Put as a negation so that a NaN size is turned away too; `drawContent` is then not run.
    if (!(inner.size.width > 0 && inner.size.height > 0)) return;
    const auto setView = [this](const Rect& view) {
        // Gathered quads must be drawn under the scissor that held when they were added.
        flush();
        target_.view = view;
        applyView();
    };
    setView(inner);
    drawContent();
    setView(outer);
}

void Renderer::applyView() {
    if (target_.view == Rect{{}, target_.points}) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Vec2 scale = pixelsPerPoint();
    const Transform toPixels = Transform::translation(target_.viewport.origin) * Transform::scaling(scale.x, scale.y);
    const Rect pixels = toPixels.apply(target_.view);
    const int left = nearest(pixels.left());
    const int bottom = nearest(pixels.bottom());
    glEnable(GL_SCISSOR_TEST);
    // The size comes from the rounded edges, so regions that share an edge meet without a gap or
    // overlap. Edges at 10.4 and 20.6 give 10 and 21, a width of 11, where rounding the width of
    // 10.2 would give 10.
    glScissor(left, bottom, nearest(pixels.right()) - left, nearest(pixels.top()) - bottom);
}

// A pixel's stencil value counts the nested masks that it lies in.
void Renderer::masked(const std::function<void()>& drawMask, const std::function<void()>& drawContent) {
    flush();
    const bool outermost = target_.maskDepth == 0;
    if (outermost) clearMask();
    stamp(drawMask, +1);
    drawContent();
    // The outermost mask can leave its marks, as the next one clears them. A nested mask must take
    // its own back, so that a later sibling finds the outer count again.
    if (outermost) {
        flush();
        target_.maskDepth = 0;
        applyMask();
    } else {
        stamp(drawMask, -1);
    }
}

void Renderer::clearMask() {
    // A texture target gets its stencil buffer with its first mask and keeps it until `endTarget`.
    if (target_.texture && target_.stencilBuffer == 0) {
        glGenRenderbuffers(1, &target_.stencilBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, target_.stencilBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target_.texture->width_, target_.texture->height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target_.stencilBuffer);
    }
    glClear(GL_STENCIL_BUFFER_BIT);
}

void Renderer::stamp(const std::function<void()>& drawMask, int depthChange) {
    // Also flushes, so earlier content is drawn before the stencil state changes.
    setColourMask(false, false, false, false);
    glEnable(GL_STENCIL_TEST);
    // Only pixels at the current depth change. Going from depth 1 to 2, a pixel at 1 becomes 2 and
    // then no longer matches, so overlapping mask quads count once.
    glStencilFunc(GL_EQUAL, target_.maskDepth, ~0U);
    glStencilOp(GL_KEEP, GL_KEEP, depthChange > 0 ? GL_INCR : GL_DECR);
    stamping_ = true;
    drawMask();
    // This flush draws the mask's last quads, so it must come before `stamping_` and the stencil
    // state change.
    setColourMask(true, true, true, true);
    stamping_ = false;
    target_.maskDepth += depthChange;
    applyMask();
}

void Renderer::applyMask() {
    if (target_.maskDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, target_.maskDepth, ~0U);
    // Content is tested against the mask but leaves the counts alone.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

Renderer& renderer() {
    static Renderer instance;
    return instance;
}

}  // namespace mippo
