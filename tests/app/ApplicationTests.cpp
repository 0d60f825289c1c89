/*
 * Runs the application's life cycle through a test driver: into the background and back, a start
 * that is watched for network use, and two launches in one process. The fake level counts its
 * pauses, and the music is read back from the audio engine.
 */
#include <filesystem>

#include "engine/net/Http.h"
#include "framework/message/MessageBus.h"
#include "services/PausableLevel.h"
#include "services/Services.h"
#include "support/Fixtures.h"

namespace mippo {
namespace {

struct Level : Layer, PausableLevel {
    // Reports the alert from the first pause on, which is how a second trip to the background
    // finds the level already paused.
    bool showsPauseAlert() const override { return pauses > 0; }
    void pauseForBackground() override { ++pauses; }
    int pauses = 0;
};

class Shell : public GameTest {
protected:
    /// Shows a layer, with music playing.
    void play(const Ref<Node>& layer) {
        driver.show(make<Scene>(layer));
        utils().playMusic(sounds::kMenuMusic, true);
    }

    static int openSockets() {
        int count = 0;
        // The entries are links to the process's open descriptors, and is_socket follows each to
        // what it stands for.
        for (const auto& file : std::filesystem::directory_iterator("/proc/self/fd")) count += file.is_socket();
        return count;
    }
};

TEST_F(Shell, TheBackgroundPausesALevelOnceAndLeavesItPaused) {
    const auto level = make<Level>();
    play(level);

    driver.background();
    EXPECT_EQ(level->pauses, 1);
    EXPECT_TRUE(stage().isPaused());
    EXPECT_FALSE(stage().isAnimating());
    EXPECT_EQ(audio::playingMusic(), "");

    driver.foreground();
    EXPECT_FALSE(stage().isPaused());
    EXPECT_TRUE(stage().isAnimating());
    EXPECT_EQ(audio::playingMusic(), sounds::kMenuMusic);

    driver.background();
    EXPECT_EQ(level->pauses, 1);
    EXPECT_EQ(audio::playingMusic(), sounds::kMenuMusic);
}

TEST_F(Shell, MusicThatWasSwitchedOffStaysOffAfterTheBackground) {
    play(make<Layer>());
    store.set(keys::kMusic, false);
    driver.background();
    driver.foreground();
    EXPECT_EQ(audio::playingMusic(), "");
}

TEST_F(Shell, TheGameStartsWithoutTouchingTheNetwork) {
    // Sockets that were open beforehand are not the game's doing, so a rise above this count is
    // what matters.
    const int inherited = openSockets();
    ASSERT_EQ(http::pendingRequests(), 0);
    EXPECT_FALSE(driver.runUntil([&] { return http::pendingRequests() > 0 || openSockets() > inherited; }, 8));
}

TEST(Relaunch, StartsFromTheNewSaveWithNothingOfTheLastRun) {
    for (const Costume costume : {Costume::Wixy, Costume::Brollo}) {
        // The driver dies at the end of each round, so the second round sees whether the first
        // left its manager behind.
        EXPECT_EQ(frw::message::manager::getInstance(), nullptr);
        playtest::Driver driver;
        store.set(keys::kCostume, idOf(costume));
        driver.launch();
        EXPECT_NE(frw::message::manager::getInstance(), nullptr);
        EXPECT_EQ(utils().currentCostume, costume);
    }
}

}  // namespace
}  // namespace mippo
