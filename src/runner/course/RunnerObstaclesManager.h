#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Layer.h"
#include "runner/course/LessonGuide.h"
#include "runner/course/Spacing.h"
#include "runner/data/RunnerGameData.h"
#include "runner/obstacles/RunnerObstacle.h"

namespace mippo {

class RunnerVod;
struct ObstacleFactory;

/// The layer of a run's obstacles and pickups: it lays them all out at once, scrolls them, and finds the ones that
/// the hero touches or the player taps.
class RunnerObstaclesManager final : public Layer, public RunnerGameEventListener {
public:
    using Obstacles = std::vector<RunnerObstacle*>;

    /// That of the run being played; null outside one.
    static inline RunnerObstaclesManager* _instance = nullptr;

    /// Chooses the patterns for the stored current level.
    RunnerObstaclesManager();
    ~RunnerObstaclesManager() override;

    // Laying out (RunnerObstaclesManager.cpp)

    bool isRunPending() const { return runPending_; }
    /// Lays out every chosen pattern, with the first column triple around `x`, and sets the goal.
    void layOutRun(float x);
    /// These lay out the next column triple around `x`.
    bool createObstacleFromBg(float x) { return _createObjectsByPattern(x); }
    bool _createObjectsByPattern(float x);
    /// Makes and adds what a pattern cell stands for; null when its tag has no definition.
    RunnerObstacle* CreateObstacleByName(int lane, std::string_view tag, float x, int column);
    void preparePattern() {}
    /// Puts the goal two triples beyond the last.
    void initiliazeTimer() const;
    /// Moves everything to the left, and destroys what has left the window.
    void scrollBy(float distance, float dt);

    /// These thin a list out at random, down to no traps or to the counted cheese; false when they cannot.
    bool removeTraps();
    bool removeCoins();
    /// The topmost ancestor, or the node itself.
    static Node* getFirstParent(Node* node);

    /// The cheese that the third star needs.
    int coinCount() const { return coinCount_; }

    // Touches and taps (RunnerObstaclesManagerContacts.cpp)

    /// Checks the obstacles in view against the hero, once it is enabled and started. The scene calls it.
    void update(float dt) override;
    void _updateObstacles(float dt);
    /// Breaks what the player has tapped.
    void OnEventCallback(RunnerGameEvent* event) override;
    /// Whether `upper` lies on top of `lower`, rather than beside or under it.
    static bool landedOnTop(const Rect& lower, const Rect& upper);

    /// Holds the front parts; the scene puts it over the hero.
    const Ref<Layer> frontLayer = make<Layer>();
    /// Where the lessons' toasts go.
    Node* scene = nullptr;
    bool enabled = false;
    bool started = false;
    /// Called with every new obstacle and front part.
    std::function<void(RunnerObstacle&)> creationHook;

private:
    using Definition = RunnerGameData::Obstacle;

    void _createPattern();
    void takeNextPattern();
    void layOutColumn(float x, int column);
    RunnerObstacle* createFromDefinition(const Definition& cell, int lane, float x, int column);
    Ref<RunnerObstacle> createCell(std::string_view tag, const ObstacleFactory& factory, std::string entity, int lane);
    Obstacles& listFor(std::string_view tag, const RunnerObstacle& obstacle);
    void place(RunnerObstacle& obstacle, Node& layer, const Definition& definition, float x, int column) const;
    std::array<const Obstacles*, 4> allLists() const { return {&mainList_, &frontList_, &walkableList_, &coinList_}; }

    void checkLayer(const Node& layer, Plane plane, RunnerVod& hero);

    const int level_ = runnerLevelIndex();
    const int theme_ = runnerThemeIndex();
    LessonGuide guide_{level_};

    /// The patterns still to come; null for one whose file is missing.
    std::deque<const RunnerGameData::Pattern*> patterns_;
    /// What is left of the current pattern.
    std::deque<RunnerGameData::PatternNode> columns_;
    int patternIndex_ = 0;
    int letterPatternIndex_ = -1;
    /// By lane, the table piece in the column laid out last.
    std::array<RunnerObstacle*, kLaneCount> lastWalkables_{};
    int tripleCount_ = 0;
    int coinCount_ = 0;
    bool runPending_ = true;
    bool tutorialBoxMade_ = false;

    // Obstacles stay in these lists, and in their layers, when they die.
    Obstacles mainList_;
    Obstacles frontList_;
    Obstacles walkableList_;
    Obstacles coinList_;
};

}  // namespace mippo
