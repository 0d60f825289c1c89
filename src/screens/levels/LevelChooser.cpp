/*
 * Takes a chosen level through its checks in order: no start under way, level ready and open,
 * energy in store. It then stores the choice and either pushes the card shop or, for a level
 * without one, clears the cards and lets the loading overlay call startLevel.
 */
#include "screens/levels/LevelChooser.h"

#include "engine/scene/Stage.h"
#include "screens/shop/ShopScene.h"
#include "services/Services.h"
#include "ui/LoadingAnim.h"
#include "ui/ToastAlert.h"
#include "ui/alerts/Notices.h"

namespace mippo {

void LevelChooser::gotoLevel(LevelId level) {
    if (levelStarting || stage().isChangingScene()) return;
    Utils::playSound(sounds::kMenuOpen);

    constexpr TextId kNotBuiltYet{"0034", "This area will be available soon!"};
    // refusalOf is asked only about levels that are ready, so overrides need not cover the others.
    if (const auto refusal = Utils::levelReady(level) ? refusalOf(level) : kNotBuiltYet) {
        ToastAlert::showOn(*this, localized(*refusal));
        return;
    }
    if (energy::stored() < 1) {
        addChild(makeNotEnoughEnergyAlert(), GenericAlert::kTopZ);
        return;
    }

    onLevelChosen();
    utils().currentMode = Utils::getLevelMode(level);
    store.set(keys::kLastLevel, level);
    store.save(keys::kCurLevel, level);
    if (Utils::hasShop(level)) {
        Utils::DebugFile("aaa0 level %d", level);
        stage().push(ShopScene::scene(level, false), moveInFromRight());
    } else {
        utils().cleanCurCards();
        levelStarting = true;
        addChild(LoadingAnim::createLoadingAnim([this, level] { startLevel(level); }), LoadingAnim::kZ);
    }
}

// gotoLevel ignores every request while levelStarting is set, so an override must clear it or call
// this one.
void LevelChooser::startLevel(LevelId level) {
    levelStarting = false;
    utils().startLevel(level, *this, false);
}

}  // namespace mippo
