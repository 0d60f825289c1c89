/*
 * Checks the runner's data from the text of its files to a run played to the end. The DataTest
 * cases feed small stages, patterns and parameters to the parsers and to choosePatterns and look
 * at the result. The DamagedDataTest cases change one packaged file in a folder of their own,
 * launch the game on that folder, and play until the results show, so replace must come before
 * launch. A fault in a file must be reported and must not keep the run from ending. Two short
 * tests cover the themes and the events.
 */
#include <filesystem>
#include <regex>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/scene/Label.h"
#include "engine/scene/Stage.h"
#include "runner/RunFixture.h"
#include "runner/RunnerMath.h"
#include "runner/course/PatternChoice.h"
#include "runner/hud/HintHand.h"
#include "support/Damage.h"

namespace mippo {
namespace {

using testing::ElementsAre;
using DataTest = RunTest;
using Data = RunnerGameData;

// Gives the difficulties of the chosen patterns in the order of the run. An entry for which
// laysOut is false counts as having no pattern; by default there is none.
std::vector<int> difficultiesOf(
    const Data::Stage& stage, int level, const LaysOut& laysOut = [](const auto&) { return true; }) {
    std::vector<int> difficulties;
    for (const auto* entry : choosePatterns(stage, level, laysOut)) difficulties.push_back(entry->difficulty);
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
            // A pattern is a list of columns, so its size is its length in cells and not its
            // number of rows.
            length += kColumnWidth * static_cast<float>(pattern->size());
        }
        if (level > lesson::kThird) {
            // Length over speed is the time in seconds, which may lie between 50 and 120. The
            // lessons up to the third are left out.
            EXPECT_NEAR(length / runnerData().GetCurrentSpeed(), 85, 35);
        }
    }
}

TEST_F(DataTest, DifficultiesStepRoundByTheLevel) {
    Data::Stage stage{{"never", 0}};
    for (int difficulty = 1; difficulty <= 11; ++difficulty) stage.push_back({"any", difficulty});
    // An early level asks for the three difficulties that end at its own number, each twice: level
    // 3 for 1 to 3, level 9 for 7 to 9.
    EXPECT_THAT(difficultiesOf(stage, 3), ElementsAre(1, 1, 2, 2, 3, 3));
    EXPECT_THAT(difficultiesOf(stage, 9), ElementsAre(7, 7, 8, 8, 9, 9));
    // A later level goes in steps of four, 3, 7, 11, and then starts again at 3. Ten patterns make
    // three rounds and the first of a fourth.
    EXPECT_THAT(difficultiesOf(stage, 23), ElementsAre(3, 7, 11, 3, 7, 11, 3, 7, 11, 3));
}

TEST_F(DataTest, ADifficultyWithoutAPatternBorrowsOneFromTheNearestDifficultyThatHas) {
    // The entry with difficulty 0 would be nearest to 1, but the first entry is not laid here.
    // That leaves 999 and -1, and -1 is by far the nearer.
    const Data::Stage misfits{{"never", 0}, {"high", 999}, {"low", -1}, {"lower", -1}};
    // With parentheses this is a vector of patternCountOf(3) copies of -1; braces would make one
    // of two numbers.
    EXPECT_EQ(difficultiesOf(misfits, 3), std::vector(patternCountOf(3), -1));
    EXPECT_EQ(difficultiesOf(misfits, 23), std::vector(patternCountOf(23), -1));

    Data::Stage stage{{"never", 0}};
    for (int difficulty = 1; difficulty <= 11; ++difficulty) stage.push_back({"any", difficulty});
    // Twelve entries: the level asks for a twelfth difficulty, which is missing.
    EXPECT_THAT(difficultiesOf(stage, 24), ElementsAre(4, 8, 11, 4, 8, 11, 4, 8, 11, 4));
    // The places match the difficulties, as the first entry is 0, so this takes away 1 and 3.
    // Level 3 still asks for 1, 1, 2, 2, 3, 3 and gets 2 each time: for 3, where 2 and 4 are
    // equally near, the lower is taken. Level 23 borrows 2 for 3 and still goes on to 7, which is
    // 3 + 4, and not to 6.
    stage[1].file = stage[3].file = "blank";
    const auto notBlank = [](const Data::PatternFile& entry) { return entry.file != "blank"; };
    // A lesson that asks twice for a difficulty without a pattern is not cut short at the second time.
    EXPECT_THAT(difficultiesOf(stage, 3, notBlank), ElementsAre(2, 2, 2, 2, 2, 2));
    // The level steps on from the difficulty that it asked for.
    EXPECT_THAT(difficultiesOf(stage, 23, notBlank), ElementsAre(2, 7, 11, 2, 7, 11, 2, 7, 11, 2));

    // The first entry only closes a run, unless the stage has nothing else.
    EXPECT_EQ(difficultiesOf({{"only", 1}}, 7), std::vector(patternCountOf(7), 1));
    // With nothing that can be laid the list is empty, so a caller must be ready for a run without
    // patterns.
    EXPECT_THAT(difficultiesOf({{"blank", 1}}, 7, notBlank), ElementsAre());
    EXPECT_THAT(difficultiesOf({}, 7), ElementsAre());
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

    // These are the obstacle without a tag, the one without an entity, the one whose entity is
    // only bars, and the pattern without a file.
    EXPECT_EQ(log.count("skipped"), 4);
    for (const char* tag : {"torn", "none", "blank"}) EXPECT_EQ(data.GetObstacleByTag(tag), nullptr) << tag;
    // The word "yes" does not count as true: the obstacle tagged y, which says nothing, is
    // destructible, and this one is not. The second x, with entity C, has changed nothing.
    EXPECT_THAT(*data.GetObstacleByTag("x"), testing::FieldsAre("x", ElementsAre("A", "B"), 0, 2, false));
    EXPECT_THAT(*data.GetObstacleByName("D"), testing::FieldsAre("y", ElementsAre("D"), 0, 5, true));
    // A is one of two entities of x, and that does not make x the obstacle of that name.
    EXPECT_EQ(data.GetObstacleByName("A"), nullptr);
}

