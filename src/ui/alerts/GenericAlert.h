#pragma once

#include <string_view>

#include "engine/scene/ColourLayer.h"
#include "ui/GameButton.h"

namespace mippo {

enum class CloseReason { Outside = 0, Cross = 1, MainButton = 2 };

/// The game's dialog: a box that slides up over a dimmed screen. It is modal because the dimming is itself a button.
/// Other alerts derive from it and rearrange its parts.
class GenericAlert : public Layer {
public:
    /// The z at which screens add alerts, and a higher one for those that must cover everything.
    static constexpr int kZ = 200, kTopZ = 300;

    /// The main button shows only when it has a text.
    static Ref<GenericAlert> createGenericAlert(std::string_view title, std::string_view text,
                                                std::string_view buttonText);
    GenericAlert(std::string_view title, std::string_view text, std::string_view buttonText);

    /// Slides the alert out, unless the click comes too soon after another.
    virtual void closeAlert(CloseReason reason);
    virtual void helpPressed(int code);
    /// Slides the alert out whatever was clicked before, and then removes it.
    void slideOut();
    bool isClosing() const { return closing_; }

    /// Shows or hides the main button, and lets a tap outside close the alert or not.
    void setClosable(bool closable);
    /// Makes the dimming, the cross and the main button all do this in place of closing.
    void bindCloseControls(const MenuItem::Callback& callback);

    Sprite* box = nullptr;
    Label* titleLabel = nullptr;
    Label* textLabel = nullptr;
    /// Slides, with the box and `boxMenu` in it.
    Layer* container = nullptr;
    ColourLayer* dimLayer = nullptr;
    Menu* dimMenu = nullptr;
    /// For buttons that must not slide.
    Menu* spareMenu = nullptr;
    Menu* boxMenu = nullptr;
    MenuItem* dimItem = nullptr;
    GameButton* mainButton = nullptr;
    MenuItem* closeItem = nullptr;
    MenuItem* helpItem = nullptr;

protected:
    void setDimming(Colour colour);
    /// A point of the window, counted from its middle.
    Vec2 fromMiddle(float x, float y) const { return size().centre() + Vec2{x, y}; }

private:
    void initGenericAlert(std::string_view title, std::string_view text, std::string_view buttonText);
    void addBox(std::string_view title, std::string_view text);
    void addButtons(std::string_view buttonText);
    MenuItem::Callback closer(CloseReason reason);
    void alertOut() { removeFromParent(); }

    bool closing_ = false;
};

}  // namespace mippo
