#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/Dispatcher.h"
#include "engine/scene/Layer.h"

namespace mippo {

/// How a scene comes on: at once, or sliding in over the one before.
struct Transition {
    /// -1 from the left, 1 from the right.
    int side = 0;
    float seconds = 0;
};
constexpr Transition moveInFromRight(float seconds = 0.5f) { return {1, seconds}; }
constexpr Transition moveInFromLeft(float seconds = 0.5f) { return {-1, seconds}; }

/// The stack of scenes and the window that shows the top one. Changes to the stack take effect between frames.
class Stage {
public:
    /// Covers the running scene, or starts the first.
    void push(Ref<Scene> scene, Transition transition = {});
    void replace(Ref<Scene> scene, Transition transition = {});
    /// Replaces the running scene and releases every scene under it.
    void replaceAll(Ref<Scene> scene, Transition transition = {});
    /// Popping the last scene ends the program.
    void pop();
    /// Ends the program after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// The scene on show; during a move-in, the one coming in.
    Scene* runningScene() const { return running_; }
    int sceneCount() const { return static_cast<int>(stack_.size()); }
    /// A change of scene has been asked for or is under way; input is off meanwhile, but for the keys that the scene
    /// being left hears while it goes (`WhileLeaving::Hears`).
    bool isChangingScene() const;

    /// While paused, nothing is stepped.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// While not animating, the frame loop draws nothing and sleeps.
    void setAnimating(bool animating) { animating_ = animating; }
    bool isAnimating() const { return animating_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }

    /// Fixes the window's height in points; its width follows from the screen's shape, rounded up.
    void setDesignResolution(Size design) { design_ = design; }
    Size windowSize() const;
    /// The part of the window that no notch or rounded corner covers.
    Rect safeArea() const { return {{}, windowSize()}; }

    /// Calls every listener of that name on stage.
    void send(std::string_view event);

    // The frame loop's side

    /// The screen's size in pixels, which settles the window's shape.
    void setScreenSize(Size pixels) { screen_ = pixels; }
    /// Changes scene if asked to, then steps everything by `dt`, kept above 0 and below a cap.
    void step(float dt);
    void render(Renderer& renderer);
    /// Releases every scene and task, and starts afresh.
    void reset();

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void cancelTouches() { dispatcher_.cancelTouches(); }
    void keyReleased(Key key);

private:
    bool takesInput() const { return running_ && !isChangingScene(); }
    /// The scene that a change asked for, or one under way, takes off the stage.
    Scene* sceneBeingLeft() const;
    void changeScene();
    void slideIncomingScene();
    void finishTransition();

    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    /// The scene that a move-in is covering.
    Ref<Scene> leaving_;
    Transition nextTransition_;
    Transition transition_;
    float transitionElapsed_ = 0;
    Dispatcher dispatcher_;

    Size design_{960, 640};
    Size screen_{960, 640};
    float frameInterval_ = 1.0f / 60;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

Stage& stage();

inline Size windowSize() { return stage().windowSize(); }
inline Rect safeArea() { return stage().safeArea(); }

}  // namespace mippo
