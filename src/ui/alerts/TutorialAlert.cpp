/*
 * Adds an optional picture to the base dialog and swaps the dimming for a clear layer, which
 * remains the button that catches taps outside the box.
 */
#include "ui/alerts/TutorialAlert.h"

#include "services/Utils.h"
#include "ui/Widgets.h"

namespace mippo {

Ref<TutorialAlert> TutorialAlert::createTutorialAlert(std::string_view title, std::string_view text,
                                                      const Ref<Node>& picture) {
    return make<TutorialAlert>(title, text, picture);
}

TutorialAlert::TutorialAlert(std::string_view title, std::string_view text, const Ref<Node>& picture)
    : GenericAlert(title, text, "") {
    if (picture) {
        const Vec2 stage{box->width() / 2, 120};
        // Added before the picture, so that it lies behind it.
        addSprite(*box, "box_spotlight.png", stage);
        box->addChild(picture)->placeAt(stage, anchor::kCentre);
    }
    setDimming(colour::kClear);
}

void TutorialAlert::menuPressed(int) { Utils::clickDelayer(); }

}  // namespace mippo
