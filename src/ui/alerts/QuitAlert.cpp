/*
 * Adds yes and no buttons to the base dialog. No, the cross and a tap outside go through the
 * closeAlert override, which reports the refusal before the base slides the box out; yes skips
 * that path and ends the stage.
 */
#include "ui/alerts/QuitAlert.h"

#include "engine/Engine.h"
#include "services/Services.h"
#include "services/java/AdsHandler.h"
#include "ui/Widgets.h"

namespace mippo {

QuitAlert::QuitAlert() : GenericAlert(LocalizedString("0029", "EXIT"), LocalizedString("0047", "CONFIRM?"), "") {
    yesItem = addButton(*boxMenu, "button_yes.png", fromMiddle(100, -70), yesPressed);
    noItem =
        addButton(*boxMenu, "button_no.png", fromMiddle(-100, -70), [this] { closeAlert(CloseReason::MainButton); });
    yesSprite = yesItem->image();
    noSprite = noItem->image();
}

void QuitAlert::closeAlert(CloseReason reason) {
    Utils::sendFlurry("QuitRefuse");
    GenericAlert::closeAlert(reason);
}

void QuitAlert::yesPressed() {
    if (!Utils::clickDelayer()) return;
    AdsHandler::getShared()->resetListerners();
    stage().end();
}

}  // namespace mippo
