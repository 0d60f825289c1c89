/*
 * Plays a maze from its first frame to the results screen with one finger, and registers itself as
 * the bot for mazes. A loop looks at the state of the level and answers with one action: close an
 * alert, wait, draw a path, pan or leave a tube. The planner decides and the hand carries it out,
 * and each frame that the hand lets pass is reported back to the planner. The outcome comes from
 * the results scene, with a remark noted during play.
 */
#include "playtest/maze/MazeBot.h"

#include <filesystem>

#include "engine/core/Format.h"
#include "playtest/Registry.h"
#include "playtest/maze/Hand.h"
#include "playtest/maze/Planner.h"
#include "services/Utils.h"
#include "ui/GameoverScene.h"
#include "ui/alerts/ReviveAlert.h"
#include "ui/alerts/TutorialAlert.h"

namespace mippo::playtest {
namespace {

constexpr int kAttempts = 20;
constexpr int kFramesBetweenLooks = 4;
constexpr int kFramesToReadAnAlert = 20;
/// The bot gives up this long after the time has run out.
constexpr int kOvertimeSeconds = 60;

/// Where the designer finds a point in the level's text: its character, and its row from the top.
std::string placeInSource(const TiledMap& map, Vec2 point) {
    const GridCell cell = map.cellAt(point + map.centreOf({1, 1}) / 2);
    // Two grid rows make one row of text, and y grows upwards: with 20 rows, y 19 and 18 are both
    // row 1, and y 0 is row 10.
    return format("column %d, row %d", cell.x + 1, (map.rows - 1 - cell.y) / 2 + 1);
}

// The order of the members counts, since mouse_ and planner_ are built from level_. The hand's
// callback holds this object's address, so a player must stay where it was built.
class MazePlayer {
public:
    MazePlayer(Driver& driver, GameScene& scene, bool careful, unsigned seed)
        : driver_(driver),
          scene_(&scene),
          level_(*scene.gameManager),
          mouse_(*level_.mouse),
          planner_(level_, careful, seed),
          hand_(driver, scene, [this] { planner_.observe(kFrameSeconds); }) {}

    Outcome play(int hesitationFrames) {
        hand_.rest(hesitationFrames);
        // Every branch of act() has to let at least one frame pass, or this loop would spin with
        // the game standing still.
        while (scene_->isOnStage() && !stage().isChangingScene()) {
            if (scene_->getRealTime() < -kOvertimeSeconds) return {.remark = "stuck" + whereabouts()};
            // Noted while it happens, because the results scene does not tell who caught Mippo.
            // Only the first mishap is kept, even if he is revived and fails again.
            if (mishap_.empty() && (mouse_.catching || mouse_.dying)) mishap_ = describeMishap();
            act();
        }
        driver_.waitForScene("GameoverScene");
        const GameoverScene& results = *driver_.find<GameoverScene>();
        if (!results.won) return {.remark = mishap_};
        // Only full stars count as success; a win with fewer returns the stars and the reason,
        // told by whether the clock ran out.
        if (results.starCount == kMaxStars) return {true, kMaxStars};
        return {false, results.starCount, scene_->getRealTime() < 0 ? "too slow" : "left cheese behind"};
    }

private:
    void act() {
        // Alerts come before play, since a stroke is of no use while one is open.
        if (scene_->showsPauseAlert()) {
            hand_.rest(kFramesToReadAnAlert);
            return driver_.back();
        }
        if (scene_->tutorialAlert) return dismiss(*scene_->tutorialAlert);
        if (scene_->reviveAlert) return dismiss(*scene_->reviveAlert);
        // Waits a single frame at a time, so that the bot acts as soon as Mippo can move again.
        if (level_.halted || mouse_.catching || mouse_.dying || mouse_.inOil) return hand_.rest(1);
        mouse_.tubeCode == ObjectCode::None ? lead() : leaveTube();
    }

    void dismiss(const GenericAlert& alert) {
        hand_.rest(kFramesToReadAnAlert);
        driver_.tap(*alert.closeItem);
        hand_.rest(kFramesToReadAnAlert);
    }

