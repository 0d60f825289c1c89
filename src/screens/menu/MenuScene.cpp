// What the main menu's buttons do. Its looks are in MenuSceneLayout.cpp.
#include "screens/menu/MenuScene.h"

#include "engine/Engine.h"
#include "screens/CollectionScene.h"
#include "screens/HelpScene.h"
#include "screens/OptionsScene.h"
#include "screens/energy/EnergyBox.h"
#include "screens/levels/MapScene.h"
#include "screens/rewards/BonusActivation.h"
#include "screens/rewards/DailyLogin.h"
#include "screens/shop/ShopScene.h"
#include "services/Services.h"
#include "ui/BackgroundAnim.h"
#include "ui/ToastAlert.h"
#include "ui/Widgets.h"
#include "ui/alerts/Notices.h"
#include "ui/alerts/QuitAlert.h"

namespace mippo {

MenuScene::MenuScene() {
    setTag(kTag);
    utils().updateTextures(SheetKind::Menus);
    // The wrapper has a single delegate slot, so the menu claims it again before the options, the
    // quit alert and the promoted page.
    WrapperX::sharedWrapperX()->delegate = this;
    ToastAlert::initialize();

    container_ = addChild(make<Layer>());
    // Stays hidden until playIntro shows it on the first entry.
    container_->setVisible(false);
    container_->addChild(BackgroundAnim::createBackgroundAnim(Backdrop::Meadow));
    addGlobe();
    // Fills buttons_, badge_ and currencyBox_, which onEnter and checkStatus then use without a
    // null test.
    addButtons();
    addTitles();

    listenToBackKey([this] { onBackKey(); });
    listenTo(events::kPromoIconUpdated, addVztIcon);
}

// The menu is itself an ads listener, and the handler must not call one that has been destroyed.
MenuScene::~MenuScene() { AdsHandler::getShared()->resetListerners(); }

void MenuScene::onEnter() {
    // A level that was popped off the stack has left its own sheets loaded.
    utils().updateTextures(SheetKind::Menus);
    currencyBox_->updateCrystalsBox();
    if (energyBox_) energyBox_->updateEnergyBox();
    // Coming back from a pushed screen ends the leaving state; without this gotoMenu would refuse
    // every choice after the first screen opened.
    leaving_ = false;

    float wait = 1;
    if (!std::exchange(introShown_, true)) {
        playIntro();
        // The intro runs for 0.3 + 0.1 = 0.4 seconds, so checkStatus is not due before its end and
        // the pulse doesn't compete with the play button's growth. Later entries have no intro and
        // wait a full second.
        wait = store.get(keys::kTermsAccepted) != 0 ? 0.5f : 0.4f;
    }
    scheduleOnce("status", wait, [this] { checkStatus(); });
}

void MenuScene::checkStatus() {
    constexpr int kPulseTag = 1;
    // This runs after every entry, so the old pulse is stopped by its tag before a new one starts;
    // otherwise they would pile up on the button.
    buttons_.back()->stopActions(kPulseTag);
    buttons_.back()->run(pulse(1, 1.6f, 1.5f), kPulseTag);
    showBadge();
    // A new player sees the menu once before the first reward.
    if (store.get(keys::kDelayReward) == 1) checkDailyLogin();
    // Written after the test, so the first check ever made only leaves the mark, and the next one
    // may present a reward.
    store.save(keys::kDelayReward, 1);
}

void MenuScene::showBadge() {
    // A completed word adds one however high its stored value: two achievements and a word show 3.
    const auto waiting = utils().getActivatedAchivements().size() + (store.get(keys::kCompletedWord) > 0 ? 1 : 0);
    badge_->setCount(static_cast<int>(waiting));
}

void MenuScene::checkDailyLogin() {
    const auto day = DailyLogin::dueDay();
    // The check comes after a delay, in which a button may already have opened another screen; the
    // reward then waits for the next entry.
    if (day && !leaving_) DailyLogin::present(*day, *this);
}

void MenuScene::gotoMenu(Choice choice) {
    // The debounce drops presses that follow too closely, and leaving_ drops those made while
    // another screen slides in.
    if (!Utils::clickDelayer() || leaving_) return;
    switch (choice) {
        case Choice::Collection:
            Utils::sendFlurry("CollectionEnter", {diamondsParameter()});
            open(CollectionScene::scene(), sounds::kMenuOpen);
            break;
        case Choice::Help:
            Utils::sendFlurry("MainHelpEnter", {diamondsParameter()});
            open(HelpScene::scene(), sounds::kMenuOpen);
            break;
        case Choice::Options:
            Utils::sendFlurry("SettingsEnter", {diamondsParameter()});
            WrapperX::sharedWrapperX()->delegate = this;
            open(OptionsScene::scene(), sounds::kMenuOpen);
            break;
        case Choice::Quit: askToQuit(); break;
        case Choice::Play: play(); break;
        case Choice::MapWithoutEnergy:
            AdsHandler::getShared()->resetListerners();
            open(MapScene::createScene(), sounds::kButton);
            break;
        case Choice::EmptyChest: {
            // No rewards means the plain chest and no cards; zero diamonds means that nothing is
            // stored and no next level is offered.
            const auto chest = BonusActivation::createBonusActivation(0, "");
            addChild(chest)->startActivation({}, {}, 0);
            break;
        }
        case Choice::CardShop:
            Utils::sendFlurry("ShopEnter", {diamondsParameter(), {"id", "main"}});
            open(ShopScene::scene(1, false), sounds::kMenuOpen);
            break;
    }
}

void MenuScene::open(const Ref<Scene>& screen, std::string_view sound) {
    // Holds until onEnter runs again. The menu stays on the stack beneath the pushed screen.
    leaving_ = true;
    stage().push(screen, moveInFromRight());
    Utils::playSound(sound);
}

void MenuScene::askToQuit() {
    Utils::sendFlurry("QuitEnter", {diamondsParameter()});
    WrapperX::sharedWrapperX()->delegate = this;
    Utils::playSound(sounds::kMenuOpen);
    // The alert is a child of the menu, not a pushed screen, so leaving_ stays false and the menu
    // still takes choices once it is gone.
    addChild(QuitAlert::createQuitAlert());
    AdsHandler::getShared()->showInterstitial();
}

void MenuScene::play() {
    // An empty store is filled to its slots and then asked again, so the energy box and the alert
    // come up only if it still reads below 1.
    if (energy::stored() < 1) store.save(keys::kEnergy, energy::slots());
    if (energy::stored() >= 1) {
        open(MapScene::createScene(), sounds::kButton);
    } else if (energyBox_) {
        // The box asks the click debounce again, in the same instant.
        utils().lastClickTime = 0;
        energyBox_->menuPressed();
    } else {
        addChild(makeNotEnoughEnergyAlert());
    }
}

void MenuScene::onBackKey() {
    // An open alert takes the key first. Otherwise the key counts as the quit button, with the
    // same debounce and leaving_ test.
    if (auto* alert = childOfType<GenericAlert>()) {
        alert->closeAlert(CloseReason::Outside);
    } else {
        gotoMenu(Choice::Quit);
    }
}

void MenuScene::onRewardResult(bool watched) {
    // One energy for an ad watched through; an ad broken off earns nothing.
    if (watched) Utils::changeEnergy(1);
}

void MenuScene::gotoNewGame() {
    const std::string url = store.get(keys::kPromoUrl);
    // Without a promoted page no event is sent either.
    if (url.empty()) return;
    Utils::sendFlurry("VztIcon", {{"value", url}});
    WrapperX::sharedWrapperX()->delegate = this;
    WrapperX::sharedWrapperX()->openUrl(url);
}

void MenuScene::gotoVideo() { Utils::clickDelayer(); }

}  // namespace mippo
