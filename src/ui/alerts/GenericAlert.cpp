/*
 * Builds a dialog from a still part, the dimming that is itself a menu item, and a container that
 * slides with the box and its buttons. The closing controls share one path: a tap calls the
 * virtual closeAlert with the control's reason, so a subclass can step in. The base version
 * ignores the reason, applies the click delay and hands over to slideOut, whose last action
 * removes the alert from its parent.
 */
#include "ui/alerts/GenericAlert.h"

#include "engine/Engine.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr Colour kDimming{0, 0, 0, 150};

}  // namespace

Ref<GenericAlert> GenericAlert::createGenericAlert(std::string_view title, std::string_view text,
                                                   std::string_view buttonText) {
    return make<GenericAlert>(title, text, buttonText);
}

GenericAlert::GenericAlert(std::string_view title, std::string_view text, std::string_view buttonText) {
    initGenericAlert(title, text, buttonText);
}

void GenericAlert::initGenericAlert(std::string_view title, std::string_view text, std::string_view buttonText) {
    dimMenu = addChild(make<Menu>());
    spareMenu = addChild(make<Menu>());
    dimItem = dimMenu->addChild(make<MenuItem>());
    dimItem->setPosition(fromMiddle(0, 0));
    dimItem->setCallback(closer(CloseReason::Outside));
    setDimming(kDimming);

    container = addChild(make<Layer>());
    addBox(title, text);
    addButtons(buttonText);
    // On a layer 640 high the container starts at -640 and climbs to 0 in 0.2 seconds.
    container->setY(-height());
    container->run(moveTo(kSlideSeconds, {0, 0}));
}

// Needs dimItem, so it runs after that is made. The item's callback is left alone, so a recoloured
// dimming still answers taps.
void GenericAlert::setDimming(Colour colour) {
    const auto dimming = make<ColourLayer>(colour);
    dimItem->setImage(dimming);
    dimLayer = dimming;
}

void GenericAlert::addBox(std::string_view title, std::string_view text) {
    box = addSprite(*container, "box_large.png", fromMiddle(0, 0));
    const float middle = box->width() / 2;
    titleLabel = box->addChild(makeLabel(
        title, {.size = 30, .box = {520, 50}, .outline = 2, .anchor = anchor::kBottom, .position = {middle, 310}}));
    textLabel = box->addChild(
        makeLabel(text, {.size = 26, .box = {520, 90}, .anchor = anchor::kBottom, .position = {middle, 200}}));
}

void GenericAlert::addButtons(std::string_view buttonText) {
    boxMenu = container->addChild(make<Menu>());
    closeItem = addButton(*boxMenu, "box_quit.png", fromMiddle(-230, 155), closer(CloseReason::Cross), anchor::kBottom);

    const auto askForHelp = [this] { helpPressed(1); };
    helpItem = addButton(*boxMenu, "box_help.png", fromMiddle(-110, 125), askForHelp, anchor::kBottom);
    helpItem->setVisible(false);

    mainButton = boxMenu->addChild(GameButton::createGameButton(ButtonSkin::Yellow, buttonText));
    mainButton->setCallback(closer(CloseReason::MainButton));
    mainButton->setVisible(!buttonText.empty());
    mainButton->setPosition(fromMiddle(0, -120));
}

MenuItem::Callback GenericAlert::closer(CloseReason reason) {
    // closeAlert is looked up when the tap comes, so a subclass's override answers although the
    // base constructor made the callback.
    return [this, reason] { closeAlert(reason); };
}

void GenericAlert::closeAlert(CloseReason) {
    if (Utils::clickDelayer()) slideOut();
}

void GenericAlert::slideOut() {
    // The first call sets the flag and goes on; later ones find it set and return, so one removal
    // is queued.
    if (std::exchange(closing_, true)) return;
    // A box still sliding in would otherwise have two moves working on its position at once.
    container->stopAllActions();
    container->run(sequence(moveTo(kSlideSeconds, {0, -height()}), call([this] { alertOut(); })));
    Utils::playSound(sounds::kButton);
}

void GenericAlert::helpPressed(int) { Utils::clickDelayer(); }

void GenericAlert::setClosable(bool closable) {
    mainButton->setVisible(closable);
    dimItem->setCallback(closable ? closer(CloseReason::Outside) : nullptr);
}

void GenericAlert::bindCloseControls(const MenuItem::Callback& callback) {
    dimItem->setCallback(callback);
    closeItem->setCallback(callback);
    mainButton->setCallback(callback);
}

}  // namespace mippo
