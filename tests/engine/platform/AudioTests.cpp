/*
 * Checks the audio calls by what they report: the looping effects, the current music and how often
 * a sound was played. The sounds and their state belong to the audio namespace, so the tests pass
 * around only names and effect ids.
 */
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "support/Fixtures.h"

namespace mippo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kAlarm = "sfx_alarm.mp3";
constexpr const char* kClock = "sfx_clock.mp3";

using AudioTest = EngineTest;

TEST_F(AudioTest, AnOldIdNeverStopsALaterSound) {
    const audio::EffectId old = audio::playEffect(kAlarm, true);
    audio::stopEffect(old);
    const audio::EffectId later = audio::playEffect(kClock, true);
    // The first sound is already stopped. If its id had been given out again, this would silence
    // the clock.
    audio::stopEffect(old);
    audio::stopEffect(audio::kNoEffect);
    EXPECT_THAT(audio::loopingEffects(), ElementsAre(kClock));
    audio::stopEffect(later);
    EXPECT_THAT(audio::loopingEffects(), IsEmpty());
}

TEST_F(AudioTest, AFloodOfEffectsIsHeardAndSparesTheLoops) {
    audio::playEffect(kClock, true);
    // These do not loop. All 100 have to count as played, and none may push out the looping clock.
    for (int i = 0; i < 100; ++i) audio::playEffect(kAlarm);
    EXPECT_EQ(audio::timesPlayed(kAlarm), 100);
    EXPECT_THAT(audio::loopingEffects(), ElementsAre(kClock));
}

TEST_F(AudioTest, PausingHoldsWhatPlaysButNotWhatFollows) {
    audio::playMusic(kAlarm, true);
    audio::playEffect(kAlarm, true);
    audio::pauseMusic();
    audio::pauseAllEffects();
    // What is paused is not reported as playing.
    EXPECT_EQ(audio::playingMusic(), "");
    EXPECT_THAT(audio::loopingEffects(), IsEmpty());

    // Started while the earlier sounds are still held, and has to play without any resume.
    audio::playMusic(kClock, true);
    audio::playEffect(kClock, true);
    EXPECT_EQ(audio::playingMusic(), kClock);
    EXPECT_THAT(audio::loopingEffects(), ElementsAre(kClock));
    audio::resumeAllEffects();
    // ElementsAre checks the order too: the resumed alarm comes before the clock.
    EXPECT_THAT(audio::loopingEffects(), ElementsAre(kAlarm, kClock));
}

TEST_F(AudioTest, ABadSoundGivesOneLogLineAndSilence) {
    const TempFolder folder;
    files::addSearchPath(folder.path());
    // Effects and music get files of their own, so that the log lines of each can be counted
    // apart.
    for (const std::string use : {"effect", "music"}) {
        folder.write(use + "-garbage.mp3", std::string(4000, '?'));
        folder.write(use + "-empty.mp3", "");
        folder.write(use + "-cut.mp3", files::readText(kAlarm).value().substr(0, 30));
    }
    const LogCapture log;
    for (const std::string fault : {"-garbage.mp3", "-empty.mp3", "-cut.mp3", "-absent.mp3"}) {
        // The second try has to fail as quietly as the first, adding no log line.
        for (int time = 0; time < 2; ++time) {
            EXPECT_EQ(audio::playEffect("effect" + fault), audio::kNoEffect) << fault;
            audio::playMusic("music" + fault, true);
            EXPECT_EQ(audio::playingMusic(), "") << fault;
        }
        EXPECT_EQ(log.count("effect" + fault), 1) << fault;
        EXPECT_EQ(log.count("music" + fault), 1) << fault;
    }
    // Four faults for each of two uses: 8 files, though 16 attempts were made.
    expectBadResources(8);
}

}  // namespace
}  // namespace mippo
