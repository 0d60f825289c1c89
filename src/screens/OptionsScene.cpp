/*
 * Builds the options as rows of buttons that slide in, and writes each change to the store at
 * once. Everything that carries text hangs under page_, so a change of language can throw that
 * node's children away and build them anew, while the backdrop, the band and the back key listener
 * stay. The switches for sound and music are pairs of buttons whose visibility follows the stored
 * flag.
 */
#include "screens/OptionsScene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "screens/common/ScreenParts.h"
#include "services/Services.h"
#include "ui/BackgroundAnim.h"
#include "ui/ToastAlert.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr char kMoreGamesPage[] = "https://example.com/games";
constexpr float kEntryWait = 0.5f;

/// The one after the stored language, in the order of `kTranslations`; English after the last, or an unknown one.
Language nextLanguage() {
    // `current` is the end of the table for an unknown language, a distance of 0, and the distance
    // is 1 for the last entry. Both give English, and only a distance above 1 makes current[1]
    // valid. Of three entries, the second has a distance of 2 and leads to the third.
    const auto* current =
        std::ranges::find(kTranslations, Language{store.get(keys::kLanguage)}, &Translation::language);
    return std::end(kTranslations) - current > 1 ? current[1].language : Language::English;
}

// Returns the new state, read back from the store, so that callers show what it now holds.
bool flip(const keys::Flag& key) {
    store.save(key, !store.get(key));
    return store.get(key);
}

void openPage(std::string_view sound, const std::string& address) {
    Utils::playSound(sound);
    WrapperX::sharedWrapperX()->openUrl(address);
}

}  // namespace

OptionsScene::OptionsScene() {
    addChild(BackgroundAnim::createBackgroundAnim(Backdrop::Sky));
    addSprite(*this, "options_band.png", {width() / 2, 76}, anchor::kBottom);
    page_ = addChild(make<Node>());
    refreshPage();
    listenToBackKey(backToMenu);
}

void OptionsScene::refreshPage() {
    // This drops the old menu with its buttons, so menu_, sound_ and music_ point at nothing
    // usable until they are assigned again below.
    page_->removeAllChildren();
    menu_ = page_->addChild(make<Menu>(), 1);
    menu_->setVisible(false);
    // The menu stays hidden for as long as the first row waits to move, and the toggle then
    // reveals it.
    menu_->run(sequence(delay(kEntryWait), toggleVisibility()));
    MenuItem* back = addBackButton(*menu_, backToMenu);
    setButtonPicture(*back, "back.png");
    addTitle(*page_, LocalizedString("0104", "OPTIONS"), 36, *back)->setY(height() - 5);

    sound_ = addSwitch(0, {"0038", "Audio ON"}, {"0037", "Audio OFF"}, [this] { handleSound(); });
    sound_.show(store.get(keys::kSound));
    music_ = addSwitch(1, {"0040", "Music ON"}, {"0039", "Music OFF"}, [this] { handleMusic(); });
    music_.show(store.get(keys::kMusic));
    addRow(2, ButtonSkin::Yellow, {"0053", "English"}, [this] { changeLang(); });

    // These rows are hidden but keep their numbers, and so their places and delays. A row shown
    // again needs no other change to the layout.
    addRow(3, ButtonSkin::Yellow, {"0042", "Privacy Policy"}, gotoPolicy)->setVisible(false);
    addRow(4, ButtonSkin::Yellow, {"0043", "Terms of Use"}, gotoTerms)->setVisible(false);
    addRow(5, ButtonSkin::Yellow, {"0036", "Invite"}, gotoInvite)->setVisible(false);
    addRow(6, ButtonSkin::Yellow, {"0012", "More Games"}, gotoMoreGames)->setVisible(false);
    addFooter();
}

// The rows slide in one after another, from the right and the left in turn.
GameButton* OptionsScene::addRow(int row, ButtonSkin skin, const TextId& text, MenuItem::Callback onTap) {
    const bool onRight = row % 2 == 0;
    // Row 0 rests at 0.7 of the width and 200 below the top, row 1 at 0.3 and 250 below. Each
    // starts a full window width further out on its own side. Row 2 waits 0.5 + 0.4 = 0.9 s and
    // arrives at 1.2 s.
    const Vec2 place{(onRight ? 0.7f : 0.3f) * width(), height() - 200 - 50 * static_cast<float>(row)};
    GameButton* button = menu_->addChild(GameButton::createGameButton(skin, localized(text)));
    button->setCallback(std::move(onTap));
    button->setPosition(place + Vec2{onRight ? width() : -width(), 0});
    button->run(sequence(delay(kEntryWait + 0.2f * static_cast<float>(row)), moveTo(0.3f, place)));
    return button;
}

OptionsScene::Switch OptionsScene::addSwitch(int row, const TextId& onText, const TextId& offText,
                                             const MenuItem::Callback& onTap) {
    // The same row number gives both buttons the same place and motion, so they pass for one. They
    // share a callback too, since it flips the stored flag whichever of them is tapped.
    return {addRow(row, ButtonSkin::On, onText, onTap), addRow(row, ButtonSkin::Off, offText, onTap)};
}

void OptionsScene::Switch::show(bool isOn) const {
    on->setVisible(isOn);
    off->setVisible(!isOn);
}

void OptionsScene::addFooter() {
    Label* footer = page_->addChild(makeLabel(LocalizedString("0046"), {.size = 20,
                                                                        .box = {width() - 40, 75},
                                                                        .outline = 1,
                                                                        .anchor = anchor::kBottom,
                                                                        .position = {width() / 2, kScreenMargin}}));
    footer->setOpacity(0);
    footer->run(fadeIn(0.5f));
}

void OptionsScene::backToMenu() { closeScreen(); }

void OptionsScene::handleSound() { sound_.show(flip(keys::kSound)); }

void OptionsScene::handleMusic() {
    const bool on = flip(keys::kMusic);
    music_.show(on);
    on ? utils().playMusic(sounds::kMenuMusic, true) : Utils::stopMusic();
}

void OptionsScene::changeLang() {
    // The language has to change before refreshPage, which looks up all the texts again.
    ForceLanguage(nextLanguage());
    // A lookup settles the language code, from which the toast takes its font.
    LocalizedString("0041", "Loading ...");
    ToastAlert::finalize();
    ToastAlert::initialize();
    refreshPage();
}

void OptionsScene::gotoPolicy() { openPage(sounds::kButton, LocalizedString("0045")); }
void OptionsScene::gotoTerms() { openPage(sounds::kButton, LocalizedString("0044")); }

void OptionsScene::gotoInvite() {
    Utils::sendFlurry("InviteFriendsEnter");
    Utils::playSound(sounds::kButton);
    WrapperX::sharedWrapperX()->gotoInvite();
}

void OptionsScene::gotoMoreGames() {
    Utils::sendFlurry("MoreGamesEnter");
    openPage(sounds::kMenuOpen, kMoreGamesPage);
}

}  // namespace mippo
