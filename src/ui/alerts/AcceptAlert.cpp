/*
 * Builds the consent dialog on the base alert and replaces its ways out with one. The base's
 * cross, dimming and main button still call closeAlert, but the override in the header is empty,
 * so those taps end there. The accept button takes its own path through acceptAlert, and the two
 * link buttons open a page and leave the alert standing.
 */
#include "ui/alerts/AcceptAlert.h"

#include "services/Services.h"

namespace mippo {
namespace {

void openPage(std::string_view addressId) {
    // A tap that follows another too soon opens nothing.
    if (Utils::clickDelayer()) WrapperX::sharedWrapperX()->openUrl(LocalizedString(addressId));
}

}  // namespace

AcceptAlert::AcceptAlert()
    : GenericAlert(
          LocalizedString("0047", "CONFIRM?"),
          LocalizedString("0051", "By using this app, you agree to Velvaro's Terms of Use and Privacy Policy."), "") {
    termsButton = addLink(LocalizedString("0043", "Terms"), fromMiddle(-5, -50), anchor::kRight, gotoTerms);
    policyButton = addLink(LocalizedString("0042", "Policy"), fromMiddle(5, -50), anchor::kLeft, gotoPrivacy);
    acceptButton =
        boxMenu->addChild(GameButton::createGameButton(ButtonSkin::Green, LocalizedString("0052", "Accept")));
    acceptButton->setPosition(fromMiddle(0, -135));
    acceptButton->setCallback([this] { acceptAlert(CloseReason::Cross); });
}

GameButton* AcceptAlert::addLink(std::string_view text, Vec2 position, Vec2 anchor, MenuItem::Callback open) {
    GameButton* link = boxMenu->addChild(GameButton::createGameButton(ButtonSkin::Yellow, text));
    link->placeAt(position, anchor);
    link->setScale(0.9f);
    link->setCallback(std::move(open));
    return link;
}

void AcceptAlert::acceptAlert(CloseReason reason) {
    // The qualified name skips this class's empty override; a plain closeAlert call would leave
    // the box standing.
    GenericAlert::closeAlert(reason);
    store.save(keys::kTermsAccepted, 1);
    WrapperX::sharedWrapperX()->registerForPushNotifications();
}

void AcceptAlert::gotoTerms() { openPage("0044"); }
void AcceptAlert::gotoPrivacy() { openPage("0045"); }

}  // namespace mippo
