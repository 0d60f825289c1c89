#pragma once

#include <vector>

#include "engine/graphics/Paint.h"
#include "engine/scene/Node.h"

namespace mippo {

/// Plain shapes in the node's own space, kept until `clear`.
class DrawNode : public Node {
public:
    /// A round dot, `diameter` across.
    void drawPoint(Vec2 centre, float diameter, Colour colour);
    /// A convex polygon.
    void drawPolygon(const std::vector<Vec2>& corners, Colour fill, float borderWidth = 0, Colour border = {});
    void clear();

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void addCorner(Vec2 position, Colour colour);
    void addFan(const std::vector<Vec2>& outline, Colour colour);
    /// Fills the band between two outlines of as many corners.
    void addBand(const std::vector<Vec2>& inner, Colour innerColour, const std::vector<Vec2>& outer,
                 Colour outerColour);

    std::vector<Vertex> corners_;
    Vec2 lowest_;
    Vec2 highest_;
};

}  // namespace mippo
