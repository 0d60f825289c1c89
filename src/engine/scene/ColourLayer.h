#pragma once

#include "engine/scene/Layer.h"

namespace mippo {

/// A layer filled with one colour, whose alpha becomes the layer's opacity. A size below zero fills nothing.
class ColourLayer : public Layer {
public:
    explicit ColourLayer(Colour colour);
    ColourLayer(Colour colour, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace mippo
