#pragma once

namespace mippo {

/// Patterns are laid out three columns at a time.
inline constexpr int kColumnsPerTriple = 3;
inline constexpr float kColumnWidth = 200;
inline constexpr float kTripleWidth = kColumnsPerTriple * kColumnWidth;

}  // namespace mippo
