/*
 * Delivers the runner's events. An event is a static object that holds its subscribers and the
 * parameter lists a sender fills just before `send`. Listener and event keep plain pointers to
 * each other, written together in `subscribeTo` and removed together in `RemoveListeners`, which
 * the listener's destructor also calls.
 */
#include "runner/RunnerGameEvent.h"

#include <algorithm>
#include <utility>

namespace mippo {

RunnerGameEvent RunnerGameEvent::EventVodCollidedWithObject;
RunnerGameEvent RunnerGameEvent::EventVodHitted;
RunnerGameEvent RunnerGameEvent::EventTookBonus;
RunnerGameEvent RunnerGameEvent::EventStartGame;
RunnerGameEvent RunnerGameEvent::EventLaunchMissile;
RunnerGameEvent RunnerGameEvent::EventStartObstacles;
RunnerGameEvent RunnerGameEvent::EventIncrementGameSpeed;
RunnerGameEvent RunnerGameEvent::EventZoomIn;
RunnerGameEvent RunnerGameEvent::EventZoomOut;
RunnerGameEvent RunnerGameEvent::EventClicked;
RunnerGameEvent RunnerGameEvent::EventSlowMotion;
RunnerGameEvent RunnerGameEvent::EventShowTut;
RunnerGameEvent RunnerGameEvent::EventStopMotion;
RunnerGameEvent RunnerGameEvent::EventPauseGame;
RunnerGameEvent RunnerGameEvent::EventRunnerEnded;
RunnerGameEvent RunnerGameEvent::EventEndGame;
RunnerGameEvent RunnerGameEvent::EventResumeMotion;

RunnerGameEventListener::~RunnerGameEventListener() { RunnerGameEvent::RemoveListeners(this); }

void RunnerGameEventListener::subscribeTo(std::initializer_list<std::reference_wrapper<RunnerGameEvent>> events) {
    for (RunnerGameEvent& event : events) {
        // The link is kept on both sides, so this check also keeps a listener from being called
        // twice in one sending.
        if (std::ranges::count(subscriptions_, &event) > 0) continue;
        subscriptions_.push_back(&event);
        event.subscribers_.push_back(this);
    }
}

void RunnerGameEvent::RemoveListeners(RunnerGameEventListener* listener) {
    if (!listener) return;
    // The list is emptied before the loop, so a second call for the same listener finds nothing to
    // do.
    for (RunnerGameEvent* event : std::exchange(listener->subscriptions_, {})) event->subscribers_.remove(listener);
}

bool RunnerGameEvent::isSubscribed(const RunnerGameEventListener* listener) const {
    return std::ranges::find(subscribers_, listener) != subscribers_.end();
}

void RunnerGameEvent::send() {
    // The loop runs over a copy, so a callback may subscribe, unsubscribe or destroy listeners.
    // `isSubscribed` compares pointers without following them, so one destroyed meanwhile is
    // skipped.
    for (RunnerGameEventListener* listener : std::vector(subscribers_.begin(), subscribers_.end())) {
        if (isSubscribed(listener)) listener->OnEventCallback(this);
    }
    ints.clear();
    floats.clear();
    texts.clear();
    callables.clear();
    pointers.clear();
}

void RunnerGameEvent::send(RunnerObstacle* obstacle) {
    // The obstacle is appended, and `obstacle` reads the front, so the list must be empty
    // beforehand.
    pointers.push_back(obstacle);
    send();
}

RunnerObstacle* RunnerGameEvent::obstacle() const {
    return pointers.empty() ? nullptr : static_cast<RunnerObstacle*>(pointers.front());
}

}  // namespace mippo