TEST_F(DataTest, AShortOrMissingPatternRowIsLeftEmptyWithoutShiftingTheOthers) {
    const LogCapture log;
    const Data::Pattern pattern = Data::_readPattern(" a  b c \n\n\nd e\nf g h i\n");
    ASSERT_EQ(pattern.size(), 3u);
    EXPECT_THAT(std::span(pattern[0]).first(4), ElementsAre("a", "", "f", ""));
    EXPECT_THAT(std::span(pattern[2]).first(4), ElementsAre("c", "", "h", ""));
    EXPECT_EQ(log.count("line 4: skipped row 2,"), 1);
    EXPECT_TRUE(Data::_readPattern("").empty());
}

TEST_F(DataTest, APatternIsNeverWiderThanAPieceOfARunCanBe) {
    std::string row, rows;
    for (int cell = 0; cell < 100'000; ++cell) row += " x";
    for (int lane = 0; lane < kRunnerThemeCount * kLaneCount; ++lane) rows += row + "\n";
    const Data::Pattern pattern = Data::_readPattern(rows, "wide.txt");
    EXPECT_EQ(pattern.size(), 120u);
    // The last cell of the last column is filled, so the cut shortened the rows and dropped none
    // of them.
    EXPECT_EQ(pattern.back().back(), "x");
    // Every row is too wide, yet the file is reported once.
    expectBadResources(1);
}

TEST_F(DataTest, AnEntityThatMakesNothingIsReportedByItsLine) {
    const LogCapture log;
    EXPECT_TRUE(runnerData()._load(R"(<r>
        <obstacle tag="a" entity="RunnerObstacleBox|b"/>
        <obstacle tag="b" entity="RunnerObstacleTrap"/>
        <obstacle tag="c" entity="b|RunnerObstacleHole"/>
        <obstacle tag="d" entity="runnerobstaclebox"/>
        <obstacle tag="e" entity="b|Teapot"/>
        <obstacle tag="f" entity="RunnerObstacleBoks"/></r>)",
                                   "stages.xml"));
    EXPECT_EQ(log.count("stages.xml:6: the entity \"Teapot\""), 1);
    EXPECT_EQ(log.count("stages.xml:7: the entity \"RunnerObstacleBoks\""), 1);
    expectBadResources(2);
}

