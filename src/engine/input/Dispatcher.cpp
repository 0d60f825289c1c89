/*
 * Carries input to the listeners in a tree of nodes. touchBegan offers a touch from the top down
 * and records who claims it; later moves and the end go straight to those claims without another
 * search. Keys and named events are not claimed and reach every matching listener on an active
 * node. Handlers may change nodes, listeners or touches while they run, so the loops work on
 * copies and hold references.
 */
#include "engine/input/Dispatcher.h"

#include <algorithm>

namespace mippo {
namespace {

/// Takes a copy of the handler, which may replace itself, and keeps the node's whole branch alive meanwhile.
template <class Handler, class... Args>
void notify(Node& node, Handler handler, const Args&... args) {  // NOLINT(performance-unnecessary-value-param)
    const auto keptAlive = node.lineage();
    if (handler) handler(args...);
}

}  // namespace

void Dispatcher::touchBegan(Node& root, int id, Vec2 location) {
    // An id that begins again without having ended has its old claims cancelled first.
    if (const auto neverLifted = fingers_.extract(id)) finish(neverLifted.mapped(), false);

    Finger finger{.touch = {id, location, location, location}};
    for (const auto& node : listeningNodes(root)) {
        if (offer(finger, *node)) break;
    }
    fingers_.insert_or_assign(id, std::move(finger));
}

bool Dispatcher::offer(Finger& finger, Node& node) {
    const auto keptAlive = node.lineage();
    for (const auto& listener : std::vector(node.listeners_->touches)) {
        // Checked for each listener, as an earlier one may have made the node inactive. A listener
        // without `began` accepts the touch.
        if (!node.isActive() || (listener->began && !listener->began(finger.touch))) continue;
        finger.claims.push_back({&node, listener});
        // Ends the search for the node's other listeners and for the nodes beneath.
        if (listener->swallows) return true;
    }
    return false;
}

void Dispatcher::touchMoved(int id, Vec2 location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.location, location);

    // A handler may end or cancel this touch, which removes the entry from the map.
    const Finger finger = found->second;
    for (const auto& [node, listener] : finger.claims) {
        if (node->isActive()) notify(*node, listener->moved, finger.touch);
    }
}

void Dispatcher::touchEnded(int id, Vec2 location) {
    // Taken out before the handlers run, so that one which calls cancelTouches cannot finish this
    // touch twice.
    const auto lifted = fingers_.extract(id);
    if (!lifted) return;
    Touch& touch = lifted.mapped().touch;
    touch.previous = std::exchange(touch.location, location);
    finish(lifted.mapped(), true);
}

void Dispatcher::cancelTouches() {
    for (const auto& [id, finger] : std::exchange(fingers_, {})) finish(finger, false);
}

void Dispatcher::finish(const Finger& finger, bool lifted) {
    for (const auto& [node, listener] : finger.claims) {
        // Decided claim by claim: if an earlier handler made this node inactive, its listener is
        // told of a cancellation instead of an end.
        notify(*node, lifted && node->isActive() ? listener->ended : listener->cancelled, finger.touch);
    }
}

void Dispatcher::keyReleased(Node& root, Key key) { offerKey(root, key, false); }

void Dispatcher::keyReleasedWhileLeaving(Node& root, Key key) { offerKey(root, key, true); }

void Dispatcher::offerKey(Node& root, Key key, bool onlyWhileLeaving) {
    for (const auto& node : listeningNodes(root)) {
        for (const auto& [handler, whileLeaving] : std::vector(node->listeners_->keys)) {
            const bool hears = !onlyWhileLeaving || whileLeaving == WhileLeaving::Hears;
            if (hears && node->isActive()) notify(*node, handler, key);
        }
    }
}

void Dispatcher::send(Node& root, std::string_view event) {
    for (const auto& node : listeningNodes(root)) {
        for (const auto& [name, handler] : std::multimap(node->listeners_->events)) {
            if (name == event && node->isActive()) notify(*node, handler);
        }
    }
}

// The list is complete before the first handler runs, so nodes added during delivery do not hear
// that input.
std::vector<Ref<Node>> Dispatcher::listeningNodes(Node& root) {
    std::vector<Ref<Node>> found;
    collectListeningNodes(root, found);
    return found;
}

// Expects children in rising z and walks them backwards, with the node itself between those at 0
// or above and those below. Children at -1, 0 and 2 give 2, 0, the node, -1.
void Dispatcher::collectListeningNodes(Node& node, std::vector<Ref<Node>>& found) {
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child) collectListeningNodes(**child, found);
    if (node.listeners_) found.emplace_back(&node);
    for (; child != children.rend(); ++child) collectListeningNodes(**child, found);
}

}  // namespace mippo
