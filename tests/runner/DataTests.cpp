#include "runner/RunFixture.h"
#include "runner/RunnerMath.h"
#include "runner/course/PatternChoice.h"

namespace mippo {
namespace {

using testing::ElementsAre;
using DataTest = RunTest;
using Data = RunnerGameData;

std::vector<int> difficultiesOf(const Data::Stage& stage, int level) {
    std::vector<int> difficulties;
    for (const auto* entry : choosePatterns(stage, level)) difficulties.push_back(entry->difficulty);
    return difficulties;
}

TEST_F(DataTest, EveryLevelGetsItsFullNumberOfPatternsAndLastsAboutAMinuteOrTwo) {
    runnerData().ResetGame();
    runnerData().StartGame();
    for (int level = lesson::kFirst; level < kLevelCount; ++level) {
        SCOPED_TRACE(level);
        const auto chosen = choosePatterns(runnerData().GetCurrentStage(), level);
        EXPECT_EQ(std::ssize(chosen), patternCountOf(level));
        float length = 0;
        for (const auto* entry : chosen) {
            const Data::Pattern* pattern = runnerData().GetPatternByName(entry->file);
            ASSERT_NE(pattern, nullptr) << entry->file;
            length += kColumnWidth * static_cast<float>(pattern->size());
        }
        if (level > lesson::kThird) {
            EXPECT_NEAR(length / runnerData().GetCurrentSpeed(), 85, 35);
        }
    }
}

TEST_F(DataTest, DifficultiesStepRoundAndAMissingOneCutsTheRunShort) {
    Data::Stage stage{{"never", 0}};
    for (int difficulty = 1; difficulty <= 11; ++difficulty) stage.push_back({"any", difficulty});
    EXPECT_THAT(difficultiesOf(stage, 3), ElementsAre(1, 1, 2, 2, 3, 3));
    EXPECT_THAT(difficultiesOf(stage, 9), ElementsAre(7, 7, 8, 8, 9, 9));
    EXPECT_THAT(difficultiesOf(stage, 23), ElementsAre(3, 7, 11, 3, 7, 11, 3, 7, 11, 3));
    EXPECT_THAT(difficultiesOf(stage, 24), ElementsAre(4, 8));
    EXPECT_THAT(difficultiesOf({{"never", 1}}, 7), ElementsAre());
}

TEST_F(DataTest, TheFirstDefinitionOfATagWinsAndMalformedElementsAreSkipped) {
    const LogCapture log;
    Data& data = runnerData();
    EXPECT_FALSE(data._load("<r><obstacle tag='torn' entity='A'"));
    EXPECT_TRUE(data._load(R"(<r>
        <obstacle entity="A"/> <obstacle tag="none"/> <obstacle tag="blank" entity="||"/>
        <obstacle tag="x" entity="|A||B|" destructible="yes" malus_time="2"/> <obstacle tag="x" entity="C"/>
        <obstacle tag="y" entity="D"/>
        <stage><pattern diff="1"/></stage></r>)"));

    EXPECT_EQ(log.count("skipped"), 4);
    for (const char* tag : {"torn", "none", "blank"}) EXPECT_EQ(data.GetObstacleByTag(tag), nullptr) << tag;
    EXPECT_THAT(*data.GetObstacleByTag("x"), testing::FieldsAre("x", ElementsAre("A", "B"), 0, 2, false));
    EXPECT_THAT(*data.GetObstacleByName("D"), testing::FieldsAre("y", ElementsAre("D"), 0, 5, true));
    EXPECT_EQ(data.GetObstacleByName("A"), nullptr);
}

TEST_F(DataTest, AShortOrMissingPatternRowIsLeftEmptyWithoutShiftingTheOthers) {
    const LogCapture log;
    const Data::Pattern pattern = Data::_readPattern(" a  b c \n\n\nd e\nf g h i\n");
    ASSERT_EQ(pattern.size(), 3u);
    EXPECT_THAT(std::span(pattern[0]).first(4), ElementsAre("a", "", "f", ""));
    EXPECT_THAT(std::span(pattern[2]).first(4), ElementsAre("c", "", "h", ""));
    EXPECT_EQ(log.count("skipped row 2 "), 1);
    EXPECT_TRUE(Data::_readPattern("").empty());
}

TEST_F(DataTest, ParametersTakeTheirStrongestValueAndUnknownOnesAreZero) {
    Data& data = runnerData();
    data._loadParameters(
        "<c><map name='f' float='1.5'/><map name='f' float='9'/><map name='i' float='2' int='7'/>"
        "<map name='s' int='7' string='" +
        std::string(300, 'x') + "'/><map name='bare'/></c>");
    EXPECT_EQ(data.GetParameterFloat("f"), 1.5f);
    EXPECT_EQ(data.GetParameterInt("i"), 7);
    EXPECT_EQ(data.GetParameterString("s"), std::string(255, 'x'));
    EXPECT_EQ(data.GetParameterFloat("bare"), 0);
    EXPECT_EQ(data.GetParameterFloat("unknown"), 0);
}

TEST_F(DataTest, TheRunIsTwiceTheFilesSpeedLessItsCards) {
    runnerData()._load("<r><game speed='600'/></r>");
    const auto speedWith = [](Card card) {
        choose(card, 10);
        runnerData().ResetGame();
        runnerData().StartGame();
        return runnerData().GetCurrentSpeed();
    };
    EXPECT_EQ(speedWith(Card::BoxCheese), 1200);
    EXPECT_EQ(speedWith(Card::SlowerRun), 1092);
    EXPECT_EQ(speedWith(Card::SlightlySlowerRun), 960);
}

TEST_F(DataTest, AWeightOfZeroIsNeverDrawn) {
    std::map<int, int> draws;
    for (int i = 0; i < 400; ++i) ++draws[RunnerMath::RandomFrequecies({1, 0, 3})];
    EXPECT_EQ(draws[1], 0);
    EXPECT_NEAR(draws[2], 300, 40);
    EXPECT_EQ(RunnerMath::RandomFrequecies({}), 0);
}

TEST(RunnerTheme, TheGardenAndThenTheMousesHouseJoinTheRound) {
    using enum RunnerTheme;
    for (const auto& [level, theme] : {std::pair{-10, ZorvHouse},
                                       {21, ZorvHouse},
                                       {22, Garden},
                                       {23, ZorvHouse},
                                       {30, Garden},
                                       {32, Garden},
                                       {33, MippoHouse},
                                       {34, ZorvHouse}}) {
        EXPECT_EQ(themeOfLevel(level), theme) << level;
    }
}

TEST(RunnerEvents, AListenerHearsOncePerSendingAndNotAfterItHasGone) {
    struct Listener : RunnerGameEventListener {
        explicit Listener(std::function<void()> action) : act(std::move(action)) {
            subscribeTo({RunnerGameEvent::EventSlowMotion, RunnerGameEvent::EventSlowMotion});
        }
        void OnEventCallback(RunnerGameEvent*) override { act(); }
        std::function<void()> act;
    };
    std::string heard;
    std::unique_ptr<Listener> second;
    const Listener first([&] {
        heard += '1';
        second.reset();
    });
    second = std::make_unique<Listener>([&] { heard += '2'; });
    const Listener third([&] { heard += '3'; });

    RunnerGameEvent::EventSlowMotion.send(nullptr);
    EXPECT_EQ(heard, "13");
    EXPECT_TRUE(RunnerGameEvent::EventSlowMotion.pointers.empty());
}

}  // namespace
}  // namespace mippo
