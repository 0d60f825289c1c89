/*
 * Builds an actor's nodes, files its animations by id, plays them and resets the actor for a
 * restart. Loops run on `bodySprite`, apart from the actions of `mainNode`, so that a change of
 * picture and a cancelled step can be handled separately. `createActor` must run before the
 * methods that play, pause or reset.
 */
#include "maze/actors/Actor.h"

#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr float kFrameDelay = 0.0333f;
constexpr int kEndless = -1;
constexpr int kLongFrameRepeats = 4;
constexpr Vec2 kShadowPosition{0, 5};

}  // namespace

void Actor::createActor(std::string_view bodyFrame, std::string_view shadowFrame) {
    mainNode = make<Node>();
    if (!shadowFrame.empty()) {
        shadowSprite = mainNode->addChild(make<Sprite>(shadowFrame));
        shadowSprite->placeAt(kShadowPosition, anchor::kBottom);
        showShadow(false);
    }
    bodySprite = mainNode->addChild(make<Sprite>(bodyFrame));
    bodySprite->setAnchor(anchor::kBottom);
}

void Actor::Pause() {
    bodySprite->pause();
    mainNode->pause();
}

void Actor::Resume() {
    bodySprite->resume();
    mainNode->resume();
}

void Actor::onDestroy() {
    animations = {};
    bodySprite = nullptr;
    shadowSprite = nullptr;
    mainNode = nullptr;
}

void Actor::LoadAnim(const std::string& prefix, int loops, float delay, bool restoreFrame, int from, int to, int id,
                     const std::string& sound, bool twoDigits) {
    std::vector<std::string> frames;
    for (int number = from; number < to; ++number) {
        // Without two digits, 1 to 4 files frame 1 four times, then 2 and 3: six entries, or 0.6
        // seconds at a delay of 0.1.
        const int repeats = !twoDigits && number == 1 ? kLongFrameRepeats : 1;
        frames.insert(frames.end(), repeats, prefix + format("%0*d.png", twoDigits ? 2 : 1, number));
    }
    animations.setAnimation(id, Utils::loadAnim(frames, delay, loops, restoreFrame));
    animations.setSound(id, sound);
}

void Actor::loadLoop(int id, const std::string& prefix, int lastFrame, int firstFrame) {
    LoadAnim(prefix, kEndless, kFrameDelay, false, firstFrame, lastFrame + 1, id, "", true);
}

void Actor::loopAnimation(int id, std::optional<float> frameDelay) {
    bodySprite->stopAllActions();
    const Ref<Animation> animation = animations.getAnimation(id);
    // The old loop has stopped by now, so an actor without this id stays on its present frame.
    if (!animation) return;
    if (frameDelay) animation->delay = *frameDelay;
    bodySprite->run(repeatForever(animate(animation)));
}

Ref<Action> Actor::onceThrough(int id) const {
    const Ref<Animation> loop = animations.getAnimation(id);
    if (!loop) return delay(0);
    // Made anew without the loop count, since an endless action would hold up whatever is queued
    // behind it.
    return animate(make<Animation>(loop->frames, loop->delay));
}

void Actor::AnimateNow(int id) {
    // The same id does not restart the loop, but the steps on `mainNode` still end and the sound
    // still plays. A caller must start its own timed step after this call.
    if (std::exchange(animationId, id) != id) loopAnimation(id);
    mainNode->stopAllActions();
    if (const std::string sound = animations.getSound(id); !sound.empty()) Utils::playSound(sound);
}

void Actor::stopIdle() {
    if (catching || outOfPlay || !anim::isWalk(animationId)) return;
    // Relies on each walk's idle loop having an id `kIdle` higher. Unlike `AnimateNow`, this
    // leaves the steps on `mainNode` running.
    animationId += anim::kIdle;
    loopAnimation(animationId);
}

void Actor::stopActions() {
    bodySprite->stopAllActions();
    mainNode->stopAllActions();
}

void Actor::showShadow(bool shown) {
    if (shadowSprite) shadowSprite->setVisible(shown);
}

void Actor::refresh() {
    // Resets the `ActorState` part and leaves the nodes, map and speeds. It precedes the use of
    // `opacity` below, and it clears `animationId`, so the next `AnimateNow` starts its loop even
    // for the old id.
    static_cast<ActorState&>(*this) = {.routeStopped = true};
    stopActions();
    clearPath();
    pathNodes.clear();
    showShadow(false);
    if (impactSprite) cleanStarFx();
    bodySprite->setVisible(true);
    bodySprite->setOpacity(opacity);
    bodySprite->setColour(colour::kWhite);
    mainNode->setVisible(true);
}

}  // namespace mippo
