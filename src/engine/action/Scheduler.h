#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/action/Task.h"

namespace mippo {

/// Steps every task once a frame: all actions, then all updates, then all timers, each in the order they were started.
/// A task started during its own phase waits for the next frame; so does one whose node is off stage or paused.
class Scheduler {
public:
    enum class Phase { Actions, Updates, Timers };

    void start(const Ref<Task>& task, Phase phase, Node* owner);
    void step(float dt);
    /// Stops every task.
    void clear();

    /// Multiplies the time that tasks see.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

private:
    struct Entry {
        Ref<Task> task;
        /// Which of the task's starts this entry stands for; a restarted task leaves its old entry behind.
        unsigned start;

        bool isCurrent() const { return task->running_ && task->starts_ == start; }
    };

    static void stepPhase(std::vector<Entry>& entries, float dt);

    std::array<std::vector<Entry>, 3> phases_;
    float timeScale_ = 1;
};

Scheduler& scheduler();

/// A task that calls back every `interval` seconds (at most once a frame) with the time since it last did.
Ref<Task> makeTimer(float interval, bool repeats, std::function<void(float)> callback);

/// A timer for something that is not a node. It ends with this object, and no scene change affects it.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Each replaces whatever the timer was doing.
    void every(float interval, std::function<void(float dt)> callback);
    void after(float seconds, std::function<void()> callback);
    void stop();
    bool isRunning() const { return task_ && task_->isRunning(); }

private:
    void start(Ref<Task> task);

    Ref<Task> task_;
};

}  // namespace mippo
