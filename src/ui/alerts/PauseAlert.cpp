/*
 * Adds a row of four buttons to the base dialog and decides what each does to the paused level.
 * Buttons of the row arrive at closeAlert(Button), while the base's own controls arrive at
 * closeAlert(CloseReason), which resumes play. Abandoning leaves for the menu, and replaying goes
 * to the card shop, the scene before a runner or straight into the level. Help and sound leave the
 * pause in place.
 */
#include "ui/alerts/PauseAlert.h"

#include "engine/Engine.h"
#include "engine/action/Scheduler.h"
#include "services/Services.h"
#include "services/java/AdsHandler.h"
#include "ui/GameoverScene.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr int kEnergyToReplay = 2;
constexpr float kButtonGap = 10;

const char* soundPicture(bool on) { return on ? "button_sound_on.png" : "button_sound_off.png"; }

void mute() {
    // The switches are copied before they are cleared; in the other order unmute would find both
    // off and turn both on.
    store.set(keys::kSoundBeforeMute, store.get(keys::kSound));
    store.set(keys::kMusicBeforeMute, store.get(keys::kMusic));
    store.set(keys::kSound, false);
    store.set(keys::kMusic, false);
    Utils::stopMusic();
}

// The remembered switches come back; when both were off, both come on.
void unmute() {
    const bool sound = store.get(keys::kSoundBeforeMute);
    const bool music = store.get(keys::kMusicBeforeMute);
    // Remembered sound on and music off give on and off again. With both off, each negation is
    // true and switches the other on.
    store.set(keys::kSound, sound || !music);
    store.set(keys::kMusic, music || !sound);
    utils().playLevelMusic(store.get(keys::kCurLevel), true);
}

}  // namespace

PauseAlert::PauseAlert()
    : GenericAlert(LocalizedString("0030", "PAUSED"),
                   localizedFormat("0032", "Level %d", Utils::getLevelIndex(store.get(keys::kCurLevel))),
                   LocalizedString("0031", "Continue")),
      soundOn_(store.get(keys::kSound) && store.get(keys::kMusic)) {
    textLabel->setY(230);

    // Judged once, when the alert is built. With 1 stored, the button gets the off picture and
    // ReplayRefused, which does nothing.
    const bool canReplay = energy::stored() >= kEnergyToReplay;
    addRowButton(0, "button_abort.png", Button::Abandon);
    addRowButton(1, canReplay ? "button_replay.png" : "button_replay_off.png",
                 canReplay ? Button::Replay : Button::ReplayRefused);
    addRowButton(2, "button_help.png", Button::Help);
    soundItem_ = addRowButton(3, soundPicture(soundOn_), Button::Sound);
}

MenuItem* PauseAlert::addRowButton(int column, std::string_view frameName, Button button) {
    MenuItem* item = addButton(*boxMenu, frameName, {}, [this, button] { closeAlert(button); });
    // Columns 0 to 3 lie -1.5, -0.5, 0.5 and 1.5 steps from the middle; an item 100 wide makes a
    // step of 110, so they land at -165, -55, 55 and 165. The width is known once the item exists,
    // hence the empty position above.
    item->setPosition(fromMiddle((static_cast<float>(column) - 1.5f) * (item->width() + kButtonGap), 0));
    return item;
}

PauseAlert* PauseAlert::shownOn(const Node& layer) {
    for (const auto& child : layer.children()) {
        auto* alert = dynamic_cast<PauseAlert*>(child.get());
        // An alert sliding out stays a child until its slide ends, so the flag must be read too.
        if (alert && !alert->isClosing()) return alert;
    }
    return nullptr;
}

void PauseAlert::closeAlert(CloseReason) {
    // The runner's pause is toggled below, so a second pass would pause it again.
    if (isClosing() || !Utils::clickDelayer()) return;
    slideOut();
    routes::toggleRunnerPause();
    stage().send(events::kUnpauseGame);
}

void PauseAlert::closeAlert(Button button) {
    if (isClosing()) return;
    switch (button) {
        case Button::Continue: return closeAlert(CloseReason::MainButton);
        case Button::Abandon: return abandon();
        case Button::Replay: return replay();
        case Button::Help: Utils::playSound(sounds::kMenuOpen); return routes::openHelp();
        case Button::Sound: return toggleSound();
        case Button::ReplayRefused: return;
    }
}

void PauseAlert::abandon() {
    Utils::changeEnergy(-1);
    Utils::playSound(sounds::kMenuClose);
    AdsHandler::getShared()->showInterstitial();
    routes::showMenu();
    scheduler().setTimeScale(1);
}

void PauseAlert::replay() {
    Utils::changeEnergy(-1);
    Utils::playSound(sounds::kMenuOpen);
    const LevelId level = store.get(keys::kCurLevel);
    if (Utils::hasShop(level)) {
        utils().updateTextures(SheetKind::Menus);
        return routes::showCardShop(level);
    }

    slideOut();
    if (utils().kindOfLevel(level) == LevelMode::Runner) {
        stage().replace(GameoverScene::createScene({}), moveInFromRight());
    } else {
        utils().startLevel(level, *this, false);
    }
}

void PauseAlert::toggleSound() {
    soundOn_ = !soundOn_;
    setButtonPicture(*soundItem_, soundPicture(soundOn_));
    soundOn_ ? unmute() : mute();
    store.flush();
}

}  // namespace mippo
