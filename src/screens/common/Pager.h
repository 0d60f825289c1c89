#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Clipping.h"
#include "engine/scene/Layer.h"
#include "screens/common/Flick.h"
#include "ui/ScrollItem.h"

namespace mippo {

/// A window-wide strip of item cards that is dragged, flicked, or moved by a tap on the dots under it.
class Pager : public RectangleClip {
public:
    using CardHandler = std::function<void(ScrollItem&)>;

    Pager();

    /// Replaces what the strip holds and winds it back. `top` is how far below the window's top the cards hang.
    void showCards(const std::vector<ItemRecord>& records, float top, const CardHandler& onButton);
    void clear();
    /// Lights the dot for a place on the strip, from 0 to 1.
    void updateRadio(float fraction);

    /// The strip. Its origin lies on the window's top edge.
    Layer* itemsLayer = nullptr;
    Layer* dotsLayer = nullptr;

private:
    void addDots(int count);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void glideTo(float fraction);
    /// How much wider the strip is than the window.
    float excess() const { return itemsLayer->width() - width(); }

    std::vector<Node*> litDots_;
    /// The strip moves only across.
    Flick flick_{{1, 0}};
    float layerStart_ = 0;
};

}  // namespace mippo
