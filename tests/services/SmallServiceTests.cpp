// Clocks, clicks, energy, the log, sound, ads and the names of stored numbers.

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "services/Keys.h"
#include "services/ServicesFixture.h"
#include "services/java/AdsHandler.h"

namespace mippo {
namespace {

using SmallServices = ServicesFixture;

constexpr double kStartOf2000 = 946'684'800;
constexpr double kDay = 86'400;

TEST_F(SmallServices, DatesCountFrom2000AndJumpAfterAShortYear) {
    world->now = kStartOf2000 + 10.9;
    EXPECT_EQ(Utils::lowresTime(), 10);
    world->now = kStartOf2000;
    EXPECT_EQ(Utils::getDaysFrom1900(), 100 * 366);
    world->now -= kDay;
    EXPECT_EQ(Utils::getDaysFrom1900(), 100 * 366 - 2);
}

TEST_F(SmallServices, TheYear2000BeginsInStandardTimeAlsoWhereJanuaryIsSummer) {
    setDevice(nullptr);
    setenv("TZ", "EAST-10SUMMER,M10.1.0,M4.1.0", 1);
    const double began = Utils::hiresTime() - Utils::lowresTime();
    unsetenv("TZ");
    tzset();
    EXPECT_NEAR(began, kStartOf2000 - 10 * 3600, 60);
}

TEST(StoredNumbers, AreKnownByTheirNamesAlsoWhereANameIsFormatted) {
    for (const std::string& number :
         {keys::kCheese.name, keys::kLastLevelInList.name, keys::dailyStartDate().name, keys::stars(1012).name,
          keys::stars(7).name, keys::olderStars(2, 11).name, keys::cardLevel(31).name,
          keys::slotCard(2, LevelMode::Match3).name, keys::costumeOwned(Costume::Winter).name}) {
        EXPECT_TRUE(keys::holdsNumber(number)) << number;
    }
    for (const std::string& other :
         {keys::kMusic.name, keys::kSearchWord.name, keys::kPromoUrl.name, keys::achievementState("ach_5").name,
          std::string("saved_level_12_stars_old"), std::string("saved_card_level_"), std::string("saved_costume_x1"),
          std::string("World_1_lv")}) {
        EXPECT_FALSE(keys::holdsNumber(other)) << other;
    }
}

// A number added to the keys and not to `keys::holdsNumber` would keep whatever a damaged save gives for it.
TEST(StoredNumbers, AreEachNumberOfTheKeysAndNoOtherKind) {
    std::ifstream header(MIPPO_KEYS_HEADER);
    ASSERT_TRUE(header) << MIPPO_KEYS_HEADER;
    std::vector<std::string> numbers;
    std::vector<std::string> others;
    for (std::string line; std::getline(header, line);) {
        constexpr std::string_view kDefinition = "inline const ";
        const auto name = line.find("{\"");
        if (!line.starts_with(kDefinition) || name == std::string::npos) continue;
        const std::string key = line.substr(name + 2, line.find('"', name + 2) - name - 2);
        (line.substr(kDefinition.size()).starts_with("Number ") ? numbers : others).push_back(key);
    }
    EXPECT_THAT(numbers, testing::Contains(keys::kCheese.name));
    EXPECT_THAT(others, testing::Contains(keys::kMusic.name));
    for (const auto& number : numbers) EXPECT_TRUE(keys::holdsNumber(number)) << number;
    for (const auto& other : others) EXPECT_FALSE(keys::holdsNumber(other)) << other;
}

TEST_F(SmallServices, ClicksNeedATenthOfASecondBetweenThem) {
    const double start = world->now;
    const std::pair<double, bool> clicks[] = {{0, true},    {0, false},    {0.05, false},    {0.099, false},
                                              {0.11, true}, {-3600, true}, {-3599.95, false}};
    for (const auto& [time, accepted] : clicks) {
        world->now = start + time;
        EXPECT_EQ(Utils::clickDelayer(), accepted) << time;
    }
}

TEST_F(SmallServices, RandomValuesIncludeBothBounds) {
    for (const int expected : {-1, 0, 1, -1}) EXPECT_EQ(Utils::randVal(-1, 1), expected);
    world->nextRandom = 0xFFFF'FFFF;
    EXPECT_EQ(Utils::randVal(0, 9), 5);
}

TEST_F(SmallServices, EnergyIsOnlyKeptWithinItsSlots) {
    for (const auto& [before, after] : {std::pair{-1, 0}, {2, 2}, {7, 3}}) {
        store.set(keys::kEnergy, before);
        EXPECT_EQ(Utils::changeEnergy(-1), before);
        EXPECT_EQ(onDisk(keys::kEnergy), after);
    }
}

TEST_F(SmallServices, ALongDebugLineIsCut) {
    world->now = 1.5;
    Utils::DebugFile("%s", std::string(2500, 'x').c_str());
    EXPECT_THAT(log.back(), testing::EndsWith("1.500000> " + std::string(1999, 'x')));
}

TEST_F(SmallServices, SoundHeedsThePlayersSwitches) {
    for (const char* name : {"ING1.mp3", "ING2.mp3", "ING3.mp3", "bark.mp3"}) writeSound(name);
    for (const auto& [level, music] : {std::pair{1999, "ING1.mp3"}, {2012, "ING3.mp3"}, {2012, "ING2.mp3"}}) {
        EXPECT_TRUE(utils().playLevelMusic(level, true));
        EXPECT_EQ(audio::playingMusic(), music);
    }
    EXPECT_NE(Utils::playSound("bark.mp3"), audio::kNoEffect);

    store.set(keys::kMusic, false);
    store.set(keys::kSound, false);
    EXPECT_FALSE(utils().playLevelMusic(1012, true));
    EXPECT_EQ(utils().currentMusic, "ING1.mp3");
    EXPECT_EQ(audio::playingMusic(), "");
    EXPECT_EQ(Utils::playSound("bark.mp3"), audio::kNoEffect);
    EXPECT_FALSE(Utils::playSound2("bark.mp3"));
}

TEST_F(SmallServices, AnInterstitialStaysFreshForFiveMinutes) {
    AdsHandler ads;
    ads.interstitialMsg(1);
    world->now += 300;
    EXPECT_TRUE(ads.isInterstitialAvailable());
    world->now += 1;
    EXPECT_FALSE(ads.isInterstitialAvailable());
    EXPECT_TRUE(ads.interstitialExpired);

    ads.interstitialMsg(1);
    EXPECT_FALSE(ads.interstitialExpired);
    ads.closeInterstitialCallBack();
    EXPECT_FALSE(ads.isInterstitialAvailable());
}

TEST_F(SmallServices, AVideoListenerHearsOfLoadsUntilAResultComes) {
    struct Listener : AdsListener {
        void onRewardResult(bool) override { ADD_FAILURE() << "no video is ever shown"; }
        void onRewardLoaded(bool available) override { loads.push_back(available); }
        std::vector<bool> loads;
    } listener;
    AdsHandler ads;
    ads.cacheRewardedVideo(&listener);
    ads.rewardedVideoMsg(0);
    ads.rewardedVideoMsg(2);
    ads.rewardedVideoCallBack(1);
    EXPECT_FALSE(ads.rewardedVideoLoaded);

    ads.rewardedVideoMsg(1);
    EXPECT_THAT(listener.loads, testing::ElementsAre(false, true));
}

TEST_F(SmallServices, ADestroyedScreenStopsBeingTheDelegate) {
    auto& delegate = WrapperX::sharedWrapperX()->delegate;
    auto menu = std::make_unique<WrapperXDelegate>();
    auto shop = std::make_unique<WrapperXDelegate>();
    delegate = shop.get();
    menu.reset();
    EXPECT_EQ(delegate, shop.get());
    shop.reset();
    EXPECT_EQ(delegate, nullptr);
}

}  // namespace
}  // namespace mippo
