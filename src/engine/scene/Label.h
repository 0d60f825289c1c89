#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace mippo {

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
    void measure();
    void rasterise(float density, Colour letters);

    std::string text_;
    TextStyle style_;

    Ref<Texture> picture_;
    Rect pictureBox_;
    /// What the picture was made for; a density of 0 means that it is out of date.
    float pictureDensity_ = 0;
    Colour pictureLetters_;
};

}  // namespace mippo
