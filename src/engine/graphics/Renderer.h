#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Paint.h"

namespace mippo {

/// Draws into the window or the open render texture, gathering consecutive quads of one texture into one draw call.
class Renderer {
public:
    Renderer();

    /// Starts a frame: `points` is the window's size and `viewport` the pixels that it fills.
    void beginFrame(Size points, Rect viewport);
    void endFrame();

    /// Fills `box` with a part of the paint's texture, given in pixels from its top-left corner; a negative side
    /// mirrors it. `tint` is premultiplied. What is out of view or fully transparent costs nothing.
    void drawQuad(const Transform& transform, const Rect& box, const Rect& region, Colour tint, const Paint& paint);
    /// Untextured quads, four corners each in order around it.
    void drawShapes(const Transform& transform, std::span<const Vertex> corners, Colour tint);
    /// Limits `drawContent` to a rectangle of the target's points.
    void clipped(const Rect& region, const std::function<void()>& drawContent);
    /// Limits `drawContent` to where `drawMask` would draw.
    void masked(const std::function<void()>& drawMask, const std::function<void()>& drawContent);

    /// The part of the target, in points, that drawing can reach.
    const Rect& view() const { return target_.view; }
    /// The window's pixels to a point.
    float density() const { return density_; }
    /// The nearest corner of a pixel of the target.
    Vec2 snapToPixel(Vec2 point) const;

    /// Draws all that has been gathered.
    void flush();
    /// A custom command: runs in order, after all that was drawn before it, and may call GL.
    void command(const std::function<void()>& run);
    /// Pixels of the current target, `x` and `y` from its lower-left corner.
    Image readPixels(int x, int y, int width, int height);
    /// The same into `image`, whose memory is kept and only grows.
    void readPixels(int x, int y, int width, int height, Image& image);
    void setColourMask(bool red, bool green, bool blue, bool alpha);

    /// Of the last whole frame.
    int drawCalls() const { return lastDrawCalls_; }
    /// How many frames have begun.
    long frameNumber() const { return frameNumber_; }

    /// The GL context is about to go: forgets everything that lives in it.
    void contextLost();
    /// A new context is current: textures and programs are rebuilt from their sources.
    void contextReady();

private:
    friend class RenderTexture;

    struct Target {
        /// Null is the window.
        Ref<Texture> texture;
        Size points;
        Rect viewport;
        Rect view;
        int maskDepth = 0;
        unsigned stencilBuffer = 0;
    };

    void beginTarget(const Ref<Texture>& texture);
    void endTarget();
    void applyTarget();
    void applyView();
    void applyMask();
    void clear(Colour premultiplied);
    void clearMask();
    void stamp(const std::function<void()>& drawMask, int depthChange);
    Vec2 pixelsPerPoint() const;

    /// Room for one more quad in the batch, which is drawn first if it is full or of another paint.
    Vertex* addQuad(const Paint& paint);
    Shader& batchShader() const;
    void drawBatch();

    Target target_;
    std::vector<Target> outerTargets_;
    float density_ = 1;
    bool stamping_ = false;

    Paint paint_;
    /// A batch may outlast the nodes that it came from.
    Ref<Texture> heldTexture_;
    Ref<Shader> heldShader_;
    std::vector<Vertex> vertices_;
    int quadCount_ = 0;
    /// A batch in which no quad is tinted or faded takes a cheaper program.
    bool tinted_ = false;

    Ref<Shader> colourShader_;
    Ref<Shader> textureShader_;
    Ref<Shader> tintShader_;
    Ref<Shader> maskShader_;
    int drawCalls_ = 0;
    long frameNumber_ = 0;
    int lastDrawCalls_ = 0;
};

Renderer& renderer();

}  // namespace mippo
