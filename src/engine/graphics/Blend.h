#pragma once

namespace mippo {

enum class Blend {
    /// Over what is there: (one, one minus source alpha).
    Premultiplied,
    /// Added to what is there: (source alpha, one).
    Additive,
};

}  // namespace mippo
