#pragma once

#include <vector>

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
};

}  // namespace mippo
