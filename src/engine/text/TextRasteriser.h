#pragma once

#include <string_view>

#include "engine/graphics/Image.h"
#include "engine/text/TextStyle.h"

namespace mippo {

struct TextPicture {
    /// Only as large as the letters and their outline; empty when there is nothing to see.
    Image image;
    /// Where the image lies, in points from the lower-left corner of the text's box.
    Rect box;
};

/// The style's box, with each side of 0 replaced by what the text needs.
Size measureText(std::string_view text, const TextStyle& style);

/// Paints the text with `density` pixels to a point.
TextPicture rasteriseText(std::string_view text, const TextStyle& style, Colour letters, float density);

/// Cairo and Pango set much up for their first picture. Painting a word at launch keeps that out of the frame that
/// first shows a label.
void prepareTextPainting(std::string_view fontFile);

}  // namespace mippo
