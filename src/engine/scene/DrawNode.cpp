/*
 * Builds dots and polygons out of four-cornered pieces and hands them to the renderer in one call.
 * Shapes are appended to `corners_` as fans and bands, in call order, until `clear`. Along the way
 * `addCorner` grows the box that `draw` tests against the view.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"

namespace mippo {
namespace {

std::vector<Vec2> circle(Vec2 centre, float radius, int sides) {
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i) {
        const float angle = toRadians(360.0f * static_cast<float>(i) / static_cast<float>(sides));
        corners.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return corners;
}

/// The outline with every side moved sideways by `distance`, and mitred corners.
std::vector<Vec2> shifted(const std::vector<Vec2>& outline, float distance) {
    // Bounds the divisor below, so that a very sharp corner does not shoot far out.
    constexpr float kMitreLimit = 0.25f;
    const auto normal = [](Vec2 side) { return Vec2{side.y, -side.x}.normalized(); };
    const std::size_t count = outline.size();
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = normal(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = normal(outline[(i + 1) % count] - outline[i]);
        // At a right angle the normals' dot product is 0, so the corner moves by their plain sum;
        // on a straight run it is 1, and twice the normal is halved again.
        corners.push_back(outline[i] + (before + after) * (distance / std::max(1 + before.dot(after), kMitreLimit)));
    }
    return corners;
}

}  // namespace

void DrawNode::drawPoint(Vec2 centre, float diameter, Colour colour) {
    // The negated test turns NaN away too, before the cast to int.
    if (!(diameter > 0)) return;
    // The rim fades out over one point, which smooths it.
    constexpr float kHalfRim = 0.5f;
    // About one side for each point of diameter: 20 across gives 20 sides, 3 across still gets 8.
    const int sides = static_cast<int>(std::clamp(diameter, 8.0f, 64.0f));
    // A dot 20 across has a solid core of radius 9.5 and a rim that ends at 10.5. Below a diameter
    // of 1 the core shrinks to nothing and only the rim shows.
    const auto core = circle(centre, std::max(diameter / 2 - kHalfRim, 0.0f), sides);
    addFan(core, colour);
    addBand(core, colour, circle(centre, diameter / 2 + kHalfRim, sides), colour::kClear);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& corners, Colour fill, float borderWidth, Colour border) {
    addFan(corners, fill);
    // The border straddles the outline: a width of 4 reaches 2 to either side, whichever way round
    // the corners run. It comes after the fill and so covers its edge.
    if (borderWidth > 0) addBand(shifted(corners, -borderWidth / 2), border, shifted(corners, borderWidth / 2), border);
}

void DrawNode::clear() { corners_.clear(); }

void DrawNode::addCorner(Vec2 position, Colour colour) {
    // The first corner after `clear` starts the box afresh, which is why `clear` leaves the old
    // bounds alone.
    if (corners_.empty()) lowest_ = highest_ = position;
    lowest_ = {std::min(lowest_.x, position.x), std::min(lowest_.y, position.y)};
    highest_ = {std::max(highest_.x, position.x), std::max(highest_.y, position.y)};
    corners_.push_back({position, {}, premultiplied(colour)});
}

void DrawNode::addFan(const std::vector<Vec2>& outline, Colour colour) {
    // Takes two triangles at a time as one piece of four corners. Five corners give 0, 1, 2, 3 and
    // then 0, 3, 4, 4, where the repeated last corner makes an empty triangle. Fewer than three
    // corners give nothing.
    for (std::size_t i = 1; i + 1 < outline.size(); i += 2) {
        const Vec2 last = outline[std::min(i + 2, outline.size() - 1)];
        for (const Vec2 corner : {outline[0], outline[i], outline[i + 1], last}) addCorner(corner, colour);
    }
}

void DrawNode::addBand(const std::vector<Vec2>& inner, Colour innerColour, const std::vector<Vec2>& outer,
                       Colour outerColour) {
    for (std::size_t i = 0; i < inner.size(); ++i) {
        // Wraps round, so the last piece closes the ring.
        const std::size_t next = (i + 1) % inner.size();
        addCorner(inner[i], innerColour);
        addCorner(outer[i], outerColour);
        addCorner(outer[next], outerColour);
        addCorner(inner[next], innerColour);
    }
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    const Rect extent{lowest_, {highest_.x - lowest_.x, highest_.y - lowest_.y}};
    if (!renderer.view().intersects(state.transform.apply(extent))) return;
    renderer.drawShapes(state.transform, corners_, makeTint(colour(), state.opacity, state.brightness));
}

}  // namespace mippo
