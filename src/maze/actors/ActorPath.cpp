#include "maze/actors/Actor.h"

namespace mippo {

void Actor::createPathRoute(Node& layer) {
    poolIndex = 0;
    dotPool = std::vector<PngPath>(kDotPoolSize);
    for (PngPath& segment : dotPool) segment.create(layer);
}

bool Actor::takesPath() const {
    return !isOutOfAction() && tubeCode == ObjectCode::None && !inOil && dotQueue.size() < kDotPoolSize;
}

void Actor::AddWayPoint(Vec2 point, bool exactEnd) {
    if (!takesPath()) return;
    if (!moving && !hidden) {
        moving = true;
        if (lastDot) std::exchange(lastDot, nullptr)->clean();
        return walkSegment(laySegment(getPosition(), point, exactEnd));
    }

    PngPath* before = !dotQueue.empty() ? dotQueue.back() : hidden ? nullptr : currentDot;
    if (before) before->removeBigOne();
    laySegment(before ? before->to : getPosition(), point, exactEnd);
    if (hidden) currentDot = dotQueue.front();
}

PngPath& Actor::laySegment(Vec2 from, Vec2 to, bool exactEnd) {
    PngPath& segment = dotPool[poolIndex];
    poolIndex = (poolIndex + 1) % kDotPoolSize;
    segment.exactEnd = exactEnd;
    segment.setPos(from, to);
    dotQueue.push_back(&segment);
    return segment;
}

void Actor::ReplaceLastWayPoint(Vec2 point) {
    if (!takesPath()) return;
    if (moving || hidden) {
        if (PngPath* last = dotQueue.empty() ? currentDot : dotQueue.back()) last->refresh(point);
        return;
    }
    poolIndex = 0;
    dotPool.front().setPos(getPosition(), point);
    walkSegment(dotPool.front());
    targetPoint = point;
}

void Actor::walkSegment(PngPath& segment) {
    if (lastDot && lastDot != &segment) lastDot->clean();
    currentDot = lastDot = &segment;
    targetPoint = segment.to;
}

void Actor::takeNextSegment() {
    inOil = false;
    if (currentDot) std::exchange(currentDot, nullptr)->clean();
    if (!dotQueue.empty()) {
        walkSegment(*dotQueue.front());
        return dotQueue.pop_front();
    }
    moving = false;
    // A ghost keeps its aim, or it could never catch a Mippo who stands right on it.
    if (!hasCone) targetPoint.reset();
    stopIdle();
}

void Actor::onEndTouch() {
    // The tube that he came out of lets only the stroke that leads him away pass.
    if (!hidden) hideoutId = -1;
    if (!hidden || dotQueue.empty()) return;
    hidden = false;
    hideoutId = -1;
    leftHideout = true;
    hideTimer = 0;
    mainNode->setVisible(true);
    walkSegment(*dotQueue.front());
    if (listener->getVaseImmortalTime() > 0) becomeImmortal(true);
}

void Actor::feelFloor() {
    const AstarNode* node = map->nodeAt(getPositionTile());
    // A hiding Mippo has a leg too while one is being drawn, but must not set out before the finger lifts.
    if (!node || !currentDot || hidden) return;
    if (node->walkType != (onSlowFloor ? WalkType::Floor : WalkType::Slow)) return;
    onSlowFloor = !onSlowFloor;
    if (lastDot) lastDot->clean();
    walkSegment(*currentDot);
}

void Actor::clearPath() {
    for (PngPath& segment : dotPool) segment.clean();
    dotQueue.clear();
}

}  // namespace mippo
