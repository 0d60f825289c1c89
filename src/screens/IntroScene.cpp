#include "screens/IntroScene.h"

#include "engine/Engine.h"
#include "engine/graphics/FrameCache.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr char kSheet[] = "comic-0.plist";
constexpr int kLastComic = 10;
constexpr float kStepSeconds = 0.2f;
constexpr float kBalloonHiddenY = -120;
constexpr float kBalloonY = 100;

struct PanelPath {
    /// In half windows from the lower-left corner.
    Vec2 start;
    /// In points from the middle.
    Vec2 rest;
};

constexpr PanelPath kPaths[] = {{{3, 1}, {-200, 50}}, {{1, 3}, {0, 0}}, {{-3, 1}, {200, 100}}, {{-3, 1}, {-50, 0}}};

Vec2 windowMiddle() { return {std::trunc(windowSize().width / 2), std::trunc(windowSize().height / 2)}; }

int panelCount(int comic) {
    if (comic == 0) return 4;
    return comic % 2 == 0 ? 3 : 1;
}

std::string backgroundOf(int comic) {
    return comic >= 1 && comic < kLastComic ? format("world%d.png", comic / 2 + 1) : "Menu_Scenary.png";
}

/// Some of the comic's ids belong to cards as well; those texts are kept under "comic_" and the id.
std::string textOf(int comic, int panel) {
    const std::string id = format("%04d", 700 + 10 * comic + panel - (comic == kLastComic ? 5 : 0));
    return LocalizedString(hasLocalizedString("comic_" + id) ? "comic_" + id : id);
}

}  // namespace

IntroScene::IntroScene(int comicNumber) {
    // The comic has a sheet of its own, so that the menus need not load it. Its sprites keep their pictures.
    frameCache().addSheet(kSheet);
    addChild(make<ColourLayer>(Colour{165, 243, 107}));
    background = addSprite(*this, "background_attack2.png", size().centre());
    balloon = addSprite(*this, "Menu_Baloon.png", {width() / 2, kBalloonHiddenY});
    listenToTouches({.ended = [this](const Touch&) { nextSequence(); }});
    startSequence(comicNumber);
    frameCache().removeSheet(kSheet);
}

void IntroScene::startSequence(int number) {
    comicNumber = number;
    background->setFrame(backgroundOf(number));
    stretchOverWindow(*background);

    for (int i = 0; i < panelCount(number); ++i) {
        const Vec2 start{kPaths[i].start.x * windowMiddle().x, kPaths[i].start.y * windowMiddle().y};
        panels.push_back(addSprite(*this, format("seq_%02d_%02d.png", number, i), start));
        panels.back()->setOpacity(0);
        texts.push_back(
            balloon->addChild(makeLabel(textOf(number, i), {.size = 20,
                                                            .box = {balloon->width() - 160, balloon->height() - 20},
                                                            .colour = colour::kBlack,
                                                            .position = balloon->size().centre()})));
        texts.back()->setOpacity(0);
    }
    nextSequence();
}

void IntroScene::nextSequence() {
    const std::size_t step = stepCounter++;
    if (step < panels.size()) showPanel(step);
    if (step == panels.size()) closeSequence();
}

void IntroScene::showPanel(std::size_t index) {
    Utils::playSound("sfx_jump_start.mp3");
    panels[index]->run(spawn(fadeIn(kStepSeconds), moveTo(kStepSeconds, windowMiddle() + kPaths[index].rest)));

    // From the second panel on, the balloon dips out of sight while the texts change over.
    const float dip = index == 0 ? 0 : kStepSeconds;
    balloon->stopAllActions();
    balloon->run(
        sequence(moveTo(dip, {balloon->x(), kBalloonHiddenY}), moveTo(kStepSeconds, {balloon->x(), kBalloonY})));
    texts[index]->run(sequence(delay(dip), fadeIn(kStepSeconds)));
    if (index == 0) return;
    texts[index - 1]->stopAllActions();
    texts[index - 1]->run(fadeOut(kStepSeconds));
}

void IntroScene::closeSequence() { Utils::playSound(sounds::kMenuClose); }

}  // namespace mippo
