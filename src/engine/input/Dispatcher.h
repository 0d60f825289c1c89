#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace mippo {

/// What one node listens to. Handlers are shared, so that one survives its own removal until it returns.
struct Listeners {
    struct Keys {
        std::function<void(Key)> handler;
        WhileLeaving whileLeaving = WhileLeaving::Deaf;
    };

    std::vector<std::shared_ptr<TouchListener>> touches;
    std::vector<Keys> keys;
    std::multimap<std::string, std::function<void()>, std::less<>> events;
};

/// Hands touches, keys and named events to the listening nodes of a scene, from the top-most drawn downwards.
class Dispatcher {
public:
    void touchBegan(Node& root, int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void cancelTouches();

    static void keyReleased(Node& root, Key key);
    /// Only to the listeners that hear keys while their scene is being left.
    static void keyReleasedWhileLeaving(Node& root, Key key);
    static void send(Node& root, std::string_view event);

private:
    struct Claim {
        Ref<Node> node;
        std::shared_ptr<TouchListener> listener;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };

    static void offerKey(Node& root, Key key, bool onlyWhileLeaving);
    static std::vector<Ref<Node>> listeningNodes(Node& root);
    static void collectListeningNodes(Node& node, std::vector<Ref<Node>>& found);
    /// True when a listener of the node swallowed the touch.
    static bool offer(Finger& finger, Node& node);
    static void finish(const Finger& finger, bool lifted);

    std::map<int, Finger> fingers_;
};

}  // namespace mippo
