/*
 * Keeps the scene graph: parent links, drawing order, stage events, placement, and a node's
 * actions, timers and listeners. A parent owns its children through counted references, while the
 * link upwards is a plain pointer that must be cleared when they part. Adding a child detaches it
 * from its old parent and then brings it to the new parent's stage state. Drawing goes down from
 * `render`, which multiplies transforms and opacity, and `drawWithChildren` puts the node's own
 * picture between its children.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/action/Actions.h"
#include "engine/action/Scheduler.h"
#include "engine/input/Dispatcher.h"

namespace mippo {
namespace {
int liveNodes = 0;
}

// Made on first use, so a node that has run nothing carries only an empty pointer.
struct Node::Tasks {
    /// Ended actions linger here until the next one is run.
    std::vector<Ref<Action>> actions;
    Ref<Task> update;
    std::map<std::string, Ref<Task>, std::less<>> timers;
    int blinks = 0;
    bool visibleBeforeBlinks = true;
};

Node::Node() { ++liveNodes; }

// Tasks hold a plain pointer to the node, so they are stopped first. A child that is held
// elsewhere outlives its parent and must not keep pointing at it.
Node::~Node() {
    stopTasks();
    for (const auto& child : children_) child->parent_ = nullptr;
    --liveNodes;
}

int Node::liveCount() { return liveNodes; }

// The tree

void Node::adopt(Node& child) {
    // The old parent may hold the only reference, which `detach` drops.
    const Ref<Node> held = &child;
    child.detach();
    child.parent_ = this;
    child.arrival_ = ++arrivals_;
    // Arrival numbers grow, so a child with the same z as the last one, or a higher z, is already
    // in place. Only a lower z calls for sorting.
    if (!children_.empty() && child.z_ < children_.back()->z_) childrenSorted_ = false;
    children_.push_back(held);

    // Catches the child up with this node, in the order that its hooks expect. If `onEnter` takes
    // it off again, `arrive` does nothing.
    if (onStage_) child.enterStage();
    if (arrived_) child.arrive();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Keeps the node alive after the parent lets go, until its tasks are stopped.
    const Ref<Node> self = this;
    detach();
    // Stopping last also ends whatever the `onExit` hooks have started.
    stopTasksOfTree();
}

void Node::detach() {
    if (!parent_) return;
    const Ref<Node> self = this;
    // The hooks run while the parent is still linked. One of them may detach the node itself, so
    // the link is checked again below.
    leaveStage();
    if (Node* parent = std::exchange(parent_, nullptr)) std::erase(parent->children_, self);
}

void Node::removeAllChildren() {
    // The list is emptied before the first hook runs, and the loop's own copy keeps the children
    // alive meanwhile.
    for (const auto& child : std::exchange(children_, {})) {
        child->leaveStage();
        child->parent_ = nullptr;
        child->stopTasksOfTree();
    }
}

std::vector<Ref<Node>> Node::lineage() {
    std::vector<Ref<Node>> nodes;
    for (Node* node = this; node; node = node->parent_) nodes.emplace_back(node);
    return nodes;
}

const std::vector<Ref<Node>>& Node::children() const {
    // Sorting waits until the order is asked for, so many changes of z cost one sort. The result
    // is the live list, which a later call may reorder in place.
    if (!childrenSorted_) sortChildren();
    return children_;
}

// An insertion sort: from frame to frame only a few children are out of place.
void Node::sortChildren() const {
    const auto drawsFirst = [](const Ref<Node>& a, const Ref<Node>& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    };
    for (auto child = children_.begin(); child != children_.end(); ++child) {
        if (child == children_.begin() || !drawsFirst(*child, child[-1])) continue;
        // Moves one child back to its place and shifts the others up: for z of 0, 2, 1 the last
        // goes in before the 2.
        std::rotate(std::upper_bound(children_.begin(), child, *child, drawsFirst), child, child + 1);
    }
    childrenSorted_ = true;
}

Node* Node::childByTag(int tag) const {
    // Among equal tags the first in drawing order wins. Untagged children all have -1.
    const auto found = std::ranges::find(children(), tag, [](const Ref<Node>& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::changeZ(int z) {
    z_ = z;
    if (parent_) parent_->childrenSorted_ = false;
}

// The hooks below may add and remove nodes, so each walk goes over a copy of the children.

void Node::enterStage() {
    if (std::exchange(onStage_, true)) return;
    onEnter();
    for (const auto& child : std::vector(children())) {
        // A hook may have removed or moved this child, or taken the node itself off stage; then
        // the child is left alone.
        if (onStage_ && child->parent_ == this) child->enterStage();
    }
}

void Node::arrive() {
    // Does nothing off stage or a second time, which also skips children that a hook has just
    // removed.
    if (!onStage_ || std::exchange(arrived_, true)) return;
    onArrived();
    for (const auto& child : std::vector(children())) child->arrive();
}

void Node::leaveStage() {
    if (!std::exchange(onStage_, false)) return;
    // Lets `onArrived` be called again the next time the node is on stage.
    arrived_ = false;
    onExit();
    for (const auto& child : std::vector(children())) child->leaveStage();
}

// Placement

Transform Node::toParentTransform() const {
    Transform transform = Transform::scaling(scale_.x, scale_.y);
    if (rotation_ != 0) {
        const float cos = std::cos(toRadians(rotation_));
        const float sin = std::sin(toRadians(rotation_));
        // The scaling is applied first and the turn after it, so a stretched node turns without
        // being skewed.
        transform = Transform{cos, -sin, sin, cos, 0, 0} * transform;
    }
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // Chooses the origin so that the anchor point stays put under scaling and turning. Size 100 by
    // 40, anchor at the centre, scale 2 and position (200, 100): the pivot (50, 20) becomes (100,
    // 40), so the origin is (100, 60) and the centre lands on (200, 100). Placed by corner, the
    // pivot is added first, giving (150, 80), and at scale 1 the corner lies exactly on the
    // position.
    const Vec2 origin = position_ + ((placedByCorner_ ? pivot : Vec2{}) - transform.apply(pivot));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

// Looks

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::beginBlink() {
    Tasks& own = tasks();
    if (own.blinks++ == 0) own.visibleBeforeBlinks = visible_;
}

void Node::endBlink() {
    Tasks& own = tasks();
    // An end without a beginning is ignored, so the count cannot go below zero.
    if (own.blinks > 0 && --own.blinks == 0) visible_ = own.visibleBeforeBlinks;
}

void Node::setOpacity(int opacity) { colour_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

void Node::render(Renderer& renderer, const DrawState& parentState) {
    if (!visible_) return;
    drawWithChildren(renderer, {.transform = parentState.transform * toParentTransform(),
                                .opacity = parentState.opacity * (static_cast<float>(colour_.a) / 255),
                                .brightness = parentState.brightness});
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& state) {
    if (children_.empty()) return draw(renderer, state);

    DrawState passedOn = state;
    // The children start again from full opacity, so a fade from further up stops here as well.
    if (!passesOpacityOn_) passedOn.opacity = 1;
    bool drawn = false;
    for (const auto& child : children()) {
        if (!child->visible_) continue;
        // The node's own picture goes in just before the first visible child whose z is not
        // negative. This walks the live list, so drawing must not add or remove children of this
        // node.
        if (child->z_ >= 0 && !std::exchange(drawn, true)) draw(renderer, state);
        child->render(renderer, passedOn);
    }
    // Reached undrawn when the visible children all lie under the node, or none is visible.
    if (!drawn) draw(renderer, state);
}

// Time

Node::Tasks& Node::tasks() {
    if (!tasks_) tasks_ = std::make_unique<Tasks>();
    return *tasks_;
}

Action* Node::run(const Ref<Action>& action) {
    // An action that is still running, here or on another node, is ended before it starts afresh.
    action->stop();
    auto& actions = tasks().actions;
    std::erase_if(actions, [this](const Ref<Action>& earlier) { return !earlier->runsOn(*this); });
    actions.push_back(action);
    scheduler().start(action, Scheduler::Phase::Actions, this);
    action->begin(*this);
    return action;
}

Action* Node::run(const Ref<Action>& action, int tag) {
    action->tag = tag;
    return run(action);
}

Action* Node::runAfter(float seconds, std::function<void()> callback) {
    return run(sequence(delay(seconds), call(std::move(callback))));
}

void Node::stopAllActions() {
    if (!tasks_) return;
    for (const auto& action : std::exchange(tasks_->actions, {})) {
        // An action since run on another node still lingers in this list and must not be stopped
        // from here.
        if (action->runsOn(*this)) action->stop();
    }
}

// Searches again after each stop. It ends because a stopped action no longer counts as running on
// the node.
void Node::stopActions(int tag) {
    while (Action* action = actionByTag(tag)) action->stop();
}

Action* Node::actionByTag(int tag) const {
    if (!tasks_) return nullptr;
    for (const auto& action : tasks_->actions) {
        if (action->tag == tag && action->runsOn(*this)) return action;
    }
    return nullptr;
}

int Node::runningActionCount() const {
    if (!tasks_) return 0;
    return static_cast<int>(
        std::ranges::count_if(tasks_->actions, [this](const Ref<Action>& action) { return action->runsOn(*this); }));
}

void Node::scheduleUpdate() {
    Ref<Task>& task = tasks().update;
    // Calling it twice still gives one update per frame.
    if (task && task->isRunning()) return;
    // The interval of 0 means every frame. The callback holds a plain `this`, which is why the
    // destructor must stop it.
    task = makeTimer(0, true, [this](float dt) { update(dt); });
    scheduler().start(task, Scheduler::Phase::Updates, this);
}

void Node::unscheduleUpdate() {
    if (tasks_ && tasks_->update) tasks_->update->stop();
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> callback) {
    addTimer(name, makeTimer(interval, true, std::move(callback)));
}

void Node::scheduleOnce(std::string_view name, float seconds, std::function<void()> callback) {
    addTimer(name, makeTimer(seconds, false, [callback = std::move(callback)](float) { callback(); }));
}

void Node::addTimer(std::string_view name, const Ref<Task>& timer) {
    // The old timer must be stopped first: replacing its entry only drops a reference.
    unschedule(name);
    tasks().timers.insert_or_assign(std::string(name), timer);
    scheduler().start(timer, Scheduler::Phase::Timers, this);
}

void Node::unschedule(std::string_view name) {
    if (!tasks_) return;
    // The stopped timer keeps its entry until the name is used again or the node's tasks are all
    // stopped.
    if (const auto found = tasks_->timers.find(name); found != tasks_->timers.end()) found->second->stop();
}

void Node::stopTasks() {
    if (!tasks_) return;
    stopAllActions();
    unscheduleUpdate();
    for (const auto& [name, timer] : std::exchange(tasks_->timers, {})) timer->stop();
}

void Node::stopTasksOfTree() {
    stopTasks();
    // Goes by the tree and not by the stage, so tasks waiting in nodes off stage end too.
    for (const auto& child : children_) child->stopTasksOfTree();
}

// Listening

Listeners& Node::listeners() {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return *listeners_;
}

void Node::listenToTouches(TouchListener listener) {
    listeners().touches.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::listenToKeys(std::function<void(Key)> handler, WhileLeaving whileLeaving) {
    listeners().keys.push_back({std::move(handler), whileLeaving});
}

void Node::listenToBackKey(std::function<void()> handler, WhileLeaving whileLeaving) {
    listenToKeys(
        [handler = std::move(handler)](Key key) {
            if (key == Key::Back) handler();
        },
        whileLeaving);
}

void Node::listenTo(std::string_view event, std::function<void()> handler) {
    listeners().events.emplace(event, std::move(handler));
}

}  // namespace mippo
