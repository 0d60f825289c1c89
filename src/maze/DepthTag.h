#pragma once

namespace mippo {

// Children of the world layer are drawn from the back of the room to the front, except those with these tags.

/// The dots of the drawn path, which lie on the floor.
inline constexpr int kPathDotTag = -999;
/// Flat things, which lie over the dots and under all that stands.
inline constexpr int kFloorItemTag = -998;

}  // namespace mippo
