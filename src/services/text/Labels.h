#pragma once

#include <string_view>

#include "engine/scene/Label.h"

namespace mippo {

/// How a label looks and where it goes. Name only what differs: `{.size = 36, .box = titleBox, .outline = 2}`.
struct LabelStyle {
    float size = 24;
    /// Text wraps and shrinks to fit it; without one the label is as large as its text.
    Size box;
    /// The width of the black outline.
    float outline = 0;
    HAlign horizontal = HAlign::Centre;
    VAlign vertical = VAlign::Centre;
    Colour colour = colour::kWhite;
    Vec2 anchor = anchor::kCentre;
    Vec2 position;
    /// Only for a font other than the language's.
    std::string_view font;
};

/// The font file for the player's language.
std::string_view fontForLanguage();

/// A label in the font of the player's language.
Ref<Label> makeLabel(std::string_view text, const LabelStyle& style);

}  // namespace mippo
