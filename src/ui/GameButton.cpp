/*
 * Builds a button from a table row that pairs a skin with a picture, a text box, an outline and a
 * font scale. The constructor looks the row up once and makes the picture and the label from its
 * copy. Nothing reads the table after that, so assigning the public `skin` later does not redraw
 * the button.
 */
#include "ui/GameButton.h"

#include <algorithm>

#include "services/text/Labels.h"

namespace mippo {
namespace {

struct Skin {
    ButtonSkin skin{};
    std::string_view picture;
    // Rows that give no box of their own, such as Yellow and Green, keep this one.
    Rect labelBox{13, 11, 260, 57};
    float outline = 0;
    float fontScale = 1;
};

constexpr Skin kSkins[] = {
    {ButtonSkin::Yellow, "button_rect_yellow.png"},
    {ButtonSkin::Green, "button_rect_green.png"},
    {ButtonSkin::On, "button_rect_on.png", {13, 19, 190, 41}},
    {ButtonSkin::Off, "button_rect_off.png", {13, 19, 190, 41}},
    {ButtonSkin::Plain, "button_rect.png", {19, 20, 224, 43}},
    {ButtonSkin::CheesePrice, "button_coin.png", {15, 13, 76, 58}, 1},
    {ButtonSkin::DiamondPrice, "button_diamond.png", {15, 13, 76, 58}, 1},
    {ButtonSkin::SmallCheesePrice, "button_coin_small.png", {11, 9, 59, 41}, 1, 0.8f},
    {ButtonSkin::SmallDiamondPrice, "button_diamond_small.png", {11, 9, 53, 42}, 1, 0.9f},
    {ButtonSkin::RewardedVideo, "button_rewarded.png", {15, 13, 76, 58}, 1},
};

// A skin without a row gets a default Skin, whose empty picture makes the constructor skip the
// image and leave `sprite` null.
Skin looksOf(ButtonSkin skin) {
    const auto* found = std::ranges::find(kSkins, skin, &Skin::skin);
    return found == std::end(kSkins) ? Skin{} : *found;
}

}  // namespace

Ref<GameButton> GameButton::createGameButton(ButtonSkin skin, std::string_view text, int fontSize) {
    return make<GameButton>(skin, text, fontSize);
}

GameButton::GameButton(ButtonSkin skin, std::string_view text, int fontSize) : skin(skin) {
    setCallback(menuPressed);
    const Skin looks = looksOf(skin);
    // The product is cut to a whole number: 28 at a scale of 0.8 is 22.4, so the label gets size
    // 22.
    this->fontSize = static_cast<int>(static_cast<float>(fontSize) * looks.fontScale);
    if (!looks.picture.empty()) {
        const auto picture = make<Sprite>(looks.picture);
        setImage(picture);
        sprite = picture;
    }
    label = addChild(makeLabel(text, {.size = static_cast<float>(this->fontSize),
                                      .box = looks.labelBox.size,
                                      .outline = looks.outline,
                                      .anchor = anchor::kBottomLeft,
                                      .position = looks.labelBox.origin}));
}

}  // namespace mippo
