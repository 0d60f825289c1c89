#include "ui/alerts/TutorialAlert.h"

#include "services/Utils.h"

namespace mippo {

Ref<TutorialAlert> TutorialAlert::createTutorialAlert(std::string_view title, std::string_view text,
                                                      const Ref<Node>& picture) {
    return make<TutorialAlert>(title, text, picture);
}

TutorialAlert::TutorialAlert(std::string_view title, std::string_view text, const Ref<Node>& picture)
    : GenericAlert(title, text, "") {
    if (picture) box->addChild(picture)->placeAt({box->width() / 2, 50}, anchor::kCentre);
    setDimming(colour::kClear);
}

void TutorialAlert::menuPressed(int) { Utils::clickDelayer(); }

}  // namespace mippo
