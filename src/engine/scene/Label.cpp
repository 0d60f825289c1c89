/*
 * Draws text as one textured quad from a picture that is painted late and kept. A change of text
 * or style goes through `measure`, which updates the size at once and marks the picture stale.
 * Then `draw` repaints it once the density or the painted letter colour no longer matches.
 */
#include "engine/scene/Label.h"

#include "engine/graphics/Renderer.h"
#include "engine/text/TextRasteriser.h"

namespace mippo {
namespace {

/// Tinting white letters is free, but would tint any outline except a black one with them.
bool canBeTinted(const TextStyle& style) {
    const Colour edge = style.outlineColour;
    // Black multiplied by a tint stays black.
    return style.outline <= 0 || (edge.r == 0 && edge.g == 0 && edge.b == 0);
}

bool isOnlyMoved(const Transform& transform) {
    return transform.a == 1 && transform.b == 0 && transform.c == 0 && transform.d == 1;
}

}  // namespace

Label::Label(std::string_view text, TextStyle style) : text_(text), style_(std::move(style)) {
    setAnchor(anchor::kCentre);
    measure();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    measure();
}

void Label::setStyle(TextStyle style) {
    if (style == style_) return;
    style_ = std::move(style);
    measure();
}

void Label::setOutline(float width, Colour colour) {
    TextStyle outlined = style_;
    outlined.outline = width;
    outlined.outlineColour = colour;
    setStyle(std::move(outlined));
}

void Label::measure() {
    setSize(measureText(text_, style_));
    // The size is right at once, but painting waits for `draw`, so several changes in one frame
    // cost one picture.
    pictureDensity_ = 0;
}

void Label::rasterise(float density, Colour letters) {
    // Noted before painting, so that text with an empty picture is not painted again every frame.
    pictureDensity_ = density;
    pictureLetters_ = letters;
    picture_ = nullptr;
    // Captures copies and not the label, so the texture can repaint itself even after the label
    // has changed or gone.
    const auto paint = [text = text_, style = style_, letters, density] {
        return rasteriseText(text, style, letters, density);
    };
    const TextPicture painted = paint();
    if (painted.image.pixels.empty()) return;
    picture_ = make<Texture>(painted.image, [paint] { return paint().image; });
    pictureBox_ = painted.box;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    // Letters and outline may stick out of the measured box, so the view test allows one font size
    // on every side.
    const float overhang = style_.size;
    const Rect reach{-overhang, -overhang, width() + 2 * overhang, height() + 2 * overhang};
    if (state.opacity <= 0 || !renderer.view().intersects(state.transform.apply(reach))) return;

    const bool tinted = canBeTinted(style_);
    // Letters beside a coloured outline are painted in their own colour, so there a new colour
    // means a new picture.
    const Colour letters = tinted ? colour::kWhite : Colour{colour().r, colour().g, colour().b};
    if (pictureDensity_ != renderer.density() || pictureLetters_ != letters) rasterise(renderer.density(), letters);
    if (!picture_) return;

    // Text is only sharp when its pixels fall on the target's.
    Transform transform = state.transform;
    if (isOnlyMoved(transform)) {
        // Snaps the picture's corner, not the node's origin. With the box starting at -2 and the
        // corner snapped to 10, the translation is 12, which puts the corner back on 10.
        const Vec2 corner = renderer.snapToPixel(transform.apply(pictureBox_.origin));
        transform = Transform::translation(corner - pictureBox_.origin);
    }
    // A colour already painted in must not be applied twice; opacity and brightness still are.
    const Colour tint = makeTint(tinted ? colour() : colour::kWhite, state.opacity, state.brightness);
    renderer.drawQuad(transform, pictureBox_, {{}, picture_->size()}, tint, {picture_});
}

}  // namespace mippo
