/*
 * Draws a layer as one untextured quad, skipped when it has no area.
 */
#include "engine/scene/ColourLayer.h"

#include "engine/graphics/Renderer.h"

namespace mippo {

ColourLayer::ColourLayer(Colour colour) {
    setColour(colour);
    // Needed because `setColour` keeps the node's old alpha.
    setOpacity(colour.a);
}

ColourLayer::ColourLayer(Colour colour, Size size) : ColourLayer(colour) { setSize(size); }

void ColourLayer::draw(Renderer& renderer, const DrawState& state) {
    if (width() <= 0 || height() <= 0) return;
    const Colour tint = makeTint(colour(), state.opacity, state.brightness);
    // Half-transparent layers must blend with what lies below, so they do not count as opaque.
    const bool opaque = tint.a == 255 && isWorthOwnDrawCall(state.transform, size());
    renderer.drawQuad(state.transform, {{}, size()}, {}, tint, {.opaque = opaque});
}

}  // namespace mippo
