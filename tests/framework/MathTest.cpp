/*
 * Tests random draws, unique picks, checksums and values that move along keys over time. Random
 * results are checked by collecting many draws and comparing the set of distinct values, not by
 * fixing a sequence. The unique picker and the paths keep state between calls, so the order of the
 * calls in their tests matters.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "framework/Sandbox.h"
#include "framework/math/Crc.h"
#include "framework/math/Path.h"
#include "framework/math/Random.h"

namespace frw::math {
namespace {

using testing::ElementsAre;

class Random : public testing::Test, public Sandbox {
protected:
    template <class Draw>
    static auto valuesOf(Draw draw) {
        std::set<decltype(draw())> values;
        // With 500 draws, a range of a few values is all but certain to show each one. The set
        // also sorts them for the comparisons below.
        for (int i = 0; i < 500; ++i) values.insert(draw());
        return values;
    }
};

TEST_F(Random, RangesReachBothBoundsInEitherOrder) {
    EXPECT_THAT(valuesOf([] { return random::Range(3, 7); }), ElementsAre(3, 4, 5, 6, 7));
    EXPECT_THAT(valuesOf([] { return random::Range(1, -1); }), ElementsAre(-1, 0, 1));
    // Fractions are drawn in whole thousandths, so 0.5025 counts as 0.502, and both bounds of the
    // next range become 0.
    EXPECT_THAT(valuesOf([] { return random::Range(0.5025f, 0.5f); }), ElementsAre(0.5f, 0.501f, 0.502f));
    EXPECT_THAT(valuesOf([] { return random::Range(0.0001f, 0.0009f); }), ElementsAre(0));
    EXPECT_THAT(valuesOf([] { return random::Fuzzy(3, 4); }), ElementsAre(-4, -3, 3, 4));
    // The span of this range does not fit in an int. Nearly all draws should differ, which shows
    // that the whole range is in use.
    EXPECT_GT(valuesOf([] { return random::Range(INT_MIN, INT_MAX); }).size(), 490u);

    const auto fractions = valuesOf(random::Float);
    EXPECT_NEAR(*fractions.begin(), 0.025, 0.025);
    EXPECT_NEAR(*fractions.rbegin(), 0.975, 0.025);
}

TEST_F(Random, UniquePicksUseEveryIndexOnceThenFailOrStartOver) {
    std::array<bool, 10> flags{};
    std::set<int> picked;
    for (int i = 0; i < 10; ++i) picked.insert(UnicRandom::random(flags, true, true));
    EXPECT_THAT(picked, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));

    EXPECT_EQ(UnicRandom::random(flags, true, true), -1);
    // These calls take no array: they work on the flags last handed to random(), which must
    // therefore still exist.
    EXPECT_FALSE(UnicRandom::validate(true, true));
    EXPECT_EQ(UnicRandom::run(), -1);
    // Starting over clears the ten used flags and marks only the new pick, hence the count of 1.
    EXPECT_TRUE(flags.at(UnicRandom::repeat()));
    EXPECT_EQ(std::ranges::count(flags, true), 1);
}

TEST_F(Random, UniquePicksStartOverWhenATenthIsLeft) {
    // With 89 of 100 taken, 11 are free and the pick makes 90. With 90 taken, only a tenth is
    // free, so the flags are cleared first and the pick leaves 1.
    for (const auto& [taken, takenAfterPick] : {std::pair{89, 90}, std::pair{90, 1}}) {
        std::array<bool, 100> flags{};
        std::fill_n(flags.begin(), taken, true);
        UnicRandom::random(flags, false, false);
        EXPECT_EQ(std::ranges::count(flags, true), takenAfterPick);
    }
}

TEST(Crc, GivesTheCheckValueForABufferAndAFileAndFailsOnAnUnreadableOne) {
    EXPECT_EQ(crc::buffer("123456789", 9), 0xCBF43926);
    EXPECT_EQ(crc::buffer(nullptr, 0), 0u);

    const Sandbox sandbox;
    sandbox.saves.write("digits", "123456789");
    std::uint32_t checksum = 0;
    long count = 0;
    EXPECT_TRUE(crc::file(sandbox.saves.path("digits").c_str(), &checksum, &count));
    EXPECT_EQ(count, 9);
    EXPECT_FALSE(crc::file(sandbox.saves.path("absent").c_str(), &checksum, &count));
    EXPECT_EQ(count, 0);
    // A directory exists but cannot be read as a file. That gives a count of -1, where an absent
    // file gives 0, and neither failure touches the checksum from before.
    EXPECT_FALSE(crc::file(sandbox.saves.path().c_str(), &checksum, &count));
    EXPECT_EQ(count, -1);
    EXPECT_EQ(checksum, 0xCBF43926);
}

TEST(Path, TwoKeysRampInHalfTheDurationAndCallBackOnce) {
    path<float> ramp(1, {0, 1});
    int ends = 0;
    float progress = -1;
    ramp.setFuncEnd([&] { ++ends; });
    EXPECT_EQ(ramp.update(9), 0);
    ramp.run();
    // Each of the two keys gets half of the one-second duration, so 0.25 seconds is half of the
    // ramp but a quarter of the progress.
    EXPECT_EQ(ramp.update(0.25f, &progress), 0.5f);
    EXPECT_EQ(progress, 0.25f);
    EXPECT_EQ(ramp.update(0.25f), 1);
    // Landing exactly on the last key does not end the path; time has to go beyond it.
    EXPECT_FALSE(ramp.done());
    EXPECT_EQ(ramp.update(0.01f), 1);
    EXPECT_TRUE(ramp.done());
    EXPECT_EQ(ramp.update(1, &progress), 1);
    EXPECT_EQ(progress, 0);

    ramp.loop(true);
    ramp.run();
    // The loop restarts at 0 and drops the extra 0.1 seconds, which would otherwise have given
    // 0.2. Looping does not call the end callback either, so the count stays at 1.
    EXPECT_EQ(ramp.update(0.6f), 0);
    EXPECT_EQ(ramp.update(0.25f), 0.5f);
    EXPECT_EQ(ends, 1);
}

TEST(Path, TimePastASegmentCarriesIntoTheNext) {
    path<float> track;
    for (const float key : {0, 10, 20}) track.push(key, 1);
    track.run();
    // Returns the key just reached, not 15, but keeps the spare half second: the next 0.25 makes
    // 0.75 of the way from 10 to 20.
    EXPECT_EQ(track.update(1.5f), 10);
    EXPECT_EQ(track.update(0.25f), 17.5f);
}

TEST(Path, ASingleKeyHoldsItsValue) {
    path<float> track(1, {7});
    track.run();
    EXPECT_EQ(track.update(0.5f), 7);
    EXPECT_EQ(track.update(0.6f), 7);
    EXPECT_TRUE(track.done());
}

TEST(Path, StaysIdleWithoutKeysOrDurationAndMayBeResetByItsCallback) {
    for (auto track : {path<float>(1, {}), path<float>(0, {0, 1})}) {
        track.run();
        EXPECT_TRUE(track.done());
    }
    path<float> track(1, {0, 1});
    track.setFuncEnd([&] { track.reset(); });
    track.run();
    // Still returns the final value, although the callback has already reset the path.
    EXPECT_EQ(track.update(1), 1);
    EXPECT_EQ(track.update(1), 0);
}

}  // namespace
}  // namespace frw::math
