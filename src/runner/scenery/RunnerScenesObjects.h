#pragma once

#include "runner/scenery/RunnerBackgroundQelFloor.h"

namespace mippo {

/// Drops sprites of one image into the scenery every few seconds, and scrolls them with the floor.
class RunnerScenesObjects final : public Node {
public:
    RunnerScenesObjects(std::string_view frameName, RunnerBackgroundQelFloor& floor, float scale);

    /// Places a sprite just beyond the window's right edge; null when all are in use.
    RunnerPoolingSprites* createObject();
    /// Stands new sprites on y = 0.
    void anchorToFloor();
    void setSpriteScale(float scale) { pool_.SetSpriteScale(scale); }
    void update(float dt) override;

    /// When positive, the seconds between sprites, in place of a random time.
    float fixedDelay = -1;
    /// Never lets one sprite follow another at once.
    bool alwaysWait = false;
    bool hideOverHoles = false;
    float objectY = 0;
    Vec2 objectAnchor = anchor::kCentre;
    int objectZ = 0;
    /// The sprites' share of the floor's speed.
    float factor = 1;

private:
    void spawn(float dt);
    void scroll(float dt);

    RunnerBackgroundQelFloor& floor_;
    RunnerPoolingManager pool_;
    std::vector<RunnerPoolingSprites*> active_;
    RunnerPoolingSprites* last_ = nullptr;
    float spawnTimer_;
    bool ready_ = true;
    bool bottomAnchor_ = false;
};

}  // namespace mippo
