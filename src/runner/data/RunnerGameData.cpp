/*
 * Keeps the speed of the run and the factor that slows or stops scrolling, and answers pickups and
 * the end of the run. The two are separate: StartGame and the sprint's increment set the speed,
 * while the factor is either held or driven by a ramp that the step timer advances through Update.
 * ResetGame belongs between runs, because StartGame builds on the current speed.
 */
#include "runner/data/RunnerGameData.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "runner/RunnerMath.h"
#include "runner/data/Analytics.h"
#include "runner/hero/RunnerVod.h"
#include "runner/hud/RunnerGuiManager.h"
#include "runner/obstacles/RunnerBonus.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr float kStepInterval = 1.0f / 60;
/// The most per cent that cards take off the run; more, from a damaged table or save, would stop it for good.
constexpr int kMostSlowing = 90;

}  // namespace

RunnerGameData::RunnerGameData() {
    if (auto* bus = frw::message::manager::getInstance()) bus->registerListener("GAMEDATA", this);
    loadPackagedFiles();
    stepTimer_.every(kStepInterval, [this](float dt) { Update(dt); });
    subscribeTo({RunnerGameEvent::EventVodHitted, RunnerGameEvent::EventTookBonus, RunnerGameEvent::EventRunnerEnded});
}

RunnerGameData::~RunnerGameData() {
    if (auto* bus = frw::message::manager::getInstance()) bus->unRegisterListener(this);
}

void RunnerGameData::Update(float dt) {
    if (!slowMotionTrack_.done()) slowMotion_ = slowMotionTrack_.update(dt);
    // The flag is cleared before loading, so a request made during the load waits for the next
    // step.
    if (std::exchange(patternLoadPending_, false)) loadPatterns();
}

void RunnerGameData::ResetGame() {
    tuning_ = baseTuning_;
    speedIncrement_ = 0;
}

void RunnerGameData::StartGame() {
    reportRunnerEvent("RunnerPlay");
    const int cards = utils().hasCard(Card::SlowerRun) + utils().hasCard(Card::SlightlySlowerRun);
    const auto percentLeft = static_cast<float>(100 - std::clamp(cards, 0, kMostSlowing));
    // With both speeds at 600 and cards worth 10, 90 per cent of 1200 is 1080; less 0.4, it rounds
    // back to 1080. Without a ResetGame, a second start would add 600 to the raised speed. The 0.4
    // makes most fractions round down: 1149.5 gives 1149.
    tuning_.speed = std::round(percentLeft * (tuning_.speed + baseTuning_.speed) / 100 - 0.4f);
    tuning_.stageIndex = 0;
    speedIncrement_ = 0;
}

const RunnerGameData::Stage& RunnerGameData::GetCurrentStage() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const Stage kNone;
    return tuning_.stageIndex >= 0 && tuning_.stageIndex < std::ssize(stages_) ? stages_[tuning_.stageIndex] : kNone;
}

float RunnerGameData::GetLevelForCreateNewObstacle() const {
    // The tuning value is a percentage of the width, measured from the right edge: 1 on a window
    // 960 wide gives 950.4.
    return windowSize().width * (1 - tuning_.heightForNewObstacle / 100);
}

void RunnerGameData::holdSlowMotion(float value) {
    // A ramp left running would overwrite the held value at the next Update.
    slowMotionTrack_.reset();
    slowMotion_ = value;
}

void RunnerGameData::SetSlowMotion(float seconds) {
    slowMotion_ = 0;
    RunnerMath::startRamp(slowMotionTrack_, seconds);
}

void RunnerGameData::OnEventCallback(RunnerGameEvent* event) {
    if (event == &RunnerGameEvent::EventRunnerEnded) return finishRun();
    if (event != &RunnerGameEvent::EventTookBonus) return;
    // The cast gives null for an obstacle that is no bonus, and then nothing is granted.
    if (const auto* bonus = dynamic_cast<RunnerBonus*>(event->obstacle())) {
        _earnedBonus(bonus->bonusType, bonus->GetPosition());
    }
}

void RunnerGameData::finishRun() {
    // Ends any ramp as well, so scrolling stays stopped while the hero walks out.
    Stop();
    if (RunnerVod* hero = RunnerVod::getInstance()) {
        hero->becomeImmortal();
        hero->walkOutSideScreen();
    }
}

void RunnerGameData::_earnedBonus(BonusType type, Vec2 /*position*/) {
    switch (type) {
        case BonusType::Letter: Utils::playSound("sfx_green_light.mp3"); return runnerHud().addLetter();
        case BonusType::Cheese:
            Utils::playSound("sfx_treasure_coins.mp3");
            return runnerHud().addCoins(kCoinsPerCheese);
        case BonusType::Immortality:
            Utils::playSound("sfx_activation.mp3");
            return RunnerVod::getInstance()->becomeImmortal();
        case BonusType::Boost: Utils::playSound("sfx_green_light.mp3"); return runnerHud().addBoost(1);
        case BonusType::None: return;
    }
}

}  // namespace mippo
