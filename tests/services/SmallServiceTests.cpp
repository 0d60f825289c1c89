// Clocks, clicks, energy, the log, sound, ads and the names of stored numbers.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>

#include "services/Keys.h"
#include "services/ServicesFixture.h"
#include "services/java/AdsHandler.h"

namespace mippo {
namespace {

using SmallServices = ServicesFixture;

// Unix time of midnight UTC on 1 January 2000. The fixture's clock is set in the same seconds.
constexpr double kStartOf2000 = 946'684'800;
constexpr double kDay = 86'400;

TEST_F(SmallServices, DatesCountFrom2000AndJumpAfterAShortYear) {
    world->now = kStartOf2000 + 10.9;
    EXPECT_EQ(Utils::lowresTime(), 10);
    world->now = kStartOf2000;
    // Every year counts as 366 days, so 2000 starts at 100 * 366 = 36600. The last day of 1999 is
    // 99 * 366 + 364 = 36598, which is why the step is two days and not one.
    EXPECT_EQ(Utils::getDaysFrom1900(), 100 * 366);
    world->now -= kDay;
    EXPECT_EQ(Utils::getDaysFrom1900(), 100 * 366 - 2);
}

TEST_F(SmallServices, TheYear2000BeginsInStandardTimeAlsoWhereJanuaryIsSummer) {
    // The fixture's device ignores the time zone, so it is removed for this test.
    setDevice(nullptr);
    // The zone is 10 hours ahead of UTC, with summer time from October to April.
    setenv("TZ", "EAST-10SUMMER,M10.1.0,M4.1.0", 1);
    // The difference of the two clocks is the moment that lowresTime counts from. Taking January's
    // summer time would put it 3600 seconds off, far beyond the tolerance of 60.
    const double began = Utils::hiresTime() - Utils::lowresTime();
    // The environment belongs to the whole process, so the zone is put back for the tests that
    // follow.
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
    // The last names are near misses: a number's pattern with text after it, without its digits,
    // or with a letter before them.
    for (const std::string& other :
         {keys::kMusic.name, keys::kSearchWord.name, keys::kPromoUrl.name, keys::achievementState("ach_5").name,
          std::string("saved_level_12_stars_old"), std::string("saved_card_level_"), std::string("saved_costume_x1"),
          std::string("World_1_lv")}) {
        EXPECT_FALSE(keys::holdsNumber(other)) << other;
    }
}

/// The names that a header of keys defines, by kind.
struct KeyDefinitions {
    std::vector<std::string> numbers;
    std::vector<std::string> others;
    /// What looks like a definition but cannot be read as one.
    std::vector<std::string> unread;
};

/// The code of a header as one line: without its comments and preprocessor lines, and with one space for each run of
/// blanks and line breaks.
std::string codeOf(const std::string& header) {
    std::string code;
    const auto blank = [&] {
        if (!code.empty() && code.back() != ' ') code += ' ';
    };
    // Each branch leaves at on the last character that it used, and the loop steps past it. After
    // a line comment that is the line break, so a # at the start of the next line is still
    // recognised.
    for (std::size_t at = 0; at < header.size(); ++at) {
        const char c = header[at];
        const bool lineStarts = at == 0 || header[at - 1] == '\n';
        if (header.compare(at, 2, "//") == 0 || (lineStarts && c == '#')) {
            at = std::min(header.find('\n', at), header.size());
            blank();
        } else if (header.compare(at, 2, "/*") == 0) {
            // The search starts behind the opening mark, so that its star cannot also close the
            // comment. Without a closing mark at moves past the end and the loop stops.
            at = std::min(header.find("*/", at + 2), header.size()) + 1;
            blank();
        } else if (c == '"') {
            const std::size_t end = std::min(header.find('"', at + 1), header.size());
            // A quoted text is copied whole, so slashes or blanks inside it are not taken for
            // comments or squeezed.
            code += header.substr(at, end - at + 1);
            at = end;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            blank();
        } else {
            code += c;
        }
    }
    return code;
}

// Read as statements, whatever their lines: each one that defines a key, or names one, must read as a definition, so
// that none is passed over.
KeyDefinitions definitionsIn(const std::string& header) {
    // The second group matches for a quoted name and stays unmatched when the key borrows
    // another's name. The raw string needs its own delimiter because the pattern contains a
    // bracket followed by a quote.
    static const std::regex kDefinition(R"-(inline const (\w+) \w+ ?(?:= ?)?\{ ?(?:"([^"]*)"|\w+\.name\b))-");
    KeyDefinitions found;
    std::istringstream statements(codeOf(header));
    for (std::string statement; std::getline(statements, statement, ';');) {
        if (statement.find("inline const") == std::string::npos && statement.find('"') == std::string::npos) continue;
        std::smatch definition;
        // A search, not a full match, because a statement can begin with the blank left by a line
        // break.
        const bool read = std::regex_search(statement, definition, kDefinition);
        const std::string kind = read ? definition.str(1) : "";
        // The kind must be one of these three words. "auto" is not, and a statement that did not
        // match has an empty kind, so both are reported as unread.
        if (kind != "Number" && kind != "Flag" && kind != "Text") {
            found.unread.push_back(statement);
        } else if (definition[2].matched) {
            // One that takes another's name is that key under a second name.
            (kind == "Number" ? found.numbers : found.others).push_back(definition.str(2));
        }
    }
    return found;
}

TEST(StoredNumbers, AreReadFromTheirDefinitionsWhereverTheyBreakLines) {
    const KeyDefinitions found = definitionsIn(R"(
/// A "quoted" word in a comment.
inline const Number kWhole{"whole", 0};
inline const Number kBrokenInside{
    "broken_inside", 0};
inline const Number
    kBrokenBefore{"broken_before", 0};
inline const Text kText{"text"};
inline const Number kSameAsWhole{kWhole.name, 1};
inline const Number kAssigned = {"assigned", 0};
inline const auto kMade = Number{"made", 0};
const Number kNotInline{"not_inline", 0};
Number formatted(int number);
)");
    // kSameAsWhole appears in no list, since it adds no new name. The quoted word in the comment
    // must leave no trace either.
    EXPECT_THAT(found.numbers, testing::ElementsAre("whole", "broken_inside", "broken_before", "assigned"));
    EXPECT_THAT(found.others, testing::ElementsAre("text"));
    EXPECT_THAT(found.unread, testing::ElementsAre(testing::HasSubstr("kMade"), testing::HasSubstr("kNotInline")));
}

// A number added to the keys and not to `keys::holdsNumber` would keep whatever a damaged save gives for it.
TEST(StoredNumbers, AreEachNumberOfTheKeysAndNoOtherKind) {
    std::ifstream header(MIPPO_KEYS_HEADER);
    ASSERT_TRUE(header) << MIPPO_KEYS_HEADER;
    const KeyDefinitions found = definitionsIn(std::string(std::istreambuf_iterator<char>(header), {}));
    EXPECT_THAT(found.unread, testing::IsEmpty());
    // Two known keys prove that something was read. With empty lists the loops below would pass
    // without checking a name.
    EXPECT_THAT(found.numbers, testing::Contains(keys::kCheese.name));
    EXPECT_THAT(found.others, testing::Contains(keys::kMusic.name));
    for (const auto& number : found.numbers) EXPECT_TRUE(keys::holdsNumber(number)) << number;
    for (const auto& other : found.others) EXPECT_FALSE(keys::holdsNumber(other)) << other;
}

TEST_F(SmallServices, ClicksNeedATenthOfASecondBetweenThem) {
    const double start = world->now;
    // Times count from the start. 0.11 is accepted although 0.099 was refused just before it, so
    // the wait runs from the last accepted click. A clock set back by an hour must not block
    // clicks, and the wait then starts from the new time.
    const std::pair<double, bool> clicks[] = {{0, true},    {0, false},    {0.05, false},    {0.099, false},
                                              {0.11, true}, {-3600, true}, {-3599.95, false}};
    for (const auto& [time, accepted] : clicks) {
        world->now = start + time;
        EXPECT_EQ(Utils::clickDelayer(), accepted) << time;
    }
}

TEST_F(SmallServices, RandomValuesIncludeBothBounds) {
    // The random numbers 0 to 3 are reduced to the three values of the range: -1, 0, 1 and -1
    // again.
    for (const int expected : {-1, 0, 1, -1}) EXPECT_EQ(Utils::randVal(-1, 1), expected);
    world->nextRandom = 0xFFFF'FFFF;
    // 4294967295 modulo 10 is 5. Read as a signed number it would be -1 and fall out of the range.
    EXPECT_EQ(Utils::randVal(0, 9), 5);
}

TEST_F(SmallServices, EnergyIsOnlyKeptWithinItsSlots) {
    for (const auto& [before, after] : {std::pair{-1, 0}, {2, 2}, {7, 3}}) {
        store.set(keys::kEnergy, before);
        // Passing -1 does not subtract: a stored 2 stays 2. The call returns what was stored, even
        // 7, while the saved value is brought into the range 0 to 3.
        EXPECT_EQ(Utils::changeEnergy(-1), before);
        EXPECT_EQ(onDisk(keys::kEnergy), after);
    }
}

TEST_F(SmallServices, ALongDebugLineIsCut) {
    world->now = 1.5;
    Utils::DebugFile("%s", std::string(2500, 'x').c_str());
    // The limit of 1999 characters applies to the message; the time in front of it is not counted.
    EXPECT_THAT(log.back(), testing::EndsWith("1.500000> " + std::string(1999, 'x')));
}

TEST_F(SmallServices, SoundHeedsThePlayersSwitches) {
    for (const char* name : {"ING1.mp3", "ING2.mp3", "ING3.mp3", "bark.mp3"}) writeSound(name);
    // Level 2012 is started twice and gets two different tracks, so the level alone does not fix
    // the music.
    for (const auto& [level, music] : {std::pair{1999, "ING1.mp3"}, {2012, "ING3.mp3"}, {2012, "ING2.mp3"}}) {
        EXPECT_TRUE(utils().playLevelMusic(level, true));
        EXPECT_EQ(audio::playingMusic(), music);
    }
    EXPECT_NE(Utils::playSound("bark.mp3"), audio::kNoEffect);

    store.set(keys::kMusic, false);
    store.set(keys::kSound, false);
    EXPECT_FALSE(utils().playLevelMusic(1012, true));
    // With music off the track is still remembered as the current one, though nothing plays.
    EXPECT_EQ(utils().currentMusic, "ING1.mp3");
    EXPECT_EQ(audio::playingMusic(), "");
    EXPECT_EQ(Utils::playSound("bark.mp3"), audio::kNoEffect);
    EXPECT_FALSE(Utils::playSound2("bark.mp3"));
}

TEST_F(SmallServices, AnInterstitialStaysFreshForFiveMinutes) {
    AdsHandler ads;
    ads.interstitialMsg(1);
    // Exactly 300 seconds is still fresh, and one second more is too old. A newly loaded advert
    // clears the expired mark, and closing it uses it up.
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
    // The handler keeps a pointer to the listener, which is declared first and so outlives it.
    // Three load messages are sent around one result, and the listener must have noted just two of
    // them.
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
    // Destroying a screen that is not the delegate must leave the current one in place. The shared
    // wrapper outlives both screens, so destroying the delegate itself has to clear the pointer.
    menu.reset();
    EXPECT_EQ(delegate, shop.get());
    shop.reset();
    EXPECT_EQ(delegate, nullptr);
}

}  // namespace
}  // namespace mippo
