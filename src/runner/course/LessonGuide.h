#pragma once

namespace mippo {

class Node;
class RunnerObstacle;
class RunnerVod;
class Sprite;

/// Where an obstacle is drawn, seen from the hero.
enum class Plane { Behind, Front };

/// Explains the obstacles of the lesson levels as they come. On any later level it does nothing.
class LessonGuide {
public:
    explicit LessonGuide(int levelIndex) : level_(levelIndex) {}

    /// For an obstacle in view, with its place in its layer: the first of each pair gets a toast on `host`.
    void introduce(RunnerObstacle& obstacle, int index, Node& host);
    /// Freezes the run when the obstacle is near enough for the move that it teaches: once for each, and not
    /// before the last one in its plane is out of the way. One that no gesture gets past is let by. True if it did.
    bool stopBefore(RunnerObstacle& obstacle, Sprite& body, Plane plane, RunnerVod& hero);
    /// Whether a tap may break an obstacle of the main list now. A freeze for a tap ends with any that it breaks.
    bool acceptsTap();

private:
    float stopLine(const RunnerObstacle& obstacle, Plane plane) const;

    const int level_;
    int lastIntroduced_ = -1;
    int introductions_ = 0;
    /// In each plane, the obstacle that the run last stopped for.
    const RunnerObstacle* stoppedBehind_ = nullptr;
    const RunnerObstacle* stoppedInFront_ = nullptr;
    bool tapLearnt_ = false;
};

}  // namespace mippo
