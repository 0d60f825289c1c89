/*
 * Gathers steps that the screens share: making a node, adding it to a parent and placing it, or
 * putting together an endless action. The adders return plain pointers to children that the parent
 * holds, so a caller must not use one after the child is gone.
 */
#include "ui/Widgets.h"

#include "engine/Engine.h"
#include "services/Utils.h"

namespace mippo {

Sprite* addSprite(Node& parent, std::string_view frameName, Vec2 position, Vec2 anchor) {
    Sprite* sprite = parent.addChild(make<Sprite>(frameName));
    sprite->placeAt(position, anchor);
    return sprite;
}

Sprite* addUnseenSprite(Node& parent, std::string_view frameName, Vec2 position) {
    Sprite* sprite = addSprite(parent, frameName, position);
    makeUnseen(*sprite);
    return sprite;
}

// The node stays invisible until an action fades it in and scales it up again.
void makeUnseen(Node& node) {
    node.setScale(0.1f);
    node.setOpacity(0);
}

// Each axis is scaled by itself, so the proportions may change. A node of size 0 by 0 is left
// alone, as there is nothing to divide by.
void stretchOverWindow(Node& node) {
    if (node.size() != Size{}) node.setScale(windowSize().width / node.width(), windowSize().height / node.height());
}

std::vector<Sprite*> addLetterDice(Node& parent, std::string_view word, float y) {
    constexpr float kPitch = 64;
    // The centres of n dice span n - 1 pitches: three dice in a window 800 wide stand at 336, 400
    // and 464. An empty word gives an empty list.
    float x = (windowSize().width - kPitch * (static_cast<float>(word.size()) - 1)) / 2;
    std::vector<Sprite*> dice;
    for (const char letter : word) {
        dice.push_back(addSprite(parent, format("dice_%c.png", letter), {x, y}));
        x += kPitch;
    }
    return dice;
}

MenuItem* addButton(Menu& menu, std::string_view frameName, Vec2 position, MenuItem::Callback onTap, Vec2 anchor) {
    MenuItem* button = menu.addChild(make<MenuItem>(frameName, std::move(onTap)));
    button->placeAt(position, anchor);
    return button;
}

MenuItem* addBackButton(Menu& menu, MenuItem::Callback onTap) {
    const Vec2 corner{safeArea().left() + kScreenMargin, safeArea().top() - kScreenMargin};
    return addButton(menu, "button_back.png", corner, std::move(onTap), anchor::kTopLeft);
}

void addTapCatcher(Node& overlay, MenuItem::Callback onTap) {
    overlay.addChild(make<Menu>())
        ->addChild(make<MenuItem>(make<Layer>(), std::move(onTap)))
        ->setAnchor(anchor::kBottomLeft);
}

void setButtonPicture(MenuItem& button, std::string_view frameName) { button.setImage(make<Sprite>(frameName)); }

// Frames count from 1 to `last`, both included. The action does not end, so in a sequence it can
// only be the last step.
Ref<Action> loopFrames(std::string_view nameFormat, int last, float secondsPerFrame) {
    return repeatForever(animate(Utils::loadAnim(nameFormat, 1, last, secondsPerFrame)));
}

// The costume is looked up when the action is made; a later change needs a new action.
Ref<Action> loopHeroRun() { return loopFrames(costumeFrames("run"), runFrameCount(utils().currentCostume)); }

// A full beat takes twice `secondsEachWay`: pulse(0.3f, 1.2f, 1) repeats every 0.6 s.
Ref<Action> pulse(float secondsEachWay, float first, float second) {
    return repeatForever(sequence(scaleTo(secondsEachWay, first), scaleTo(secondsEachWay, second)));
}

}  // namespace mippo
