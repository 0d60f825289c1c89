/*
 * Keeps the lists of running tasks and steps them phase by phase. Stopping a task only marks it,
 * and its entry is swept out at the end of a later pass over its phase. Each start gives the task
 * a new number, which tells a live entry from one left by an earlier start.
 */
#include "engine/action/Scheduler.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace mippo {
namespace {

class TimerTask : public Task {
public:
    TimerTask(float interval, bool repeats, std::function<void(float)> callback)
        : interval_(interval), untilDue_(interval), repeats_(repeats), callback_(std::move(callback)) {}

private:
    bool step(float dt) override {
        sinceCall_ += dt;
        untilDue_ -= dt;
        if (untilDue_ > kTimeSlack) return true;

        // Lateness is carried over: with an interval of 0.5 and frames of 0.2, calls come at 0.6
        // and 1.0, and receive 0.6 and 0.4. The floor of 0 stops missed calls from piling up.
        untilDue_ = std::max(untilDue_ + interval_, 0.0f);
        const auto keptAlive = owner() ? owner()->lineage() : std::vector<Ref<Node>>{};
        // Stopped before the callback, so that the callback can start it again. Stopping also
        // clears the owner, so its references are taken first.
        if (!repeats_) stop();
        callback_(std::exchange(sinceCall_, 0.0f));
        return true;
    }

    float interval_;
    float untilDue_;
    float sinceCall_ = 0;
    bool repeats_;
    std::function<void(float)> callback_;
};

}  // namespace

void Task::stop() {
    if (!std::exchange(running_, false)) return;
    // Runs while the owner is still set, because Action::onStopped() needs it.
    onStopped();
    owner_ = nullptr;
}

// An empty result from advance() means unfinished, so it becomes true here. Left-over time is
// dropped at this level.
bool Action::step(float dt) { return !advance(*owner(), dt); }
void Action::onStopped() { abort(*owner()); }

void Scheduler::start(const Ref<Task>& task, Phase phase, Node* owner) {
    task->owner_ = owner;
    task->running_ = true;
    phases_[static_cast<int>(phase)].push_back({task, ++task->starts_});
}

void Scheduler::step(float dt) {
    for (auto& entries : phases_) stepPhase(entries, dt * timeScale_);
}

void Scheduler::stepPhase(std::vector<Entry>& entries, float dt) {
    // Callbacks add entries, so the loop goes by index and works on copies.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = entries[i];
        if (!entry.isCurrent()) continue;
        const Ref<Node> owner = entry.task->owner_;
        // The entry stays in the list, and no time passes for its task.
        if (owner && !owner->isActive()) continue;

        const bool finished = !entry.task->step(dt);
        // If the step stopped and restarted its own task, this entry is out of date, and the new
        // run must not be ended.
        if (finished && entry.isCurrent()) {
            entry.task->running_ = false;
            entry.task->owner_ = nullptr;
        }
    }

    // Releasing a task can run any destructor, so that waits until the list is whole again.
    std::vector<Ref<Task>> ended;
    std::erase_if(entries, [&](const Entry& entry) {
        if (!entry.isCurrent()) ended.push_back(entry.task);
        return !entry.isCurrent();
    });
}

void Scheduler::clear() {
    for (auto& entries : phases_) {
        // The list is taken out first, so whatever stop() sets off cannot change it during the
        // loop.
        for (const Entry& entry : std::exchange(entries, {})) entry.task->stop();
    }
    timeScale_ = 1;
}

Scheduler& scheduler() {
    static Scheduler instance;
    return instance;
}

Ref<Task> makeTimer(float interval, bool repeats, std::function<void(float)> callback) {
    return make<TimerTask>(interval, repeats, std::move(callback));
}

void Timer::every(float interval, std::function<void(float)> callback) {
    start(makeTimer(interval, true, std::move(callback)));
}

void Timer::after(float seconds, std::function<void()> callback) {
    start(makeTimer(seconds, false, [callback = std::move(callback)](float) { callback(); }));
}

void Timer::stop() {
    if (task_) task_->stop();
}

void Timer::start(Ref<Task> task) {
    stop();
    task_ = std::move(task);
    // Without an owner, the pause check in stepPhase() does not apply.
    scheduler().start(task_, Scheduler::Phase::Timers, nullptr);
}

}  // namespace mippo
