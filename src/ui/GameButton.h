#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace mippo {

enum class ButtonSkin {
    Yellow = 1,
    Green = 2,
    On = 3,
    Off = 4,
    Plain = 5,
    CheesePrice = 6,
    DiamondPrice = 7,
    SmallCheesePrice = 8,
    SmallDiamondPrice = 9,
    RewardedVideo = 10,
};

/// A button with a text or a price on it. It does nothing until it is given a callback.
class GameButton : public MenuItem {
public:
    static constexpr int kUsualFontSize = 28;

    static Ref<GameButton> createGameButton(ButtonSkin skin, std::string_view text, int fontSize = kUsualFontSize);
    GameButton(ButtonSkin skin, std::string_view text, int fontSize);

    /// The callback that it starts with.
    static void menuPressed() {}

    Label* label = nullptr;
    /// Null for an unknown skin.
    Sprite* sprite = nullptr;
    ButtonSkin skin;
    /// After the skin's reduction.
    int fontSize;
};

}  // namespace mippo
