#pragma once

#include "engine/scene/Node.h"

namespace mippo {

inline void setPaused(Node& node, bool paused) { paused ? node.pause() : node.resume(); }

/// Pauses or resumes the node and its direct children.
inline void setPausedWithChildren(Node& node, bool paused) {
    setPaused(node, paused);
    for (const auto& child : node.children()) setPaused(*child, paused);
}

}  // namespace mippo
