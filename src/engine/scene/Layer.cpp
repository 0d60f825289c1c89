/*
 * Reads the window's size once, at construction; nothing here follows later changes.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Stage.h"

namespace mippo {

Layer::Layer() {
    placeByCorner();
    setAnchor(anchor::kCentre);
    setSize(windowSize());
}

}  // namespace mippo
