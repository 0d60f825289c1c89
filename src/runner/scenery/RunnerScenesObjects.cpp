/*
 * Sends sprites of one image across the scenery by switching between a wait and a watch on the
 * newest sprite. While ready_ is set, spawn counts the timer down; once a sprite is placed it
 * watches last_ until that is wholly inside the window, then draws for a new wait or an immediate
 * follower. The sprites then scroll, and those that have left go back to the pool.
 */
#include "runner/scenery/RunnerScenesObjects.h"

#include "engine/scene/Stage.h"
#include "framework/math/Random.h"
#include "runner/data/RunnerGameData.h"

namespace mippo {
namespace {

// Compared with a number from 0 to 100, so about seven draws in ten lead to a wait.
constexpr int kPercentThatWait = 70;

float randomDelay() { return frw::math::random::Range(2.0f, 4.0f); }

}  // namespace

// The first wait is drawn here, so it is random even if fixedDelay is set afterwards.
RunnerScenesObjects::RunnerScenesObjects(std::string_view frameName, RunnerBackgroundQelFloor& floor, float scale)
    : floor_(floor), pool_(frameName), spawnTimer_(randomDelay()) {
    setSpriteScale(scale);
}

RunnerPoolingSprites* RunnerScenesObjects::createObject() {
    last_ = pool_.takeSprite();
    if (!last_) return nullptr;
    const Vec2 start{windowSize().width + last_->getSize().width / 2, objectY};
    addChild(last_->GetSprite(), objectZ)->placeAt(start, bottomAnchor_ ? anchor::kBottom : objectAnchor);
    ready_ = false;
    active_.push_back(last_);
    return last_;
}

void RunnerScenesObjects::anchorToFloor() {
    objectY = 0;
    bottomAnchor_ = true;
}

void RunnerScenesObjects::update(float dt) {
    spawn(dt);
    scroll(dt);
}

void RunnerScenesObjects::spawn(float dt) {
    if (spawnTimer_ > 0 && ready_) {
        // Slow motion stretches the wait: at a value of 0.5 a timer of 3 seconds takes 6.
        spawnTimer_ -= runnerData().GetSlowMotionValue() * dt;
        if (spawnTimer_ > 0) return;
    } else if (last_) {
        if (last_->rightEdge() >= windowSize().width) return;
        ready_ = true;
        if (frw::math::random::Range(0, 100) < kPercentThatWait || alwaysWait) {
            spawnTimer_ = fixedDelay > 0 ? fixedDelay : randomDelay();
            last_ = nullptr;
            return;
        }
    }
    // With the pool used up this is tried again each frame.
    createObject();
}

void RunnerScenesObjects::scroll(float dt) {
    // The same product that moves the floor, so at a factor of 1 the sprites stand still against
    // it.
    const float step = factor * floor_.rampValue() * floor_.GetSpeed() * runnerData().GetSlowMotionValue() * dt;
    for (RunnerPoolingSprites* object : active_) {
        const float x = object->getPosition().x - step;
        const float reach = object->getSize().width / 2;
        // A sprite hidden here stays hidden until the pool lends it out again.
        if (hideOverHoles && floor_.isOnEmptyFloor({x - reach, x + reach})) object->GetSprite()->setVisible(false);
        object->setPosition({x, objectY});
    }
    releasePassedPieces(active_);
}

}  // namespace mippo
