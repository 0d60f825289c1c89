/*
 * Wraps the drawing of a node and its children in a rectangle clip or a mask, so the node's own
 * picture is cut too.
 */
#include "engine/scene/Clipping.h"

#include "engine/graphics/Renderer.h"

namespace mippo {

void RectangleClip::drawWithChildren(Renderer& renderer, const DrawState& state) {
    renderer.clipped(state.transform.apply(region_), [&] { Node::drawWithChildren(renderer, state); });
}

void StencilClip::drawWithChildren(Renderer& renderer, const DrawState& state) {
    // Without a stencil nothing is drawn, rather than everything.
    if (!stencil_) return;
    renderer.masked([&] { stencil_->render(renderer, {state.transform}); },
                    [&] { Node::drawWithChildren(renderer, state); });
}

}  // namespace mippo
