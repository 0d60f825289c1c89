/*
 * Turns touches into button presses. The menu finds the button under the finger with `itemAt`, and
 * `hold` selects and deselects buttons as the finger slides; `lift` lets go and activates the
 * button only if the finger is still on it. One finger works the menu at a time, from its press
 * until it is lifted or cancelled. An item shows that it is selected by its second image or,
 * lacking one, by drawing itself and its children darker.
 */
#include "engine/scene/Menu.h"

#include "engine/scene/Sprite.h"

namespace mippo {
namespace {
constexpr float kPressedBrightness = 0.75f;
}

MenuItem::MenuItem() {
    setAnchor(anchor::kCentre);
    setPassesOpacityOn(true);
}

MenuItem::MenuItem(const Ref<Node>& image, Callback callback) : MenuItem() {
    setImage(image);
    setCallback(std::move(callback));
}

MenuItem::MenuItem(std::string_view frameName, Callback callback)
    : MenuItem(make<Sprite>(frameName), std::move(callback)) {}

void MenuItem::setImage(const Ref<Node>& image) {
    swapImage(image_, image);
    setSize(image ? image->size() : Size{});
}

void MenuItem::setSelectedImage(const Ref<Node>& image) { swapImage(selectedImage_, image); }

// The slots are plain pointers; it is the child list that keeps the images alive. So the old image
// is removed through its slot before the slot is overwritten.
void MenuItem::swapImage(Node*& slot, const Ref<Node>& image) {
    if (slot) slot->removeFromParent();
    slot = image;
    if (image) addChild(image, -1)->setAnchor(anchor::kBottomLeft);
    // Gives the new image the visibility that fits the current selection.
    setSelected(selected_);
}

void MenuItem::activate() {
    // The callback may remove this item, its menu or the whole scene, so all of them are held
    // until it returns.
    const auto keptAlive = lineage();
    // A copy, as the callback may replace itself.
    if (const Callback callback = callback_; callback && enabled_) callback();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    if (!selectedImage_) return;
    selectedImage_->setVisible(selected);
    if (image_) image_->setVisible(!selected);
}

void MenuItem::drawWithChildren(Renderer& renderer, const DrawState& state) {
    DrawState shaded = state;
    if (selected_ && darkens_ && !selectedImage_) shaded.brightness *= kPressedBrightness;
    Node::drawWithChildren(renderer, shaded);
}

Menu::Menu() {
    setPassesOpacityOn(true);
    listenToTouches({.began = [this](const Touch& touch) { return press(touch); },
                     .moved = [this](const Touch& touch) { slide(touch); },
                     .ended = [this](const Touch& touch) { lift(touch, itemAt(touch.location)); },
                     .cancelled = [this](const Touch& touch) { lift(touch, nullptr); },
                     .swallows = true});
}

MenuItem* Menu::itemAt(Vec2 location) const {
    // A menu that is disabled or hidden while a button is held finds nothing at the lift, so
    // nothing fires.
    if (!enabled_ || !isShown()) return nullptr;
    // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot parse the std::views::reverse of libstdc++ 12.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        // Walks from the front, so of two overlapping buttons the one drawn on top wins.
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (Rect{{}, item->size()}.contains(item->toLocal(location))) return item;
    }
    return nullptr;
}

bool Menu::press(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    // Returning false leaves the touch unclaimed by this menu.
    if (!item) return false;
    // A further finger presses nothing, but is still swallowed: it must not reach what an alert covers.
    if (finger_) return true;
    finger_ = touch.id;
    hold(item);
    return true;
}

void Menu::slide(const Touch& touch) {
    if (finger_ == touch.id) hold(itemAt(touch.location));
}

void Menu::hold(MenuItem* item) {
    if (item == held_) return;
    // Gives back the selection from before the press: a tab that was already selected stays so
    // when the finger slides off it.
    if (held_) held_->setSelected(heldWasSelected_);
    held_ = item;
    if (!held_) return;
    // Must be read before the next line overwrites it.
    heldWasSelected_ = held_->isSelected();
    held_->setSelected(true);
}

void Menu::lift(const Touch& touch, MenuItem* underFinger) {
    if (finger_ != touch.id) return;
    // Decided before `hold(nullptr)` empties `held_`.
    const bool fires = underFinger && underFinger == held_;
    hold(nullptr);
    finger_.reset();
    // Comes last, with the finger and the held button already released, as the callback may
    // destroy this menu.
    if (fires) underFinger->activate();
}

}  // namespace mippo
