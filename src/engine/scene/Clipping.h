#pragma once

#include "engine/scene/Node.h"

namespace mippo {

/// Shows its children only inside a rectangle of its own space. It can be nested, moved and scaled, but not turned.
class RectangleClip : public Node {
public:
    explicit RectangleClip(Rect region) : region_(region) {}

    Rect region() const { return region_; }
    void setRegion(Rect region) { region_ = region; }

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    Rect region_;
};

/// Shows its children only where its stencil, a node in the same space that is not itself shown, would draw.
class StencilClip : public Node {
public:
    explicit StencilClip(Ref<Node> stencil) : stencil_(std::move(stencil)) {}

    Node* stencil() const { return stencil_; }

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> stencil_;
};

}  // namespace mippo
