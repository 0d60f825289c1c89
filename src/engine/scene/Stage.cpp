/*
 * Swaps, slides, draws and feeds input to the scenes of a stack. Calls that push, replace or pop
 * only edit the stack and the next transition; the following step sees that the top is not the
 * running scene and changes over before the scheduler runs. During a move-in both scenes are held
 * and drawn, the old one first, until finishTransition takes it off the stage.
 */
#include "engine/scene/Stage.h"

#include <algorithm>

#include "engine/action/Scheduler.h"
#include "engine/graphics/FrameCache.h"

namespace mippo {
namespace {

// The cap keeps a stall from throwing anything through a wall.
constexpr float kShortestStep = 1.0f / 1000;
constexpr float kLongestStep = 1.0f / 20;

}  // namespace

void Stage::push(Ref<Scene> scene, Transition transition) {
    stack_.push_back(std::move(scene));
    nextTransition_ = transition;
}

void Stage::replace(Ref<Scene> scene, Transition transition) {
    if (!stack_.empty()) stack_.pop_back();
    push(std::move(scene), transition);
}

void Stage::replaceAll(Ref<Scene> scene, Transition transition) {
    // These references last until the call returns, so a scene released here is destroyed only
    // after the new one is on the stack.
    const auto released = std::exchange(stack_, {});
    // A scene on stage plays on until it has been covered; the others end here.
    for (const Ref<Scene>& covered : released) {
        if (!covered->isOnStage() && covered != scene) covered->stopTasksOfTree();
    }
    push(std::move(scene), transition);
}

void Stage::pop() {
    if (!stack_.empty()) stack_.pop_back();
    // Drops a transition left by a push in the same frame, so the scene below comes back at once.
    nextTransition_ = {};
    if (stack_.empty()) end();
}

bool Stage::isChangingScene() const { return leaving_ || (!stack_.empty() && stack_.back() != running_); }

Scene* Stage::sceneBeingLeft() const {
    // A change still waiting counts first, even during a move-in: the next scene to go is then the
    // running one.
    if (!stack_.empty() && stack_.back() != running_) return running_;
    return leaving_;
}

// A screen of 1334 by 750 with a design height of 640 gives 1138.35, rounded up to 1139.
Size Stage::windowSize() const { return {std::ceil(screen_.width * design_.height / screen_.height), design_.height}; }

void Stage::send(std::string_view event) {
    for (const Ref<Scene>& scene : {running_, leaving_}) {
        if (scene) Dispatcher::send(*scene, event);
    }
}

void Stage::step(float dt) {
    dt = std::clamp(dt, kShortestStep, kLongestStep);
    // A change of scene goes ahead even while paused; only the slide and the scheduler wait.
    if (!stack_.empty() && stack_.back() != running_) {
        changeScene();
    } else if (leaving_ && !paused_) {
        transitionElapsed_ += dt;
        slideIncomingScene();
    }
    if (!paused_) scheduler().step(dt);
}

void Stage::changeScene() {
    dispatcher_.cancelTouches();
    if (leaving_) finishTransition();
    // finishTransition calls into the scenes, which may have emptied the stack since step looked
    // at it.
    if (stack_.empty()) return;

    leaving_ = std::exchange(running_, stack_.back());
    transition_ = std::exchange(nextTransition_, {});
    transitionElapsed_ = 0;
    // Also keeps slideIncomingScene from dividing by zero seconds.
    if (!leaving_ || transition_.seconds <= 0) return finishTransition();

    slideIncomingScene();
    running_->enterStage();
}

void Stage::slideIncomingScene() {
    constexpr float kCloseEnough = 1e-3f;
    const float remaining = 1 - transitionElapsed_ / transition_.seconds;
    if (remaining < kCloseEnough) return finishTransition();
    // Squaring slows the scene as it arrives: at half the time it is a quarter of the window's
    // width away.
    running_->setX(static_cast<float>(transition_.side) * windowSize().width * remaining * remaining);
}

void Stage::finishTransition() {
    if (const Ref<Scene> left = std::exchange(leaving_, nullptr)) {
        left->leaveStage();
        // A scene that was pushed over is still in the stack and keeps its tasks for its return;
        // one popped or replaced loses them.
        const bool onlyCovered = std::ranges::count(stack_, left) > 0;
        if (!onlyCovered) left->stopTasksOfTree();
    }
    frameCache().dropUnseenSheets();
    running_->setX(0);
    running_->enterStage();
    running_->arrive();
}

void Stage::render(Renderer& renderer) {
    if (leaving_) leaving_->render(renderer);
    if (running_) running_->render(renderer);
}

void Stage::reset() {
    dispatcher_.cancelTouches();
    for (const Ref<Scene>& scene : {leaving_, running_}) {
        if (scene) scene->leaveStage();
    }
    // Scenes go last, once the stage is whole again: their destructors may still ask it things.
    const Stage old = std::exchange(*this, {});
    // Only the screen's size outlives a reset; design size, frame interval and pause return to
    // their defaults.
    screen_ = old.screen_;
    scheduler().clear();
}

void Stage::touchBegan(int id, Vec2 location) {
    if (takesInput()) dispatcher_.touchBegan(*running_, id, location);
}

void Stage::touchMoved(int id, Vec2 location) {
    if (takesInput()) dispatcher_.touchMoved(id, location);
}

void Stage::touchEnded(int id, Vec2 location) {
    takesInput() ? dispatcher_.touchEnded(id, location) : dispatcher_.cancelTouches();
}

void Stage::keyReleased(Key key) {
    if (takesInput()) return Dispatcher::keyReleased(*running_, key);
    if (Scene* left = sceneBeingLeft()) Dispatcher::keyReleasedWhileLeaving(*left, key);
}

Stage& stage() {
    static Stage instance;
    return instance;
}

}  // namespace mippo
