/*
 * Celebrates a gain of diamonds or cheese with a spinning light, a throbbing text and a spray of
 * pieces, then fades out and removes itself. The constructor starts everything, including the
 * timer that throws a few pieces each tenth of a second. That timer also counts ticksLeft_ down
 * and begins the end when it reaches zero. If asked to, the constructor adds the amounts to the
 * wallet, so the balance doesn't depend on how the animation ends.
 */
#include "screens/rewards/CrystalsAnim.h"

#include "engine/Engine.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr char kBurstTimer[] = "burst";

/// Fades in, then swells and shrinks two and a half times.
Ref<Action> throb(float large, float small, float swellSeconds, float shrinkSeconds) {
    return sequence(fadeIn(0.5f), repeat(sequence(scaleTo(swellSeconds, large), scaleTo(shrinkSeconds, small)), 2),
                    scaleTo(swellSeconds, large));
}

}  // namespace

Ref<CrystalsAnim> CrystalsAnim::createCrystalsAnim(Amounts amounts, bool apply) {
    return make<CrystalsAnim>(amounts, apply);
}

CrystalsAnim::CrystalsAnim(Amounts amounts, bool apply) : amounts_(amounts) {
    // Lets the final fade of this node take the light, the text and the pieces with it.
    setPassesOpacityOn(true);
    addTapCatcher(*this, [this] { closeAnim(); });
    addLight();
    addText();
    // With apply false the amounts are only shown, and the wallet is left as it is.
    if (apply) wallet::add(amounts);
    schedule(kBurstTimer, 0.1f, [this](float) { animTimer(); });
    Utils::playSound("sfx_chimes.mp3");
}

void CrystalsAnim::addLight() {
    Sprite* light = addUnseenSprite(*this, "Vexabox_EnergyCenter.png", size().centre() - Vec2{0, 20});
    light->setScale(0.3f);
    light->run(spawn(rotateBy(3, 3600), throb(3.6f, 2.4f, 2.25f, 1.5f)));
}

void CrystalsAnim::addText() {
    // With both amounts present the text names only the diamonds, though pieces of both kinds fly.
    const std::string text = amounts_.diamonds > 0 ? localizedFormat("0028", "+%d Diamonds!", amounts_.diamonds)
                                                   : localizedFormat("0027", "+%d Cheeses!", amounts_.cheese);
    Label* label = addChild(
        makeLabel(text, {.size = 40, .box = {width() - 80, 80}, .outline = 4, .position = size().centre()}), 10);
    makeUnseen(*label);
    // Lasts 0.5 + 2 * (0.75 + 0.5) + 0.75 = 3.75 seconds and stops at the larger size.
    label->run(throb(1.2f, 0.8f, 0.75f, 0.5f));
}

void CrystalsAnim::animTimer() {
    if (--ticksLeft_ == 0) {
        // Stopped before the fade, so no pieces are thrown during it and the ending starts only
        // once.
        unschedule(kBurstTimer);
        run(sequence(fadeOut(0.2f), removeSelf()));
        return;
    }
    const int pieces = Utils::randVal(1, 6);
    for (int i = 0; i < pieces; ++i) {
        // With both amounts the kinds alternate, starting with a coin: five pieces make three
        // coins and two diamonds. With only one, all pieces are of that kind.
        const bool isDiamond = amounts_.cheese <= 0 || (amounts_.diamonds > 0 && i % 2 == 1);
        throwPiece(isDiamond ? "diamond.png" : "coin.png");
    }
}

void CrystalsAnim::throwPiece(std::string_view frameName) {
    const auto distance = static_cast<float>(50 + Utils::randVal(0, 200));
    const float angle = toRadians(static_cast<float>(Utils::randVal(0, 360)));
    const auto spin = static_cast<float>(360 + Utils::randVal(0, 360));

    Sprite* piece = addUnseenSprite(*this, frameName, size().centre());
    piece->setZ(1);
    // The flight ends with its longest parts, after 0.4 seconds; the fade adds 0.3, and then the
    // piece removes itself so that the bursts don't pile up.
    piece->run(sequence(spawn(fadeIn(0.2f), moveBy(0.4f, Vec2{std::cos(angle), std::sin(angle)} * distance),
                              scaleTo(0.3f, 1), rotateBy(0.4f, spin)),
                        fadeOut(0.3f), removeSelf()));
}

}  // namespace mippo
