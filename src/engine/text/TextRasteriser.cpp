#include "engine/text/TextRasteriser.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

#include "engine/text/Fonts.h"

namespace mippo {
namespace {

constexpr float kSmallestSize = 2;
/// Shrunken sizes are whole steps below the wanted one, which keeps the number of scaled fonts small.
constexpr float kSizeStep = 0.5f;
constexpr float kLargestSide = 4096;

Rect toPoints(const PangoRectangle& units) {
    return Transform::scaling(1.0f / PANGO_SCALE, 1.0f / PANGO_SCALE)
        .apply(Rect{units.x, units.y, units.width, units.height});
}

/// 0 for the first of three alignments, 1 for the last.
float shareOf(auto alignment) { return static_cast<float>(static_cast<int>(alignment)) / 2; }

/// Text shaped, wrapped and shrunk to its box. Here y runs down, as it does in Pango.
class TextBlock {
public:
    TextBlock(std::string_view text, const TextStyle& style)
        : style_(style),
          outline_(std::max(style.outline, 0.0f) + style.boldness * style.size),
          layout_(makeLayout(style.font)) {
        if (!layout_) return;
        const Owned<char, g_free> valid(g_utf8_make_valid(std::string(text).c_str(), -1));
        pango_layout_set_text(layout_.get(), valid.get(), -1);
        constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
        pango_layout_set_alignment(layout_.get(), kAlignments[static_cast<int>(style.horizontal)]);
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD);
        if (style.box.width > 0) pango_layout_set_width(layout_.get(), pango_units_from_double(room().width));
        shrinkToFit();
    }

    PangoLayout* layout() const { return layout_.get(); }
    /// How far boldness pushes out the edge of the letters, at the size that they have shrunk to.
    float swell() const { return style_.boldness * em_; }
    bool hasInk() const { return ink_.size.width > 0 && ink_.size.height > 0; }

    Size size() const {
        const auto side = [this](float wanted, float needed) {
            return wanted > 0 ? wanted : std::ceil(needed + 2 * outline_);
        };
        return {side(style_.box.width, lines_.size.width), side(style_.box.height, lines_.size.height)};
    }

    /// Where the layout's origin lies in the box.
    Vec2 origin() const {
        const Vec2 spare{size().width - 2 * outline_ - lines_.size.width,
                         size().height - 2 * outline_ - lines_.size.height};
        Vec2 origin = Vec2{spare.x * shareOf(style_.horizontal), spare.y * shareOf(style_.vertical)} - lines_.origin;
        if (style_.box.height > 0) {
            // Lines may be taller than the box as long as their ink is in it.
            const float inkEnd = ink_.origin.y + ink_.size.height;
            origin.y = std::max(std::min(origin.y, room().height - inkEnd), -ink_.origin.y);
        }
        return origin + Vec2{outline_, outline_};
    }

    /// All that the letters and their outline cover of the box.
    Rect inkWithOutline() const {
        return {origin() + ink_.origin - Vec2{outline_, outline_},
                {ink_.size.width + 2 * outline_, ink_.size.height + 2 * outline_}};
    }

private:
    Size room() const {
        return {std::max(style_.box.width - 2 * outline_, 1.0f), std::max(style_.box.height - 2 * outline_, 1.0f)};
    }

    /// Lays the text out that many steps smaller than wanted, and tells whether it fits.
    bool tryShrinking(int steps) {
        em_ = std::max(style_.size - static_cast<float>(steps) * kSizeStep, kSmallestSize);
        const Owned<PangoFontDescription, pango_font_description_free> font(
            pango_font_description_copy(pango_layout_get_font_description(layout())));
        pango_font_description_set_absolute_size(font.get(), em_ * PANGO_SCALE);
        pango_layout_set_font_description(layout(), font.get());

        PangoRectangle ink;
        PangoRectangle lines;
        pango_layout_get_extents(layout(), &ink, &lines);
        ink_ = toPoints(ink);
        lines_ = toPoints(lines);
        constexpr float kRounding = 0.01f;
        return (style_.box.width <= 0 || lines_.size.width <= room().width + kRounding) &&
               (style_.box.height <= 0 || ink_.size.height <= room().height);
    }

