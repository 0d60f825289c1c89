/*
 * Shows one straight leg of a path as a row of dots taken from a fixed set. create() must come
 * first, as it fills the array that the other methods use; after that, dots are only moved,
 * scaled, shown and hidden.
 */
#include "maze/path/PngPath.h"

#include <algorithm>

#include "engine/graphics/FrameCache.h"
#include "maze/DepthTag.h"

namespace mippo {
namespace {

constexpr float kDotSpacing = 10;
constexpr float kSmallDot = 0.33f;
constexpr float kBigDot = 0.66f;
constexpr float kEatingRange = 3;

}  // namespace

void PngPath::create(Node& layer) {
    const Ref<SpriteFrame> frame = frameCache().frame("Waypoint.png");
    for (Sprite*& dot : dots) {
        dot = layer.addChild(make<Sprite>(frame));
        dot->setTag(kPathDotTag);
        dot->setVisible(false);
    }
}

void PngPath::setPos(Vec2 start, Vec2 end) {
    from = start;
    to = end;
    Calculate(from, to);
}

void PngPath::Calculate(Vec2 start, Vec2 end) {
    // A leg without length has no direction; the dots stay as they were.
    if (start == end) return;
    const Vec2 along = (end - start).normalized();
    // A leg of 47 rounds to index 5, so its six dots end at 50, or at 47 with exactEnd. One of 400
    // stops at index 29, which is 290 along.
    lastIndex = std::min(static_cast<int>(std::lround(getDistance(start, end) / kDotSpacing)), kDotCount - 1);
    for (int i = 0; i <= lastIndex; ++i) {
        dots[i]->setPosition(start + along * (static_cast<float>(i) * kDotSpacing));
        dots[i]->setScale(i == lastIndex ? kBigDot : kSmallDot);
        dots[i]->setVisible(true);
    }
    showsDots_ = true;
    if (exactEnd) dots[lastIndex]->setPosition(end);
    to = dots[lastIndex]->position();
}

void PngPath::checkPos(Vec2 point) {
    const auto reached = std::ranges::find_if(dots, [&](const Sprite* dot) {
        return dot->isVisible() && getDistance(dot->position(), point) <= kEatingRange;
    });
    // Dots he skipped between two checks vanish together with the one he reached.
    if (reached != dots.end()) std::for_each(dots.begin(), reached + 1, [](Sprite* dot) { dot->setVisible(false); });
}

void PngPath::removeBigOne() { dots[lastIndex]->setScale(kSmallDot); }

void PngPath::clean() {
    exactEnd = false;
    if (!std::exchange(showsDots_, false)) return;
    for (Sprite* dot : dots) dot->setVisible(false);
}

void PngPath::refresh(Vec2 end) {
    clean();
    setPos(from, end);
}

}  // namespace mippo
