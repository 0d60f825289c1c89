/*
 * Gathers quads that share a paint into one vertex array and draws each run of them with a single
 * call. drawQuad and drawShapes transform corners on the CPU and write them into the slots that
 * addQuad hands out. addQuad flushes when the paint changes or the array is full, and flush gives
 * the batch to drawBatch, which picks the shader, binds the texture and sets the blending. Quads
 * therefore reach GL in the order they were added, and state outside the paint must only change
 * after a flush.
 */
#include <algorithm>
#include <array>

#include "engine/graphics/Gl.h"
#include "engine/graphics/Renderer.h"

namespace mippo {
namespace {

constexpr int kCorners = 4;
// 4096 quads have 16384 vertices, so the highest index, 16383, fits a GLushort.
constexpr int kMaxQuads = 4096;
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

constexpr const char* kVertexShader = R"(
    attribute vec2 a_position;
    attribute vec4 a_colour;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying vec4 v_colour;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
        v_colour = a_colour;
        v_texCoord = a_texCoord;
    })";

// Medium precision cannot address every pixel of a large sheet, and a software driver emulates it slowly.
constexpr const char* kFragmentInputs = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec4 v_colour;
    varying vec2 v_texCoord;
    )";

Ref<Shader> standardShader(const std::string& fragmentBody) {
    return make<Shader>(kVertexShader, kFragmentInputs + ("void main() {" + fragmentBody + "}"));
}

// Quad n sits at vertices 4n to 4n + 3 in every batch, so one list serves them all and a smaller
// batch uses its beginning. Quad 1, for example, gives 4, 5, 6, 4, 6, 7.
const std::vector<GLushort>& batchIndices() {
    static const auto indices = [] {
        std::vector<GLushort> all;
        for (int quad = 0; quad < kMaxQuads; ++quad) {
            for (const int corner : kQuadIndices) all.push_back(static_cast<GLushort>(quad * kCorners + corner));
        }
        return all;
    }();
    return indices;
}

void applyBlend(const Paint& paint) {
    if (paint.opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (paint.blend == Blend::Additive) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
        // Premultiplied colours are added whole: half-transparent white is 0.5 in all four
        // channels and keeps half of what lies beneath.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// GL is given addresses in our own memory and reads them at glDrawElements, so the vertices must
// stay put until then. GL_TRUE scales the colour bytes from 0..255 to 0..1.
void pointAttributesAt(const Vertex& first) {
    glVertexAttribPointer(gl::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(gl::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glVertexAttribPointer(gl::kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.colour);
    for (const GLuint attribute : {gl::kPosition, gl::kTexCoord, gl::kColour}) glEnableVertexAttribArray(attribute);
}

Colour multiplied(Colour a, Colour b) {
    // Adding 127 rounds to the nearest value: 200 * 200 / 255 is 156.86 and gives 157, not 156.
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

}  // namespace

// The array has its full size from the start, so pointers from addQuad are not upset by growth.
// The shaders hold only source text here and are built when first used.
Renderer::Renderer()
    : vertices_(std::size_t{kMaxQuads} * kCorners),
      colourShader_(standardShader("gl_FragColor = v_colour;")),
      textureShader_(standardShader("gl_FragColor = texture2D(u_texture, v_texCoord);")),
      tintShader_(standardShader("gl_FragColor = texture2D(u_texture, v_texCoord) * v_colour;")),
      maskShader_(standardShader("if (texture2D(u_texture, v_texCoord).a < 0.5) discard; gl_FragColor = v_colour;")) {}

void Renderer::drawQuad(const Transform& transform, const Rect& box, const Rect& region, Colour tint,
                        const Paint& paint) {
    // While stamping, maskShader_ goes by the texture's alpha and not by the tint, so a
    // transparent tint still has an effect.
    if (tint.a == 0 && !stamping_) return;
    // Each corner is transformed on its own, so that boxes which share an edge meet without a seam.
    const Vec2 a = transform.apply(Vec2{box.left(), box.bottom()});
    const Vec2 b = transform.apply(Vec2{box.right(), box.bottom()});
    const Vec2 c = transform.apply(Vec2{box.right(), box.top()});
    const Vec2 d = transform.apply(Vec2{box.left(), box.top()});
    // A rotated box has its extremes at any of its corners, so all four are compared. A quad out
    // of view takes no slot and breaks no batch.
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    if (!view().intersects({left, bottom, right - left, top - bottom})) return;

    const Size pixels = paint.texture ? paint.texture->size() : Size{1, 1};
    // Pixels become fractions of the texture: a region at (64, 32) of 128 by 64 in a 256 by 256
    // texture spans (0.25, 0.125) to (0.75, 0.375).
    const Vec2 topLeft{region.origin.x / pixels.width, region.origin.y / pixels.height};
    const Vec2 bottomRight = topLeft + Vec2{region.size.width / pixels.width, region.size.height / pixels.height};
    Vertex* corners = addQuad(paint);
    // This must follow addQuad, whose flush clears the flag; set earlier, it would count for the
    // previous batch. One tinted quad switches the whole batch to tintShader_, where white leaves
    // the others unchanged.
    tinted_ |= tint != colour::kWhite;
    corners[0] = {a, {topLeft.x, bottomRight.y}, tint};
    corners[1] = {b, bottomRight, tint};
    corners[2] = {c, {bottomRight.x, topLeft.y}, tint};
    corners[3] = {d, topLeft, tint};
}

// Takes four corners at a time, in order around the quad as kQuadIndices expects, and ignores an
// incomplete group at the end.
void Renderer::drawShapes(const Transform& transform, std::span<const Vertex> corners, Colour tint) {
    if (tint.a == 0 && !stamping_) return;
    for (; corners.size() >= kCorners; corners = corners.subspan(kCorners)) {
        std::ranges::transform(corners.first(kCorners), addQuad({}), [&](const Vertex& corner) {
            return Vertex{transform.apply(corner.position), {}, multiplied(corner.colour, tint)};
        });
    }
}

Vertex* Renderer::addQuad(const Paint& paint) {
    // Flushing comes before the slot is taken, so quadCount_ stays below kMaxQuads at the return.
    // After a flush paint_ is stale until the next quad replaces it.
    if (quadCount_ == kMaxQuads || paint != paint_) flush();
    if (quadCount_ == 0) {
        paint_ = paint;
        heldTexture_ = paint.texture;
        heldShader_ = paint.shader;
    }
    return &vertices_[static_cast<std::size_t>(quadCount_++) * kCorners];
}

void Renderer::flush() {
    if (quadCount_ == 0) return;
    // Without a context the batch is dropped, yet the count is still reset, or the array would
    // stay full and addQuad would run past its end.
    if (gl::currentContext != 0) drawBatch();
    quadCount_ = 0;
    tinted_ = false;
    heldTexture_ = nullptr;
    heldShader_ = nullptr;
}

// The paint's own shader comes first, even while stamping.
Shader& Renderer::batchShader() const {
    if (paint_.shader) return *paint_.shader;
    if (!paint_.texture) return *colourShader_;
    if (stamping_) return *maskShader_;
    return tinted_ ? *tintShader_ : *textureShader_;
}

void Renderer::drawBatch() {
    if (!batchShader().use(target_.points)) return;
    if (paint_.texture) paint_.texture->bind();
    applyBlend(paint_);
    pointAttributesAt(vertices_.front());
    const auto indexCount = static_cast<GLsizei>(quadCount_ * kQuadIndices.size());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, batchIndices().data());
    ++drawCalls_;
}

}  // namespace mippo