TEST_F(DataTest, ParametersTakeTheirStrongestValueAndUnknownOnesAreZero) {
    Data& data = runnerData();
    data._loadParameters(
        "<c><map name='f' float='1.5'/><map name='f' float='9'/><map name='i' float='2' int='7'/>"
        "<map name='s' int='7' string='" +
        std::string(300, 'x') + "'/><map name='bare'/></c>");
    // Of two elements with one name the first stands, though 9 is the larger number. Strength is a
    // matter of kind within one element: int goes before float, and string before int. A string is
    // cut to 255 characters.
    EXPECT_EQ(data.GetParameterFloat("f"), 1.5f);
    EXPECT_EQ(data.GetParameterInt("i"), 7);
    EXPECT_EQ(data.GetParameterString("s"), std::string(255, 'x'));
    EXPECT_EQ(data.GetParameterFloat("bare"), 0);
    EXPECT_EQ(data.GetParameterFloat("unknown"), 0);
}

TEST_F(DataTest, TheRunIsTwiceTheFilesSpeedLessItsCards) {
    runnerData()._load("<r><game speed='600'/></r>");
    const auto speedWith = [](Card card, int power = 10) {
        // The card must be chosen before the game is reset and started, for the speed to take it
        // in.
        choose(card, power);
        runnerData().ResetGame();
        runnerData().StartGame();
        return runnerData().GetCurrentSpeed();
    };
    // 600 doubled. At power 10 SlowerRun takes off 108, nine in a hundred, and SlightlySlowerRun
    // 240, twenty in a hundred.
    EXPECT_EQ(speedWith(Card::BoxCheese), 1200);
    EXPECT_EQ(speedWith(Card::SlowerRun), 1092);
    EXPECT_EQ(speedWith(Card::SlightlySlowerRun), 960);
    // From a damaged table: the run still moves.
    EXPECT_EQ(speedWith(Card::SlowerRun, 10'000), 120);
}

TEST_F(DataTest, AWeightOfZeroIsNeverDrawn) {
    std::map<int, int> draws;
    for (int i = 0; i < 400; ++i) ++draws[RunnerMath::RandomFrequecies({1, 0, 3})];
    EXPECT_EQ(draws[1], 0);
    // Three parts in four of 400 draws are 300. The spread of such a count is about 9, so 40
    // either way leaves ample room for chance.
    EXPECT_NEAR(draws[2], 300, 40);
    // An empty list gives 0 as well, which a caller cannot tell from a draw of the first weight.
    EXPECT_EQ(RunnerMath::RandomFrequecies({}), 0);
}

/// A packaged file, put wrong.
struct Wound {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    const char* file;
    /// A pattern, whose first match, or every one, becomes `becomes`.
    const char* was;
    // Used as the format of a regex_replace, where a dollar sign has a meaning of its own.
    const char* becomes;
    bool everywhere = false;
    /// Where the file is named, when not at the first change.
    std::string_view namedAt = {};
};

constexpr char kStages[] = "common/quarmoStages.xml";
constexpr char kHoleLesson[] = "common/patterns/01-lesson-hole.txt";
constexpr char kBoxLesson[] = "common/patterns/03-lesson-box.txt";

// Each entry makes one fault, as the test expects one report. NoDifficultyFits spoils every
// pattern entry, but the report names the line of the stage, hence its namedAt.
const Wound kWounds[] = {
    {"NoSpeed", kStages, R"(<game speed="150"/>)", "<game/>"},
    {"AbsurdSpeed", kStages, R"(speed="150")", R"(speed="1e30")"},
    {"UnknownEntity", kStages, R"(entity="RunnerObstacleBox")", R"(entity="RunnerObstacleBoks")"},
    {"NoDifficultyFits", kStages, R"(diff="[0-9]+")", R"(diff="999")", true, "<stage>"},
    {"UnknownTag", kBoxLesson, "Box", "Bok"},
    {"BlankPattern", kHoleLesson, "[^\n]", "", true},
    {"NoTimeToRecover", "common/quarmoConfig.xml", R"("game_time_to_restore_after_hit" float="2")",
     R"("game_time_to_restore_after_hit" float="0")"},
};

/// The game on the built assets, with some of them replaced.
class DamagedDataTest : public EngineTest {
protected:
    DamagedDataTest() { linkAssetsInto(assets_.path()); }

    static std::string packaged(const char* file) {
        return files::readText(playtest::assetsFolder() + "/" + file).value();
    }

    void replace(const char* file, const std::string& text) {
        // The folder holds links to the built assets. The link goes first, as writing through it
        // would change the asset itself.
        std::filesystem::remove(assets_.path(file));
        assets_.write(file, text);
    }

    /// Has the bot play the box lesson until the results show; false when they never do.
    bool playBoxLesson() {
        launch();
        RunnerPlayer player(driver, 1);
        return play(lesson::kTutorialBox, [&] { player.step(); });
    }

    void launch() {
        // Fonts are found once a process, and must outlast this folder.
        make<Label>("Mippo", TextStyle{});
        // Set before the launch, so that the game reads its data from the folder with the replaced
        // files.
        files::setSearchPaths({assets_.path()});
        driver.launch();
    }

    /// Plays the level with `step` until the results show; false when they never do.
    bool play(int levelIndex, const std::function<void()>& step) {
        driver.startLevel(Utils::levelAt(levelIndex, LevelMode::Runner));
        // The limit is 240 seconds on the driver's clock. A change of scene is taken as the end of
        // the run.
        for (const double deadline = driver.seconds() + 240;
             !stage().isChangingScene() && driver.seconds() < deadline;) {
            // Read anew at each step while a course stands, because the manager may be gone once
            // the results show. If no course is ever laid out, cheese_ stays 0.
            if (const auto* course = RunnerObstaclesManager::_instance; course && !course->isRunPending()) {
                cheese_ = course->coinCount();
            }
            step();
        }
        if (!stage().isChangingScene()) return false;
        driver.waitForScene("GameoverScene");
        return true;
    }

    /// The cheese of the course that was laid out.
    int cheese_ = 0;

private:
    TempFolder assets_;
};

class DamagedRunnerData : public DamagedDataTest, public testing::WithParamInterface<Wound> {};

TEST_P(DamagedRunnerData, IsReportedByFileAndLineAndTheBotStillPlaysACourseToItsEnd) {
    const Wound& wound = GetParam();
    const std::string text = packaged(wound.file);
    // Points into text, which must therefore stay unchanged while the match is in use.
    std::smatch change;
    ASSERT_TRUE(std::regex_search(text, change, std::regex(wound.was)));
    const std::size_t at = wound.namedAt.empty() ? change.position() : text.find(wound.namedAt);
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    namespace flags = std::regex_constants;
    replace(wound.file, std::regex_replace(text, std::regex(wound.was), wound.becomes,
                                           wound.everywhere ? flags::format_default : flags::format_first_only));

    const LogCapture log;
    EXPECT_TRUE(playBoxLesson()) << "the run does not end";
    EXPECT_GT(cheese_, 0) << "the course is empty";
    // The report must name the very line, and come once, however often the run meets the fault.
    EXPECT_EQ(log.count(format("%s:%ld: ", wound.file, line)), 1);
    expectBadResources(1);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedRunnerData, testing::ValuesIn(kWounds),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(DamagedDataTest, AStagesFileWithoutAStageIsNamedOnce) {
    // Cut by hand: a regular expression over the whole file runs out of stack under the sanitizers.
    std::string stages = packaged(kStages);
    // After a cut the search goes on from the same place, where the text behind the stage has
    // moved up.
    for (auto start = stages.find("<stage>"); start != std::string::npos; start = stages.find("<stage>", start)) {
        const auto end = stages.find("</stage>", start);
        ASSERT_NE(end, std::string::npos);
        stages.erase(start, end + std::string_view("</stage>").size() - start);
    }
    // Makes sure that something was cut; otherwise the test would play the file as it was
    // packaged.
    ASSERT_NE(stages, packaged(kStages));
    replace(kStages, stages);
    const LogCapture log;
    launch();
    // Nobody plays here: the steps alone must bring the run to its end.
    EXPECT_TRUE(play(lesson::kTutorialBox, [&] { driver.step(); }));
    EXPECT_EQ(log.count(std::string(kStages) + ": "), 1);
    expectBadResources(1);
}

/// The lessons' data, moved about.
struct Shuffle {
    const char* name;
    const char* file;
    // Takes the whole text of the file and returns the whole new text.
    std::function<std::string(const std::string&)> change;
};

// The raw string needs a delimiter of its own, because the expression contains a bracket followed
// by a quote, which would end a plain one.
const std::regex kDifficulty(R"re(diff="(-?[0-9]+)")re");
// The line break and indent before the entry belong to the match, so an entry that is dropped
// takes its whole line with it.
const std::regex kPatternEntry(R"re(\n *<pattern [^\n]*diff="(-?[0-9]+)"[^\n]*)re");

/// The stages file with each pattern's difficulty changed by `change`, which is given them all in file order.
std::function<std::string(const std::string&)> difficulties(std::function<void(std::vector<int>&)> change) {
    return [change](const std::string& stages) {
        std::vector<int> all;
        for (std::sregex_iterator at(stages.begin(), stages.end(), kDifficulty), end; at != end; ++at) {
            all.push_back(std::stoi((*at)[1]));
        }
        // May reorder or alter the numbers but must keep their count, as the second pass takes one
        // for each match.
        change(all);
        std::string changed;
        auto next = all.begin();
        auto rest = stages.cbegin();
        for (std::sregex_iterator at(stages.begin(), stages.end(), kDifficulty), end; at != end; ++at) {
            // Copies the text since the last match as it is, then writes the new number. With
            // AllFive, diff="3" becomes diff="5" and all around it stays.
            changed.append(rest, (*at)[0].first).append(format("diff=\"%d\"", *next++));
            rest = (*at)[0].second;
        }
        return changed.append(rest, stages.cend());
    };
}

/// The stages file with only the pattern entries for which `keep` (their place and difficulty) holds.
std::function<std::string(const std::string&)> entriesWhere(std::function<bool(int, int)> keep) {
    return [keep](const std::string& stages) {
        std::string kept;
        auto rest = stages.cbegin();
        int place = 0;
        for (std::sregex_iterator at(stages.begin(), stages.end(), kPatternEntry), end; at != end; ++at) {
            kept.append(rest, (*at)[0].first);
            // The place counts on for dropped entries too, and through the whole file rather than
            // by stage: OnlyTwo keeps the first two entries of the file.
            if (keep(place++, std::stoi((*at)[1]))) kept.append((*at)[0].first, (*at)[0].second);
            rest = (*at)[0].second;
        }
        return kept.append(rest, stages.cend());
    };
}

std::function<std::string(const std::string&)> everyCell(const char* cell) {
    // Spaces and line breaks stay, so the pattern keeps its rows and columns and only what stands
    // in them changes.
    return [cell](const std::string& pattern) { return std::regex_replace(pattern, std::regex("[^ \n]+"), cell); };
}

constexpr char kTvLesson[] = "common/patterns/04-lesson-tv.txt";
constexpr char kTableLesson[] = "common/patterns/05-lesson-table.txt";

// These move the difficulties away from those that the lessons ask for, or change what a lesson
// holds. Raised by a hundred, no difficulty is a low one; doubled, none is odd. The shuffle has a
// fixed seed, so it is the same on each run of the test.
const Shuffle kShuffles[] = {
    {"Shuffled", kStages, difficulties([](auto& all) { std::ranges::shuffle(all, std::mt19937(7)); })},
    {"Reversed", kStages, difficulties([](auto& all) { std::ranges::reverse(all); })},
    {"AllFive", kStages, difficulties([](auto& all) { std::ranges::fill(all, 5); })},
    {"RaisedByAHundred", kStages, difficulties([](auto& all) {
         for (int& each : all) each += 100;
     })},
    {"Doubled", kStages, difficulties([](auto& all) {
         for (int& each : all) each *= 2;
     })},
    {"OnlyTheEven", kStages, entriesWhere([](int, int difficulty) { return difficulty % 2 == 0; })},
    {"OnlyTwo", kStages, entriesWhere([](int place, int) { return place < 2; })},
    {"HoleLessonEmpty", kHoleLesson, everyCell("-")},
    {"TvLessonEmpty", kTvLesson, everyCell("-")},
    {"BoxLessonAllHoles", kBoxLesson, everyCell("Hole")},
    {"TableLessonAllHoles", kTableLesson, everyCell("Hole")},
    // A cheese cell makes what its entity names, here something that only a tap gets past.
    {"BoxesForCheese", kStages,
     [](const std::string& stages) {
         return std::regex_replace(stages, std::regex(R"(<obstacle tag="\*"[^>]*>)"),
                                   R"(<obstacle tag="*" entity="RunnerObstacleBox" destructible="true"/>)");
     }},
    // The box lesson's box, which no move then gets past: the lesson must not wait for one.
    {"UnbreakableBox", kStages,
     [](const std::string& stages) {
         // The first group puts back all that stands before the value, so only true becomes false.
         return std::regex_replace(stages, std::regex(R"((<obstacle tag="Box"[^>]*destructible=")true")"), "$1false\"");
     }},
};

/// The move that the hand shows, made as a player would.
RunnerMove moveOf(HintHand::Gesture gesture) {
    using enum HintHand::Gesture;
    // None ends up as a tap as well, so a caller must sort it out first, as followTheHand does.
    switch (gesture) {
        case SwipeUp: return RunnerMove::Jump;
        case SwipeDown: return RunnerMove::Slide;
        case SwipeRight: return RunnerMove::Sprint;
        default: return RunnerMove::Tap;
    }
}

/// Where the hand's pictures draw its fingertip, from their lower-left corner.
constexpr Vec2 kDrawnFingertip{37, 129};

class MovedLessonData : public DamagedDataTest, public testing::WithParamInterface<Shuffle> {};

TEST_P(MovedLessonData, IsPlayedToItsEndByDoingWhatTheHandShowsOrWhatEachObstacleAsks) {
    const Shuffle& shuffle = GetParam();
    replace(shuffle.file, shuffle.change(packaged(shuffle.file)));
    launch();
    // Acts only while the game is frozen for the lesson and the hand shows a gesture; at any other
    // time it lets one step pass. If a lesson froze without a hand, nothing would be done, and
    // play would return false after its 240 seconds.
    const auto followTheHand = [&] {
        const HintHand* hand = driver.find<HintHand>();
        const HintHand::Gesture shown = hand ? hand->shown() : HintHand::Gesture::None;
        if (!utils().isTutorialFreeze() || shown == HintHand::Gesture::None) return driver.step();
        // A player taps where the finger is, whatever stands there.
        if (shown == HintHand::Gesture::Tap) return driver.tap(hand->toWorld(kDrawnFingertip));
        RunnerPlayer(driver, 1).perform(moveOf(shown));
    };
    // Each lesson is played twice in the same game: by the hand alone, then by the bot, which goes
    // by the obstacles.
    for (const int level : {lesson::kFirst, lesson::kSecond}) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(play(level, followTheHand)) << "the run does not end for one who follows the hand";
        RunnerPlayer player(driver, 1);
        EXPECT_TRUE(play(level, [&] { player.step(); })) << "the run does not end for one who knows the obstacles";
    }
    // Some of these changes may be reported as bad resources. How many is not the question here,
    // so the reports are dropped.
    forgetBadResources();
}

INSTANTIATE_TEST_SUITE_P(Each, MovedLessonData, testing::ValuesIn(kShuffles),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(DamagedDataTest, APatternSavedWithCrLfLineEndsLaysOutAsItsLfTwin) {
    const std::string lf = packaged(kBoxLesson);
    // The text also gets an empty line in front, which must not count as a row: "a b\n" becomes
    // "\r\na b\r\n".
    std::string crLf = "\r\n";
    for (const char byte : lf) crLf += byte == '\n' ? "\r\n" : std::string(1, byte);
    replace(kBoxLesson, crLf);

    const LogCapture log;
    EXPECT_TRUE(playBoxLesson()) << "the run does not end";
    const Data::Pattern* pattern = runnerData().GetPatternByName("patterns/03-lesson-box.txt");
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(*pattern, Data::_readPattern(lf));
    EXPECT_EQ(log.count("03-lesson-box.txt:"), 0);
}

TEST(RunnerTheme, TheGardenAndThenTheMousesHouseJoinTheRound) {
    using enum RunnerTheme;
    // At 21 the round has one theme, and a level below zero gets that one too. From 22 the garden
    // takes turns with it: 22 Garden, 23 ZorvHouse. With MippoHouse at 33 there are three, and 34
    // is ZorvHouse again.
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
            // Subscribes twice to the same event, yet each sending must reach it once.
            subscribeTo({RunnerGameEvent::EventSlowMotion, RunnerGameEvent::EventSlowMotion});
        }
        void OnEventCallback(RunnerGameEvent*) override { act(); }
        std::function<void()> act;
    };
    std::string heard;
    std::unique_ptr<Listener> second;
    // Listeners hear in the order they were made. The first destroys the second in the middle of
    // the sending, so the sending must neither call the one that has gone nor pass over the third:
    // "13".
    const Listener first([&] {
        heard += '1';
        second.reset();
    });
    second = std::make_unique<Listener>([&] { heard += '2'; });
    const Listener third([&] { heard += '3'; });

    RunnerGameEvent::EventSlowMotion.send(nullptr);
    EXPECT_EQ(heard, "13");
    // The first and third are still subscribed at this point, so this is not the list of listeners
    // but something that a sending must leave empty.
    EXPECT_TRUE(RunnerGameEvent::EventSlowMotion.pointers.empty());
}

}  // namespace
}  // namespace mippo
