/*
 * Turns a tree of nodes into what a player would see: texts, frames, buttons and the name of the
 * screen. `collect` lists the tree in drawing order, and the searches filter that list by class,
 * visibility and place in the window. Because the top-most node comes last, `findButton` goes
 * through its list backwards.
 */
#include "playtest/driver/Inspect.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

namespace mippo::playtest {
namespace {

// A layer of exactly one of these classes does not name a screen. A class derived from one has its
// own name and does.
constexpr std::string_view kPlainClasses[] = {"Scene", "Layer", "ColourLayer", "Menu"};

// Children below zero are drawn behind their parent, so they come before it: with children at -1,
// 0 and 2 the order is -1, the node, 0, 2. This relies on the children being sorted by z, as the
// first loop stops at the first one that is not negative. In a visible search a hidden node takes
// everything under it along.
void collect(Node& node, Among among, std::vector<Node*>& found) {
    if (among == Among::Visible && !node.isVisible()) return;
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) collect(**child, among, found);
    found.push_back(&node);
    for (; child != children.end(); ++child) collect(**child, among, found);
}

Rect window() { return {{}, windowSize()}; }

bool isInWindow(const Node& node) { return node.worldBounds().intersects(window()); }

bool canBeSeen(const Node& node) { return node.opacity() > 0 && isInWindow(node); }

std::string oneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

bool isLabelled(Node* node, std::string_view what) {
    const auto* label = dynamic_cast<Label*>(node);
    // A label reading "Play" and "now" on two lines matches both with its line break and as "Play
    // now".
    return label && (label->text() == what || oneLine(label->text()) == what);
}

bool hasFrame(Node* node, std::string_view what) {
    const auto* sprite = dynamic_cast<Sprite*>(node);
    return sprite && (sprite->frameName() == what || sprite->frameName() == std::string(what) + ".png");
}

bool shows(MenuItem& button, std::string_view what) {
    return std::ranges::any_of(nodesUnder(button, Among::Visible),
                               [&](Node* node) { return isLabelled(node, what) || hasFrame(node, what); });
}

/// Some screens lay a caption over a button, beside its menu, instead of putting it inside.
bool liesUnderCaption(MenuItem& button, std::string_view what) {
    // The button's parent is its menu, and the caption is sought among the direct children of the
    // menu's parent. The caption's centre must lie within the button, so a label that merely
    // touches its edge does not count.
    const Node* holder = button.parent() ? button.parent()->parent() : nullptr;
    return holder && std::ranges::any_of(holder->children(), [&](Node* node) {
               return node->isVisible() && isLabelled(node, what) &&
                      button.worldBounds().contains(node->worldBounds().centre());
           });
}

bool isScreen(const Node* node) {
    return dynamic_cast<const Layer*>(node) && std::ranges::count(kPlainClasses, className(*node)) == 0;
}

}  // namespace

std::vector<Node*> nodesUnder(Node& root, Among among) {
    std::vector<Node*> found;
    collect(root, among, found);
    return found;
}

std::string className(const Node& node) {
    // The demangled name is allocated with `malloc`, so it has to be released with `free`.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // The search for the last colon starts at the first "<", so that namespaces in template
    // arguments are left alone: "a::Box<b::Item>" becomes "Box<b::Item>".
    const auto colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::string screenName(Node& scene) {
    const auto layer = std::ranges::find_if(scene.children(), isScreen);
    // A scene that is a screen itself names itself. Otherwise the first child that is a screen
    // gives the name, and with no such child it falls back to the scene's class.
    return className(isScreen(&scene) || layer == scene.children().end() ? scene : **layer);
}

std::vector<std::string> visibleTexts(Node& root) {
    std::vector<std::string> texts;
    for (const Label* label : findAll<Label>(root, Among::Visible)) {
        if (!label->text().empty() && canBeSeen(*label)) texts.push_back(oneLine(label->text()));
    }
    return texts;
}

std::vector<std::string> visibleFrames(Node& root) {
    std::vector<std::string> frames;
    for (const Sprite* sprite : findAll<Sprite>(root, Among::Visible)) {
        if (!sprite->frameName().empty() && canBeSeen(*sprite)) frames.emplace_back(sprite->frameName());
    }
    return frames;
}

MenuItem* findButton(Node& root, std::string_view what) {
    const auto buttons = findAll<MenuItem>(root, Among::Visible);
    const auto found = std::find_if(buttons.rbegin(), buttons.rend(), [&](MenuItem* button) {
        // The opacity is not tested, so a fully transparent button can be found too.
        return isInWindow(*button) && (shows(*button, what) || liesUnderCaption(*button, what));
    });
    return found == buttons.rend() ? nullptr : *found;
}

// Cutting to the window first keeps a tap inside it: in a window 1138 wide, a node from 1100 to
// 1200 gives 1119 and not 1150.
Vec2 visibleCentre(const Node& node) { return node.worldBounds().intersection(window()).centre(); }

}  // namespace mippo::playtest
