/*
 * Plays a short animation and then hands control back. The constructor starts loading the level's
 * sheets in the background and gives the logo a sequence whose last step is closeAnim. Nothing
 * here waits for the sheets: onDone is called when the animation ends, however far the loading has
 * come.
 */
#include "ui/LoadingAnim.h"

#include "engine/Engine.h"
#include "services/Routes.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {

Ref<LoadingAnim> LoadingAnim::createLoadingAnim(std::function<void()> onDone) {
    return make<LoadingAnim>(std::move(onDone));
}

LoadingAnim::LoadingAnim(std::function<void()> onDone) : onDone(std::move(onDone)) {
    // The level's screen comes on over the map, which still holds its own sheets.
    Utils::loadTexturesInBackground(routes::sheetsOfLevel(store.get(keys::kCurLevel)));
    addChild(make<ColourLayer>(Colour{127, 246, 0, 180}));

    const Vec2 middle = size().centre();
    Sprite* logo = addSprite(*this, "title_logo.png", middle);
    logo->setX(width() + logo->width());
    logo->setScale(0.1f);
    // The steps add up to 0.5 + 0.1 + 0.3 = 0.9 s. 1440 degrees are four whole turns, so the logo
    // lands upright.
    logo->run(sequence(spawn(moveTo(0.5f, middle), rotateBy(0.5f, 1440), scaleTo(0.5f, 1)), delay(0.1f),
                       scaleTo(0.3f, 1.2f), call([this] { closeAnim(); })));

    Label* label =
        addChild(makeLabel(LocalizedString("0041", "Loading ..."),
                           {.size = 30, .box = {500, 80}, .outline = 2, .position = {middle.x, height() / 10}}));
    label->setOpacity(0);
    label->run(sequence(delay(0.6f), fadeIn(0.2f)));
}

void LoadingAnim::closeAnim() {
    running = false;
    if (onDone) onDone();
    removeFromParent();
}

}  // namespace mippo
