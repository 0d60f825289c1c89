#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Menu.h"

// Reading a tree of nodes the way a player reads the screen.
namespace mippo::playtest {

enum class Among { All, Visible };

/// The root and all below it, in drawing order: the top-most comes last.
std::vector<Node*> nodesUnder(Node& root, Among among = Among::All);

template <class T>
std::vector<T*> findAll(Node& root, Among among = Among::All) {
    std::vector<T*> found;
    for (Node* node : nodesUnder(root, among)) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

/// The top-most node of that class, or null.
template <class T>
T* find(Node& root, Among among = Among::All) {
    const auto found = findAll<T>(root, among);
    return found.empty() ? nullptr : found.back();
}

/// Without namespaces: "MenuScene".
std::string className(const Node& node);
/// The class of the scene, or of the screen's layer when the scene is only its holder.
std::string screenName(Node& scene);

/// The text of every visible label in the window, in drawing order, with spaces for line breaks.
std::vector<std::string> visibleTexts(Node& root);
/// The frame of every visible sprite in the window, in drawing order.
std::vector<std::string> visibleFrames(Node& root);
/// The top-most visible button in the window that shows that sprite frame (".png" may be left out) or label.
MenuItem* findButton(Node& root, std::string_view what);
/// The middle of the part of the node that lies in the window.
Vec2 visibleCentre(const Node& node);

}  // namespace mippo::playtest
