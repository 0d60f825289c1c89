#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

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
    float outline = 0;
    Colour outlineColour = colour::kBlack;
};

/// Text, anchored at its centre, as large as its box. `setColour` colours the letters but not their outline.
class Label : public Node {
public:
    Label(std::string_view text, TextStyle style);

    const std::string& text() const { return text_; }
    /// Free when the text is the same.
    void setText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setOutline(float width, Colour colour = colour::kBlack);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::string text_;
    TextStyle style_;
};

}  // namespace mippo
