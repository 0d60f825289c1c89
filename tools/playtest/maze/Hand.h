#pragma once

#include "maze/GameScene.h"
#include "playtest/driver/Driver.h"

namespace mippo::playtest {

/// One finger on a maze, moving no faster than a player's. Points are the map's.
class Hand {
public:
    /// `afterFrame` is called after every frame that the hand lets pass.
    Hand(Driver& driver, const GameScene& scene, std::function<void()> afterFrame = {})
        : driver_(driver), scene_(scene), afterFrame_(std::move(afterFrame)) {}

    void rest(int frames);
    void tap(Vec2 point);
    /// Draws as much of the path as the window shows, or until `interrupted`. Without points, it stops Mippo.
    void draw(const std::vector<Vec2>& points, const std::function<bool()>& interrupted = {});
    /// Whether the point is well inside the window.
    bool sees(Vec2 point) const;
    /// One drag of the room towards having the point in the middle.
    void panTowards(Vec2 point);

private:
    Vec2 inWindow(Vec2 point) const { return scene_.gameManager->worldLayer->toWorld(point); }
    void press(Vec2 location);
    void slideTo(Vec2 location);
    void lift();
    /// How far a window point is from all that a touch there would act on.
    float roomAround(Vec2 location) const;

    Driver& driver_;
    const GameScene& scene_;
    std::function<void()> afterFrame_;
    Vec2 finger_;
    long pressedAt_ = 0;
};

}  // namespace mippo::playtest
