/*
 * Builds the cheese and letter pickups and plays what is seen when they are taken. Both
 * constructors make a main sprite, and `Hit` leads to `OnTake`, which animates that sprite without
 * granting anything.
 */
#include "runner/obstacles/RunnerBonus.h"

#include "engine/action/Actions.h"
#include "runner/hud/RunnerGuiManager.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr int kSpinFrames = 6;
constexpr float kSpinFrameSeconds = 0.05f;
constexpr float kFlightSeconds = 0.6f;

}  // namespace

void RunnerBonus::showInLane(std::string_view frame, int frames) {
    addMainPicture({frame, frames, {0.5f, 0.05f}}, true);
    _adjustPositionByFloor();
}

RunnerBonusCoin::RunnerBonusCoin(const std::string& typeName, int laneNumber) : RunnerBonus(typeName, laneNumber) {
    bonusType = BonusType::Cheese;
    showInLane("cheese_01.png", kSpinFrames);
}

// A whole run's cheese is made in one frame, so each waits with its spin until it can be seen.
void RunnerBonusCoin::OnShowed() { playPictures(kSpinFrameSeconds, Playing::ForEver); }

void RunnerBonusCoin::OnTake() {
    const Vec2 from = mainSprite()->worldBounds().centre();
    const float scoreY = runnerHud().score().coinIconCentre().y;
    // From (600, 200), with the icon at height 700, the middle point is (300, 450) and the end (0,
    // 700). Only the icon's height is used.
    mainSprite()->run(bezierTo(kFlightSeconds, from, {from.x / 2, (from.y + scoreY) / 2}, {0, scoreY}));
}

void RunnerBonusCoin::OnDestroy() {
    mainSprite()->stopAllActions();
    mainSprite()->setVisible(false);
}

RunnerBonusLetter::RunnerBonusLetter(const std::string& typeName, int laneNumber) : RunnerBonus(typeName, laneNumber) {
    bonusType = BonusType::Letter;
    const char letter = utils().getNextLetter(LevelMode::Runner);
    // Even without a letter a hidden sprite is made, so `mainSprite()` is not null. Being dead,
    // the pickup is not shown by `_update`.
    if (letter == kNoLetter) {
        dead_ = true;
        addMainPicture({"dice_a.png"}, false)->setVisible(false);
        return;
    }
    // Kept in the member because the view stored with the picture must outlive this constructor.
    frame_ = std::string("dice_") + letter + ".png";
    showInLane(frame_);
}

void RunnerBonusLetter::OnTake() { mainSprite()->run(fadeOut(0.3f)); }

}  // namespace mippo