    /// The fonts of tall scripts leave much air between lines, which is given up before the letters are made smaller.
    bool tightenLines() {
        constexpr float kTightPitchInEms = 1.4f;
        constexpr float kTightest = 0.8f;
        const float pitch = lines_.size.height / static_cast<float>(pango_layout_get_line_count(layout()));
        const float factor = kTightPitchInEms * style_.size / pitch;
        if (!(factor < 1)) return false;
        pango_layout_set_line_spacing(layout(), std::max(factor, kTightest));
        return true;
    }

    void shrinkToFit() {
        if (tryShrinking(0)) return;
        if (tightenLines() && tryShrinking(0)) return;
        int tooFew = 0;
        int enough = static_cast<int>((style_.size - kSmallestSize) / kSizeStep);
        while (enough - tooFew > 1) {
            const int middle = (tooFew + enough) / 2;
            (tryShrinking(middle) ? enough : tooFew) = middle;
        }
        tryShrinking(enough);
    }

    const TextStyle& style_;
    /// With the room that boldness takes.
    float outline_;
    float em_ = 0;
    LayoutPtr layout_;
    Rect ink_;
    Rect lines_;
};

void setSource(cairo_t* cairo, Colour colour) {
    cairo_set_source_rgba(cairo, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
}

void paintLetters(cairo_t* cairo, const TextBlock& block, const TextStyle& style, Colour letters) {
    const auto stroke = [cairo](Colour colour, float reach) {
        setSource(cairo, colour);
        cairo_set_line_width(cairo, 2 * reach);
        cairo_stroke_preserve(cairo);
    };
    pango_cairo_layout_path(cairo, block.layout());
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    if (style.outline > 0) stroke(style.outlineColour, style.outline + block.swell());
    if (block.swell() > 0) stroke(letters, block.swell());
    setSource(cairo, letters);
    cairo_fill(cairo);
}

/// Cairo keeps a pixel as one native word of alpha, red, green and blue.
void convertFromCairo(Bytes& pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += sizeof(Colour)) {
        std::uint32_t word = 0;
        std::memcpy(&word, &pixels[at], sizeof word);
        const auto byteAt = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
        const Colour colour{byteAt(16), byteAt(8), byteAt(0), byteAt(24)};
        std::memcpy(&pixels[at], &colour, sizeof colour);
    }
}

}  // namespace

Size measureText(std::string_view text, const TextStyle& style) {
    return style.box.width > 0 && style.box.height > 0 ? style.box : TextBlock(text, style).size();
}

TextPicture rasteriseText(std::string_view text, const TextStyle& style, Colour letters, float density) {
    const TextBlock block(text, style);
    if (!block.hasInk() || !(density > 0)) return {};
    const Rect ink = block.inkWithOutline();
    density = std::min(density, (kLargestSide - 4) / std::max(ink.size.width, ink.size.height));

    // A clear pixel all round lets the edge filter smoothly when the label is scaled or turned.
    const Vec2 corner{std::floor(ink.origin.x * density) - 1, std::floor(ink.origin.y * density) - 1};
    const int width = static_cast<int>(std::ceil(ink.size.width * density)) + 3;
    const int height = static_cast<int>(std::ceil(ink.size.height * density)) + 3;
    const int stride = width * static_cast<int>(sizeof(Colour));
    Image image{width, height, Bytes(static_cast<std::size_t>(stride) * height)};
    {
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(
            cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, stride));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        cairo_translate(cairo.get(), -corner.x, -corner.y);
        cairo_scale(cairo.get(), density, density);
        cairo_translate(cairo.get(), block.origin().x, block.origin().y);
        paintLetters(cairo.get(), block, style, letters);
    }
    convertFromCairo(image.pixels);

    const Size size = image.bounds().size * (1 / density);
    return {std::move(image), {{corner.x / density, block.size().height - corner.y / density - size.height}, size}};
}

void prepareTextPainting(std::string_view fontFile) {
    const TextStyle style{.font = std::string(fontFile), .size = 30, .outline = 2};
    rasteriseText("Ag", style, colour::kWhite, 1);
}

}  // namespace mippo
