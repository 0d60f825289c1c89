#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace mippo {

class Renderer;
struct Listeners;

/// What a node is drawn with, once all its ancestors have had their say.
struct DrawState {
    /// From the node's own space to the target's points.
    Transform transform;
    /// From 0 to 1.
    float opacity = 1;
    /// Multiplies red, green and blue; a pressed button darkens all that it holds.
    float brightness = 1;
};

/// A place in the scene graph. It owns its children, actions, timers and listeners. Make one with `make<T>()`.
class Node : public RefCounted {
public:
    Node();
    ~Node() override;

    /// How many nodes exist, for finding leaks.
    static int liveCount();

    // The tree

    /// Takes the child from its earlier parent, if any, and returns it: `box = addChild(make<Sprite>("box.png"))`.
    template <class T>
    T* addChild(const Ref<T>& child) {
        return addChild(child.get());
    }
    template <class T>
    T* addChild(const Ref<T>& child, int z) {
        return addChild(child.get(), z);
    }
    template <class T>
    T* addChild(T* child) {
        adopt(*child);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z) {
        child->setZ(z);
        return addChild(child);
    }

    /// Also ends the actions, timers and updates of the node and all below it. It may destroy the node at once,
    /// unless a callback of the node, or of a node below it, is running.
    void removeFromParent();
    /// Leaves the parent but keeps actions and timers, which go on when it is next on stage.
    void detach();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// The node and its ancestors. Holding them keeps a callback safe that removes any of them.
    std::vector<Ref<Node>> lineage();
    /// In drawing order: by z, then by arrival. Copy it before a loop that adds or removes children.
    const std::vector<Ref<Node>>& children() const;
    Node* childByTag(int tag) const;
    /// The first direct child of that class.
    template <class T>
    T* childOfType() const {
        for (const auto& child : children()) {
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        }
        return nullptr;
    }

    /// Negative z draws under the parent.
    int z() const { return z_; }
    void setZ(int z) {
        if (z != z_) changeZ(z);
    }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Placement

    /// Of the anchor, counted from the parent's lower-left corner.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    /// The point, as a share of the size, by which the node is placed and about which it turns and scales.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Sets anchor and position together.
    void placeAt(Vec2 position, Vec2 anchor) { position_ = position, anchor_ = anchor; }

    /// Before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// From this node's space, whose origin is its lower-left corner, to its parent's or the window's.
    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// The upright box around the node itself, in its parent's space or the window's.
    Rect bounds() const { return toParentTransform().apply(Rect{{}, size_}); }
    Rect worldBounds() const { return toWorldTransform().apply(Rect{{}, size_}); }

    // Looks

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Blinks may overlap: the first to begin notes the visibility, and the last to end gives it back.
    void beginBlink();
    void endBlink();
    /// Visible, with no hidden ancestor.
    bool isShown() const;
    /// From 0 to 255.
    int opacity() const { return colour_.a; }
    void setOpacity(int opacity);
    /// Whether the children fade with this node. Only menus and buttons start with it on.
    void setPassesOpacityOn(bool passes) { passesOpacityOn_ = passes; }
    /// Multiplies the node's own picture. Its alpha is the opacity, which `setColour` leaves alone.
    Colour colour() const { return colour_; }
    void setColour(Colour colour) { colour_ = {colour.r, colour.g, colour.b, colour_.a}; }

    /// Draws the node and all below it. Called by hand, it draws into the render texture that is open.
    void render(Renderer& renderer, const DrawState& parentState = {});

    // Time. All of it waits while the node is off stage or paused.

    /// Starts the action and returns it.
    Action* run(const Ref<Action>& action);
    Action* run(const Ref<Action>& action, int tag);
    /// Runs `sequence(delay(seconds), call(callback))`.
    Action* runAfter(float seconds, std::function<void()> callback);
    void stopAllActions();
    void stopActions(int tag);
    Action* actionByTag(int tag) const;
    int runningActionCount() const;

    /// Has `update` called every frame, after all actions have been stepped.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    /// A timer replaces the node's earlier one of the same name. Stopping actions leaves timers alone.
    void schedule(std::string_view name, float interval, std::function<void(float dt)> callback);
    void scheduleOnce(std::string_view name, float seconds, std::function<void()> callback);
    void unschedule(std::string_view name);

    /// Stops this node's own actions, timers and listeners, not its children's, until `resume`.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// In the running scene, or in one of the two scenes of a move-in.
    bool isOnStage() const { return onStage_; }
    bool isActive() const { return onStage_ && !paused_; }

    // Listening. Listeners end with the node, and hear nothing while it is off stage or paused.

    void listenToTouches(TouchListener listener);
    /// Called when a key is released.
    void listenToKeys(std::function<void(Key)> handler, WhileLeaving whileLeaving = WhileLeaving::Deaf);
    void listenToBackKey(std::function<void()> handler, WhileLeaving whileLeaving = WhileLeaving::Deaf);
    /// Called by `Stage::send`.
    void listenTo(std::string_view event, std::function<void()> handler);

protected:
    /// The node has come on stage: it was added, or its scene began to show or was uncovered. Parents hear it first.
    virtual void onEnter() {}
    /// Follows `onEnter` once the scene's move-in, if any, is over.
    virtual void onArrived() {}
    /// The node has left the stage: it was removed, or its scene was replaced or covered.
    virtual void onExit() {}

    /// Draws the node's own picture.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the children under the node, the node, and the children over it. Clipping nodes wrap it.
    virtual void drawWithChildren(Renderer& renderer, const DrawState& state);

    /// Makes `position` mean the lower-left corner, whatever the anchor.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class Dispatcher;
    friend class Stage;
    struct Tasks;

    void adopt(Node& child);
    void changeZ(int z);
    void sortChildren() const;
    void enterStage();
    void arrive();
    void leaveStage();
    void addTimer(std::string_view name, const Ref<Task>& timer);
    void stopTasks();
    void stopTasksOfTree();
    Tasks& tasks();
    Listeners& listeners();

    // What a walk over thousands of siblings reads comes first, within one cache line.
    int z_ = 0;
    int tag_ = -1;
    bool visible_ = true;
    bool onStage_ = false;
    bool arrived_ = false;
    bool paused_ = false;
    unsigned arrival_ = 0;
    Vec2 position_;

    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Colour colour_;
    bool placedByCorner_ = false;
    bool passesOpacityOn_ = false;
    mutable bool childrenSorted_ = true;
    unsigned arrivals_ = 0;
    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    std::unique_ptr<Tasks> tasks_;
    std::unique_ptr<Listeners> listeners_;
};

}  // namespace mippo
