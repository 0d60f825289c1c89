/*
 * Moves one wide layer of cards inside a window-sized clip and lights the dot that matches its
 * place. A touch stops a running glide and notes where the strip lay; dragging offsets it from
 * there, and lifting either glides to the tapped spot on the dot bar or lets a fast flick run on.
 * Drags and flicks do nothing while the cards fit the window.
 */
#include "screens/common/Pager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/DrawNode.h"

namespace mippo {
namespace {

constexpr float kCardPitch = 290;
constexpr Size kDotBar{380, 60};
constexpr float kDotSize = 10;
constexpr Colour kDimDot{128, 128, 128, 179};
constexpr int kFewestCardsWithDots = 3;
constexpr float kFarthestTap = 20;
constexpr float kSlowestFlick = 300;

}  // namespace

Pager::Pager() : RectangleClip({{}, windowSize()}) {
    setSize(windowSize());
    itemsLayer = addChild(make<Layer>());
    dotsLayer = addChild(make<Layer>());
    dotsLayer->setSize(kDotBar);
    dotsLayer->setX((width() - kDotBar.width) / 2);
    clear();

    listenToTouches({.began =
                         [this](const Touch& touch) {
                             // A glide left running would go on moving the strip under the finger,
                             // and the start noted next would be out of date.
                             itemsLayer->stopAllActions();
                             layerStart_ = itemsLayer->x();
                             flick_.begin(touch);
                             return true;
                         },
                     .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                     .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

void Pager::clear() {
    itemsLayer->stopAllActions();
    itemsLayer->removeAllChildren();
    itemsLayer->setPosition({0, height()});
    itemsLayer->setSize(size());
    dotsLayer->removeAllChildren();
    // These are bare pointers to children of dotsLayer, so the list is emptied together with the
    // layer.
    litDots_.clear();
}

void Pager::showCards(const std::vector<ItemRecord>& records, float top, const CardHandler& onButton) {
    clear();
    const int count = static_cast<int>(records.size());
    for (int i = 0; i < count; ++i) {
        ScrollItem* card = itemsLayer->addChild(ScrollItem::createScrollItem(i + 1, records[i]));
        card->setPosition({15 + kCardPitch * static_cast<float>(i), -top});
        card->button->setCallback([card, onButton] { onButton(*card); });
    }
    itemsLayer->setSize({kCardPitch * static_cast<float>(count), height()});
    if (count >= kFewestCardsWithDots) addDots(count);
}

void Pager::addDots(int count) {
    const auto addDot = [this](Vec2 place, Colour colour) {
        DrawNode* dot = dotsLayer->addChild(make<DrawNode>());
        dot->drawPoint(place, kDotSize, colour);
        return dot;
    };
    for (int i = 0; i < count; ++i) {
        // showCards asks for at least 3 dots, so this never divides by zero. With 3 dots the
        // centres stand at 5, 190 and 375.
        const float along = static_cast<float>(i) / static_cast<float>(count - 1);
        const Vec2 place{kDotSize / 2 + along * (kDotBar.width - kDotSize), kDotBar.height / 2};
        addDot(place, kDimDot);
        litDots_.push_back(addDot(place, colour::kWhite));
    }
    updateRadio(0);
}

void Pager::updateRadio(float fraction) {
    const int count = static_cast<int>(litDots_.size());
    // With 5 dots, 0.5 lights index 2, and 1 gives 5, which is capped to 4. Without dots the cap
    // is -1, below the lower bound, which std::clamp does not allow.
    const int lit = std::max(std::min(static_cast<int>(fraction * static_cast<float>(count)), count - 1), 0);
    for (int i = 0; i < count; ++i) litDots_[i]->setVisible(i == lit);
}

void Pager::onTouchMoved(const Touch& touch) {
    // With no excess, the clamp below could get crossed bounds and the fraction a division by
    // zero.
    if (excess() <= 0) return;
    flick_.move(touch);
    itemsLayer->setX(std::clamp(layerStart_ + touch.location.x - touch.start.x, -excess(), 0.0f));
    updateRadio(-itemsLayer->x() / excess());
}

void Pager::onTouchEnded(const Touch& touch) {
    const float alongBar = (touch.location.x - dotsLayer->x()) / kDotBar.width;
    const bool onBar = touch.location.y < kDotBar.height && alongBar > 0 && alongBar < 1;
    if (onBar && std::abs(touch.location.x - touch.start.x) < kFarthestTap) return glideTo(alongBar);

    const auto motion = flick_.end(touch);
    if (!motion || excess() <= 0) return;
    const float speed = motion->velocity().x;
    // The strip runs on by a tenth of the speed: with an excess of 450, the strip at -200 and a
    // speed of -600, the target is 260 / 450, about 0.58.
    if (std::abs(speed) > kSlowestFlick) glideTo(std::clamp(-(itemsLayer->x() + 0.1f * speed) / excess(), 0.0f, 1.0f));
}

void Pager::glideTo(float fraction) {
    itemsLayer->run(moveTo(0.3f, {-excess() * fraction, itemsLayer->y()}));
    updateRadio(fraction);
}

}  // namespace mippo
