#pragma once

#include <string>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

namespace mippo {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextStyle {
    /// A packaged font file; letters that it lacks come from the other packaged fonts.
    std::string font;
    /// The em, in points.
    float size = 24;
    /// Text wraps in the box and shrinks rather than clips. A side of 0 takes what the text needs.
    Size box;
    HAlign horizontal = HAlign::Centre;
    VAlign vertical = VAlign::Centre;
    /// Thickens the letters on every side, by this share of the em.
    float boldness = 0;
    float outline = 0;
    Colour outlineColour = colour::kBlack;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace mippo
