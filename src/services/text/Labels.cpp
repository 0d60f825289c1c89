/*
 * Makes labels from a style, choosing the font by the player's language unless the style names
 * one.
 */
#include "services/text/Labels.h"

#include "services/Utils.h"

namespace mippo {

std::string_view fontForLanguage() {
    // Lookups in Localized.cpp set this code, and `ForceLanguage` alone does not. A label made
    // after a change of language but before the next lookup still gets the earlier font.
    const std::string& code = utils().languageCode;
    if (code == "ar" || code == "ur") return "fonts/NotoNaskhArabic-Regular.ttf";
    if (code == "hi" || code == "my" || code == "vi") return "fonts/NotoSans-Regular.ttf";
    if (code == "th") return "fonts/NotoSansThai-Regular.ttf";
    return "fonts/Blogger_Sans-Bold.otf";
}

Ref<Label> makeLabel(std::string_view text, const LabelStyle& style) {
    const std::string_view font = style.font.empty() ? fontForLanguage() : style.font;
    Ref<Label> label = utils().createWithTTF(text, font, style.size, style.box, style.horizontal, style.vertical);
    if (style.outline > 0) label->setOutline(style.outline);
    label->setColour(style.colour);
    label->placeAt(style.position, style.anchor);
    return label;
}

}  // namespace mippo
