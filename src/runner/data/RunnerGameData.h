#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Scheduler.h"
#include "framework/callback/Callback.h"
#include "framework/math/Path.h"
#include "framework/message/MessageBus.h"
#include "runner/RunnerGameEvent.h"
#include "runner/RunnerLevel.h"
#include "runner/RunnerSingleton.h"

class TiXmlElement;

namespace mippo {

/// What a pickup grants.
enum class BonusType { None = -1, Letter = 0, Cheese = 1, Immortality = 2, Boost = 3 };

/// What one cheese adds to the score.
inline constexpr int kCoinsPerCheese = 5;
/// The rows of one theme in a pattern; lane 1 is the highest.
inline constexpr int kLaneCount = 7;
/// A pattern cell that stands for nothing, and costs nothing, unlike the empty obstacle ".".
inline constexpr std::string_view kEmptyCell = "-";

/// The runner's data files, and the speed of the run. It lives from launch to exit; reach it through `runnerData()`.
class RunnerGameData final : public RefCounted,
                             public RunnerSingleton<RunnerGameData>,
                             public frw::message::listener,
                             public frw::callback::listener,
                             public RunnerGameEventListener {
public:
    /// What a pattern cell with this tag stands for.
    struct Obstacle {
        /// One of `entities`, at random.
        const std::string& GetEntity() const;

        std::string tag;
        /// One type name of the factory, or several names of other definitions.
        std::vector<std::string> entities;
        float speed = 0;
        float malusTime = 5;
        bool destructible = true;
    };
    struct PatternFile {
        std::string file;
        int difficulty = 0;
    };
    using Stage = std::vector<PatternFile>;
    /// One column: the lanes of each theme in turn.
    using PatternNode = std::array<std::string, kRunnerThemeCount * kLaneCount>;
    using Pattern = std::vector<PatternNode>;

    RunnerGameData();
    ~RunnerGameData() override;

    // The data files (RunnerGameDataFiles.cpp). Malformed elements are skipped, values that play cannot work with
    // are replaced, and tags and entities that make nothing are left so; each is reported as damage to a line of the
    // named file, or only logged when the text comes from no file.

    /// These read a file of "common/"; a missing one changes nothing.
    void load(const std::string& fileName);
    void loadParameters(const std::string& fileName);
    /// These add to the tables; false, with nothing changed, when the text is no XML document.
    bool _load(std::string_view xml, std::string_view source = {});
    bool _loadParameters(std::string_view xml, std::string_view source = {});
    /// These take the path as it stands; false when the file does not open. One that is no XML is reported.
    bool _loadFromDisk(const std::string& path);
    bool _loadParametersFromDisk(const std::string& path);
    /// A row that is missing or shorter than the first is left empty. Columns beyond what a run could ever lay out
    /// are dropped.
    static Pattern _readPattern(std::string_view text, std::string_view fileName = {});

    /// Each gives null when there is none.
    const Obstacle* GetObstacleByTag(std::string_view tag) const;
    /// The first definition, in tag order, whose only entity this is.
    const Obstacle* GetObstacleByName(std::string_view entity) const;
    const Pattern* GetPatternByName(std::string_view fileName) const;
    /// Empty outside a run.
    const Stage& GetCurrentStage() const;

    /// An unknown name reads as 0 or "". A value does not know its kind: each reads the same bytes.
    float GetParameterFloat(std::string_view name) const;
    int GetParameterInt(std::string_view name) const;
    std::string GetParameterString(std::string_view name) const;

    // The run

    /// Back to the file's tuning.
    void ResetGame();
    /// Doubles the file's speed, less what the chosen cards take off.
    void StartGame();
    /// In points a second, with the sprint's increment.
    float GetCurrentSpeed() const { return tuning_.speed + speedIncrement_; }
    float GetIncrementSpeed() const { return speedIncrement_; }
    void setIncrementSpeed(float increment) { speedIncrement_ = increment; }
    float GetLevelForCreateNewObstacle() const;

    /// The factor of all scrolling: 1 running, 0 stopped.
    float GetSlowMotionValue() const { return slowMotion_; }
    /// These three hold their value: they end a ramp.
    void Reset() { holdSlowMotion(1); }
    void Stop() { holdSlowMotion(0); }
    void MoveSlow() { holdSlowMotion(0.1f); }
    /// Stops the world, and ramps it back to full speed in half of `seconds`.
    void SetSlowMotion(float seconds);

    /// Advances the ramp, and reads the pattern files that are waiting.
    void Update(float dt);
    void _earnedBonus(BonusType type, Vec2 position);

    void OnEventCallback(RunnerGameEvent* event) override;
    void onMessage(unsigned /*id*/, frw::message::parameters* /*params*/) override {}
    /// Takes data files from an HTTP channel, falling back on the packaged ones.
    void onCallback(frw::callback::manager* channel) override;

    /// How far the floor scrolled in this frame; the obstacles follow it.
    float floorStep = 0;
    bool floorMoved = false;

private:
    struct Tuning {
        float speed = 600;
        float increasePerLevel = 0.1f;
        float heightForNewObstacle = 1;
        int stageIndex = -1;
    };
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    /// A line of a pattern file, split into cells.
    struct PatternRow {
        int line = 0;
        std::vector<std::string> cells;
    };

    void loadPackagedFiles();
    void readGame(const TiXmlElement& element, std::string_view source);
    void readDefinition(const TiXmlElement& element, std::string_view source);
    /// Whether laying out the entity of a definition that has that many makes anything.
    bool makesObstacle(std::string_view entity, std::size_t entityCount) const;
    void readStage(const TiXmlElement& element, std::string_view source);
    void loadPatterns();
    /// The rows of a pattern; missing ones are empty.
    static std::vector<PatternRow> patternRows(std::string_view text);
    static Pattern patternOf(const std::vector<PatternRow>& rows, std::string_view source);
    void reportUnknownTags(const Pattern& pattern, const std::vector<PatternRow>& rows, std::string_view source) const;
    template <class Number>
    Number parameterAs(std::string_view name) const;
    void holdSlowMotion(float value);
    void finishRun();

    ByName<Obstacle> definitions_;
    std::vector<Stage> stages_;
    ByName<std::optional<Pattern>> patterns_;
    /// The raw bytes of each value.
    ByName<std::string> parameters_;
    bool patternLoadPending_ = false;
    std::string downloadedPatternName_;

    Tuning baseTuning_;
    Tuning tuning_;
    float speedIncrement_ = 0;
    float slowMotion_ = 1;
    frw::math::path<float> slowMotionTrack_;
    Timer stepTimer_;
};

inline RunnerGameData& runnerData() { return *RunnerGameData::getInstance(); }

}  // namespace mippo
