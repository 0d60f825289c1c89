// What the main menu looks like, and how it comes on.
#include "engine/Engine.h"
#include "screens/menu/MenuScene.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr float kIntroWait = 0.3f;
// Shared by the titles' fade, the play button's growth and the burst of the other four buttons,
// which divide it among them.
constexpr float kIntroSeconds = 0.1f;

/// In the order of `MenuScene::Choice`.
constexpr std::string_view kButtonPictures[] = {"button_collections.png", "button_help.png", "button_options.png",
                                                "button_quit.png", "button_play.png"};

// Both titles are placed at the same point with opposite anchors, so one hangs below it and the
// other stands above. A tilt of 2.5 swings by -5 to -2.5 and back by 5, which brings each round to
// the angle it began at, so the sway repeats without drifting.
void addTitle(Node& parent, std::string_view frameName, Vec2 anchor, float tilt) {
    Sprite* title = addSprite(parent, frameName, {205, 0.85f * windowSize().height}, anchor);
    title->setOpacity(0);
    title->setScale(0.65f);
    title->setRotation(tilt);
    title->run(sequence(delay(0.31f), fadeIn(kIntroSeconds)));
    // Runs beside the fade as an action of its own, because it never ends.
    title->run(repeatForever(sequence(rotateBy(1.6f, -2 * tilt), rotateBy(1.6f, 2 * tilt))));
}

}  // namespace

// Floored to whole units: a width of 641 gives 320 - 30 = 290.
Vec2 MenuScene::globeCentre() const { return {std::floor(width() / 2) - 30, std::floor(height() / 2) - 170}; }

void MenuScene::addGlobe() {
    addSprite(*container_, "globe2.png", globeCentre())->run(repeatForever(rotateBy(10, -360)));

    const Vec2 top{width() / 2, height() - 270};
    addSprite(*container_, "zorv_run_01.png", top - Vec2{110, 0})->run(loopFrames("zorv_run_%02d.png", 19));
    addSprite(*container_, costumeFrame("run", 1), top + Vec2{50, 0})->run(loopHeroRun());
}

void MenuScene::addButtons() {
    Menu* menu = container_->addChild(make<Menu>());
    for (const std::string_view picture : kButtonPictures) {
        // The count of buttons made so far is the choice's number: the first picture gets 0,
        // Collection, and the fifth gets 4, Play. Changing the order of the pictures changes what
        // the buttons do.
        const auto choice = static_cast<Choice>(buttons_.size());
        MenuItem* button = addButton(*menu, picture, globeCentre(), [this, choice] { gotoMenu(choice); });
        // Every button begins unseen and tiny at the middle of the globe, from where playIntro
        // brings it out.
        button->setOpacity(0);
        button->setScale(0.01f);
        buttons_.push_back(button);
    }
    MenuItem* collection = buttons_.front();
    badge_ = collection->addChild(make<CountBadge>());
    badge_->placeAt({collection->width(), collection->height()}, {0.7f, 0.7f});
    currencyBox_ = menu->addChild(CrystalsBox::createCrystalsBox(true));
}

void MenuScene::addTitles() {
    addTitle(*container_, "title_premium2.png", anchor::kTop, -2.5f);
    addTitle(*container_, "title_logo.png", anchor::kBottom, 2.5f);
}

// The buttons burst out of the globe one after another; the play button stays on it.
void MenuScene::playIntro() {
    container_->setVisible(true);
    // One place for each of the first four buttons, in their order; the play button, the last, is
    // handled after the loop. They are offsets from the safe area's corner.
    const Vec2 places[] = {{80, 320}, {80, 200}, {80, 80}, {safeArea().size.width - 80, 80}};
    // Each button gets 0.1 / 4 = 0.025 seconds. The third starts at 0.35, and the fourth arrives
    // at 0.4, just as the play button reaches its full size.
    const float step = kIntroSeconds / std::size(places);
    for (std::size_t i = 0; i < std::size(places); ++i) {
        buttons_[i]->run(sequence(delay(kIntroWait + static_cast<float>(i) * step),
                                  spawn(fadeIn(step), scaleTo(step, 1), moveTo(step, safeArea().origin + places[i]))));
    }
    buttons_.back()->run(sequence(delay(kIntroWait), spawn(fadeIn(kIntroSeconds), scaleTo(kIntroSeconds, 1.5f))));
}

void MenuScene::updateXmas(float) {
    for (int flakes = Utils::randVal(1, 4); flakes > 0; --flakes) {
        Sprite* flake = addSprite(*this, Utils::randVal(0, 1) == 1 ? "xmas_snow2.png" : "xmas_snow1.png", {});
        const Vec2 half = flake->size().centre();
        // Half a flake is kept free at both sides, so that none is cut off by the window's edge.
        const int x = Utils::randVal(static_cast<int>(half.x), static_cast<int>(width() - half.x));
        flake->setPosition({x, height() + half.y});
        flake->setScale(0.5f);
        // Falls from just above the window to just below it, then removes itself, so flakes don't
        // gather as more are dropped.
        flake->run(sequence(moveTo(static_cast<float>(Utils::randVal(10, 15)), {x, -half.y}), removeSelf()));
    }
}

}  // namespace mippo
