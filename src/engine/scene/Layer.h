#pragma once

#include "engine/scene/Node.h"

namespace mippo {

/// A window-sized node, placed by its lower-left corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
};

/// The root of all that one screen shows.
class Scene : public Layer {
public:
    Scene() = default;
    /// A scene that holds one screen's layer.
    explicit Scene(const Ref<Node>& layer) { addChild(layer); }
};

}  // namespace mippo
