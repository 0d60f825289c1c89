/*
 * Plays the start-up sequence on fixed delays that all count from the constructor, then replaces
 * itself with the main menu. Nothing chains one picture to the next, so a change to one duration
 * means adjusting the later times by hand. Meanwhile it converts old revives to diamonds and
 * preloads the menu textures.
 */
#include "screens/LogoScene.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "screens/menu/MenuScene.h"
#include "services/Services.h"

namespace mippo {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kLogoSeconds = 1;
constexpr float kLoadingAppearsAt = 3;

/// Older saves hold revives, which are worth diamonds now.
void convertStoredRevives() {
    constexpr int kDiamondsPerRevive = 6;
    // The cap of 357913941 keeps the multiplication by 6 within an int. Two revives become 12
    // diamonds, and with the count cleared a later call finds 0 and adds nothing.
    const int revives = std::min(store.get(keys::kOlderRevives), std::numeric_limits<int>::max() / kDiamondsPerRevive);
    if (revives <= 0) return;
    store.set(keys::kOlderRevives, 0);
    wallet::add(Currency::Diamonds, kDiamondsPerRevive * revives);
}

}  // namespace

LogoScene::LogoScene() {
    // This logo fades in by 0.2 s, holds until 1.2 and is gone at 1.4, when its backdrop starts to
    // fade. That ends at 1.6, just as the second logo appears.
    addLogo("rvlogo.png", {82, 185, 233}, 1, 0, 1.4f);
    addLogo("kp_logo.png", colour::kWhite, 0, 1.6f, 2.8f);
    addLoadingPicture();
    convertStoredRevives();
    runAfter(kFadeSeconds, [] { Utils::preloadTextures(SheetKind::Menus); });
}

void LogoScene::addLogo(std::string_view fileName, Colour backdrop, int z, float appearsAt, float backdropFadesAt) {
    addChild(make<ColourLayer>(backdrop), z)->run(sequence(delay(backdropFadesAt), fadeOut(kFadeSeconds)));
    addUnseenPicture(fileName, z)
        ->run(sequence(delay(appearsAt), fadeIn(kFadeSeconds), delay(kLogoSeconds), fadeOut(kFadeSeconds)));
}

void LogoScene::addLoadingPicture() {
    Node* backdrop = addChild(make<ColourLayer>(Colour{50, 194, 255}));
    // toggleVisibility only flips the state, so the node must start hidden to show at 3 s.
    backdrop->setVisible(false);
    backdrop->run(sequence(delay(kLoadingAppearsAt), toggleVisibility()));

    Node* picture = addUnseenPicture("Loading.png", 0);
    picture->setVisible(false);
    picture->addChild(makeLabel(LocalizedString("0041", "Loading ..."),
                                {.size = 30, .box = {500, 50}, .outline = 2, .position = {picture->width() / 2, 30}}));
    picture->run(
        sequence(delay(kLoadingAppearsAt), toggleVisibility(), fadeIn(kFadeSeconds), delay(0.5f), call(GoToGame)));
}

Node* LogoScene::addUnseenPicture(std::string_view fileName, int z) {
    Node* picture = addChild(Sprite::fromFile(fileName), z);
    picture->setPosition(size().centre());
    picture->setOpacity(0);
    return picture;
}

void LogoScene::GoToGame() {
    stage().replace(MenuScene::scene());
    utils().playMusic(sounds::kMenuMusic, true);
}

}  // namespace mippo
