/*
 * Puts obstacles in the hero's way and checks what they cost him, with and without the right move,
 * and how they are drawn, broken, heard and removed. The central check meets every hazard of a
 * table twice in one run and reads the harm from the lives, the stumbling and the switch's sound.
 * It is repeated for several costumes and window widths. Other tests load definitions of their own
 * before the level starts, and then put obstacles by those tags.
 */
#include "runner/RunFixture.h"

namespace mippo {
namespace {

enum class Harm { None, Life, Stumble, Missile };

// An entry that names no harm is expected to cost a life.
struct Hazard {
    const char* tag;
    int level;
    Harm harm = Harm::Life;
};

class ObstacleTest : public RunTest {
protected:
    using RunTest::RunTest;

    /// What comes of meeting the obstacle, with or without the move that it calls for.
    Harm meet(const Hazard& hazard, bool makesMove) {
        // Fills the lives up again after an earlier meeting. The comparisons below rely on the
        // count stopping at kRunnerLives: if it went higher, a lost life would go unnoticed.
        runnerHud().addLives(kRunnerLives);
        const int presses = audio::timesPlayed("sfx_activation.mp3");
        const RunnerObstacle& obstacle = put(hazard.tag, 700);
        RunnerPlayer player(driver, 1);
        bool stumbled = false;
        // Waits for both, as he may still be recovering when the obstacle is gone, and that must
        // not run over into the next meeting.
        while (!obstacle.isDestroyed() || !hero().isRunning()) {
            makesMove ? player.step() : driver.step();
            // Collected frame by frame, because the stumble is over by the time the loop ends.
            stumbled |= hero().stumbling;
        }
        if (audio::timesPlayed("sfx_activation.mp3") > presses) {
            // The switch itself does no harm. The missile that it calls is still on its way, so
            // its hit shows only after a while.
            driver.wait(3);
            return lives() < kRunnerLives ? Harm::Missile : Harm::None;
        }
        // A lost life counts before a stumble, should both have happened.
        return lives() < kRunnerLives ? Harm::Life : stumbled ? Harm::Stumble : Harm::None;
    }
};

/// Where things spring depends on the window's width, and what touches on the costume.
struct Outfit {
    Costume costume;
    int width;
};

class EveryObstacle : public ObstacleTest, public testing::WithParamInterface<Outfit> {
protected:
    // The width has to go to the base, which launches the game with it, while the costume is set
    // afterwards. GetParam is static, so it can be used before the parameter base has been
    // constructed.
    EveryObstacle() : ObstacleTest({.width = GetParam().width}) { utils().currentCostume = GetParam().costume; }
};

TEST_P(EveryObstacle, HarmsAHeroWhoIgnoresItAndSparesOneWhoMakesItsMove) {
    // clang-format off
    const Hazard hazards[] = {
        {"Hole", kHouse}, {"Hole", kGarden}, {"Hole", kMouseHouse}, {"Trap", kHouse}, {"Lawnmower", kGarden},
        {"LowerWall", kGarden}, {"WallSmall", kMouseHouse}, {"Stove", kMouseHouse},
        {"Table", kHouse}, {"WalkableTableStart", kMouseHouse}, {"WalkableTableStart", kGarden},
        {"Banana", kHouse, Harm::Stumble}, {"Water", kGarden, Harm::Stumble}, {"Oil", kMouseHouse, Harm::Stumble},
        {"SwitchMissile", kHouse, Harm::Missile},
        {"FlowerTable", kHouse}, {"Ball", kHouse}, {"Trunk", kGarden}, {"Anvil", kHouse}, {"HigherWall", kGarden},
        {"HighGrid", kMouseHouse}, {"SignPost", kHouse},
        {"Piano", kHouse}, {"TV", kHouse}, {"Rock", kGarden}, {"Punch", kMouseHouse}, {"Cage", kMouseHouse},
        {"Dynamite", kHouse},
        {"Box", kHouse}, {"Balloon", kMouseHouse},
    };
    // clang-format on
    for (const Hazard& hazard : hazards) {
        SCOPED_TRACE(std::string(hazard.tag) + " on level " + std::to_string(hazard.level));
        startClear(hazard.level);
        // Ignoring comes first and the move second, in the same run; meet refills the lives in
        // between.
        EXPECT_EQ(meet(hazard, false), hazard.harm);
        EXPECT_EQ(meet(hazard, true), Harm::None);
    }
}

// The costume gives the test its name, and names have to differ, so a costume can appear once in
// this list.
INSTANTIATE_TEST_SUITE_P(Outfits, EveryObstacle,
                         testing::Values(Outfit{Costume::Mippo, 1138}, Outfit{Costume::Wixy, 854},
                                         Outfit{Costume::Brollo, 1400}),
                         [](const auto& info) { return costumeName(info.param.costume); });

TEST_F(ObstacleTest, AFamilyNameDrawsOnlyItsThemesKindsWithAllTheirPictures) {
    for (const std::string family :
         {"Jump", "Run", "Slide", "Stumble", "Destroyable", "Switch", "SlideDestroy", "Walkable"}) {
        // Defines a tag such as anyJump for the family name runnerobstacleJump. Loading adds to
        // the definitions: all eight tags are used below.
        runnerData()._load(formatText("<r><obstacle tag='any%s' entity='runnerobstacle%s'/></r>", family, family));
    }
    const std::map<int, std::set<std::string>> falling = {
        {kHouse, {"piano_01.png", "tv_01.png", "dynamite_explode_01.png"}},
        {kGarden, {"stone_01.png", "piano_01.png", "dynamite_explode_01.png"}},
        {kMouseHouse, {"punch_01.png", "cage_front_01.png", "dynamite_explode_01.png"}},
    };
    for (const auto& [level, expected] : falling) {
        startClear(level);
        std::set<std::string> seen;
        // Enough draws to see all three pictures: at even odds, the chance of missing one is 3 *
        // (2/3)^40, less than one in a million.
        for (int draw = 0; draw < 40; ++draw) {
            for (const char* tag :
                 {"anyJump", "anySlide", "anyStumble", "anyDestroyable", "anySwitch", "anySlideDestroy"})
                put(tag, 5000);
            const RunnerObstacle& drawn = put("anyRun", 5000);
            // Where a front part exists, the picture that tells the kinds apart is taken from it,
            // otherwise from the obstacle itself.
            seen.emplace((drawn.hasFront ? *drawn.frontParts.at(0) : drawn).collisionSprite()->frameName());
        }
        // Equality works both ways: a picture of another theme fails, and so does one that was not
        // drawn.
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(put("anyWalkable", 5000).name, "RunnerObstacleWalkableTableStart");
    }
}

TEST_F(ObstacleTest, ACellThatNamesNothingKnownIsEmpty) {
    runnerData()._load("<r><obstacle tag='odd' entity='Teapot'/><obstacle tag='either' entity='no|nor'/></r>");
    startClear();
    // Asks the course directly, because put throws on null. An unknown tag gives null, while a
    // known tag with an unknown entity gives an empty obstacle.
    EXPECT_EQ(course().CreateObstacleByName(1, "no such tag", 900, 0), nullptr);
    EXPECT_EQ(put("odd", 200).name, "RunnerObstacleNULL");
    EXPECT_EQ(put("either", 200).name, "RunnerObstacleNULL");
    driver.tap({400, 320});
    driver.wait(2);
    EXPECT_EQ(lives(), kRunnerLives);
}

TEST_F(ObstacleTest, ATapBreaksABoxOnceAndPaysItsCardButLeavesTheRestAlone) {
    choose(Card::BoxCheese, 3);
    startClear();
    // Keeps the box, just 200 ahead, from reaching him while the taps are made.
    runnerData().Stop();
    const RunnerObstacle &box = put("Box", 200), &trap = put("Trap", 400), &sign = put("SignPost", 600);
    driver.step(2);
    // The box is in the list twice: the second tap must not pay again, so the bonus stays at 1.
    for (const RunnerObstacle* target : {&box, &box, &trap, &sign}) perform(RunnerMove::Tap, target);

    EXPECT_TRUE(box.wasHit);
    EXPECT_FALSE(trap.IsDead());
    EXPECT_FALSE(sign.wasHit);
    EXPECT_EQ(runnerHud().getBonusCoins(), 1);
}

TEST_F(ObstacleTest, ASlidePassesUnderAHighMissileButNotALowOne) {
    startClear();
    std::map<float, int> livesLostByHeight;
    // The height differs from launch to launch, so missiles are sent until two heights have been
    // recorded.
    while (livesLostByHeight.size() < 2) {
        runnerHud().addLives(kRunnerLives);
        RunnerGameEvent::EventLaunchMissile.send();
        const auto sprites = driver.findAll<Sprite>();
        // Searches from the back for the latest missile. The launch must have made its sprite
        // already, as no frame passes in between.
        const Sprite* missile = *std::ranges::find_if(sprites.rbegin(), sprites.rend(), [](const Sprite* sprite) {
            return sprite->frameName().starts_with("missile_");
        });
        until([&] { return missile->x() < 800; });
        perform(RunnerMove::Slide);
        // The sprite is hidden and not destroyed, so its height can still be read afterwards.
        until([&] { return !missile->isVisible() && hero().isRunning(); });
        livesLostByHeight[missile->y()] = kRunnerLives - lives();
    }
    // The map is sorted by height: the one at 120 hits him in his slide, the one at 170 passes
    // over him.
    EXPECT_THAT(livesLostByHeight, testing::ElementsAre(std::pair{120, 1}, std::pair{170, 0}));
}

TEST_F(ObstacleTest, TheRopeCreaksUntilItHasPassedOrTheLevelIsLeft) {
    startClear();
    // Starts behind him, so it soon leaves, and the sound must stop with it. The second ball is
    // still ahead when the level is abandoned, which has to silence it as well.
    const RunnerObstacle& passing = put("Ball", -200);
    driver.step(2);
    EXPECT_THAT(audio::loopingEffects(), testing::ElementsAre("sfx_rope.mp3"));
    until([&] { return passing.isDestroyed(); });
    EXPECT_THAT(audio::loopingEffects(), testing::IsEmpty());

    put("Ball", 600);
    script("wait 0.2\nback\nwait 0.5\npress button_abort");
    driver.waitForScene("MenuScene");
    EXPECT_THAT(audio::loopingEffects(), testing::IsEmpty());
}

TEST_F(ObstacleTest, ThinningOutTrapsEndsAndTakesTheirFrontPartsAlong) {
    startClear();
    const RunnerObstacle& piano = put("Piano", 900);
    EXPECT_TRUE(course().removeTraps());
    EXPECT_TRUE(piano.IsDead() && piano.frontParts.at(0)->IsDead());
    // False means that nothing was left to remove, so a caller that repeats the call until then
    // comes to an end.
    EXPECT_FALSE(course().removeTraps());
}

}  // namespace
}  // namespace mippo
