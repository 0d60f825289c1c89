#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Layer.h"

namespace mippo {

/// A button, anchored at its centre and as large as its image. It works only as the direct child of a `Menu`.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    MenuItem();
    explicit MenuItem(const Ref<Node>& image, Callback callback = {});
    /// With a sprite of that frame as its image.
    explicit MenuItem(std::string_view frameName, Callback callback = {});

    /// The image lies at the item's lower-left corner, under the item's other children.
    Node* image() const { return image_; }
    void setImage(const Ref<Node>& image);
    /// Shown in place of the image while selected. An item without one darkens while a finger holds it.
    Node* selectedImage() const { return selectedImage_; }
    void setSelectedImage(const Ref<Node>& image);

    /// An item without a callback still swallows its touches.
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// Does what a tap does.
    void activate();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// A finger selects the item while it holds it; a tab is kept selected by hand.
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    /// For an item that is only a backdrop catching taps, and should not look pressed.
    void setDarkensWhenPressed(bool darkens) { darkens_ = darkens; }

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    void swapImage(Node*& slot, const Ref<Node>& image);

    Node* image_ = nullptr;
    Node* selectedImage_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
    bool darkens_ = true;
};

/// A layer, at (0, 0), whose `MenuItem` children are buttons. It swallows a touch that begins on a visible, enabled
/// one, and fires the button that the finger is lifted from.
class Menu : public Layer {
public:
    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// The top-most button that a touch at this window point would press.
    MenuItem* itemAt(Vec2 location) const;

private:
    bool press(const Touch& touch);
    void slide(const Touch& touch);
    void hold(MenuItem* item);
    void lift(const Touch& touch, MenuItem* underFinger);

    Ref<MenuItem> held_;
    bool heldWasSelected_ = false;
    /// The one finger that is working the buttons.
    std::optional<int> finger_;
    bool enabled_ = true;
};

}  // namespace mippo