    void lead() {
        // A stroke starts at or near Mippo, so he must be in view before a path is worth planning.
        if (!hand_.sees(mouse_.getPosition())) return findMouse();
        const std::optional<Walk> walk = planner_.reconsider();
        // No walk means that the present path is good enough, not that Mippo should stop.
        if (!walk) return hand_.rest(kFramesBetweenLooks);
        // Only a pounce that begins during the stroke breaks it off. A stroke drawn in answer to
        // one would otherwise end before its first point.
        const bool wasPouncing = isPouncedAt();
        hand_.draw(walk->points, [&] { return level_.halted || mouse_.inOil || (isPouncedAt() && !wasPouncing); });
    }

    void findMouse() {
        // A camera already on its way brings Mippo into view by itself, and dragging the room
        // would interfere.
        const bool cameraIsComing = level_.cameraTarget && level_.cameraTarget->runningActionCount() > 0;
        cameraIsComing ? hand_.rest(1) : hand_.panTowards(mouse_.getPosition());
    }

    void leaveTube() {
        const Items& tube = planner_.bestTube();
        // A fixed camera cannot be panned, so the tube is then used even if it is out of the
        // comfortable view.
        if (!hand_.sees(tube.position()) && !level_.fixedCamera) return hand_.panTowards(tube.position());
        planner_.isSafeToLeave(tube) ? hand_.tap(tube.position()) : hand_.rest(kFramesBetweenLooks);
    }

    bool isPouncedAt() const { return mouse_.other && mouse_.other->jumping; }

    std::string whereabouts() const { return " at " + placeInSource(*level_.tiledMap, mouse_.getPosition()); }

    std::string describeMishap() const {
        // Indexed by the chaser's kind, so the names must follow the order of ChaserKind and cover
        // all of it.
        constexpr const char* kNames[] = {"Zorv", "a cat", "a robot", "a ghost"};
        for (const auto& chaser : level_.chasers) {
            if (chaser->catching) return format("caught by %s", kNames[static_cast<int>(chaser->kind)]) + whereabouts();
        }
        return "killed by a hazard" + whereabouts();
    }

    Driver& driver_;
    /// Held, so that the level can still be read once the results have replaced it.
    Ref<GameScene> scene_;
    const GameManager& level_;
    const Mouse& mouse_;
    Planner planner_;
    Hand hand_;
    std::string mishap_;
};

GameScene* runningMaze(Driver& driver) { return driver.scene().childOfType<GameScene>(); }

Outcome playCarefully(Driver& driver, int attempt) {
    // Patrols often owe nothing to chance, so each attempt meets them at another moment.
    constexpr int kFramesLater = 23;
    const unsigned seed = driver.options().seed + static_cast<unsigned>(attempt);
    // Attempt 1 starts at once, attempt 2 after 23 frames and attempt 3 after 46, each with a seed
    // of its own.
    return MazePlayer(driver, *runningMaze(driver), true, seed).play((attempt - 1) * kFramesLater);
}

// Ignores chasers and uses a fixed seed, so the bot readily runs into them.
Outcome playCarelessly(Driver& driver) { return MazePlayer(driver, *runningMaze(driver), false, 1).play(0); }

// The gallery looks this bot up by its name "maze" to play into its pictures.
const Register kEntries{Bot{.name = "maze",
                            .levels = bakedMazes,
                            .recognises = [](Driver& driver) { return runningMaze(driver) != nullptr; },
                            .play = playCarefully,
                            .attempts = kAttempts,
                            .playCarelessly = playCarelessly}};

}  // namespace

std::vector<LevelId> bakedMazes() {
    std::vector<LevelId> ids;
    for (int index = 1; index <= kLevelCount; ++index) {
        const LevelId id = Utils::levelAt(index, LevelMode::Maze);
        const std::string file =
            format("classic/lev%d-%d.mzproj", Utils::getLevelWorld(id), Utils::getLevelNum(id) - 1);
        // Levels without a baked file are skipped, and the rest stay in the order of their index.
        if (std::filesystem::exists(std::filesystem::path(assetsFolder()) / file)) ids.push_back(id);
    }
    return ids;
}

}  // namespace mippo::playtest
