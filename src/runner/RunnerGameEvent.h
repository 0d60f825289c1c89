#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <vector>

namespace mippo {

class RunnerGameEvent;
class RunnerObstacle;

/// Hears the events it has subscribed to, and leaves them all when it is destroyed.
class RunnerGameEventListener {
public:
    RunnerGameEventListener() = default;
    RunnerGameEventListener(const RunnerGameEventListener&) = delete;
    RunnerGameEventListener& operator=(const RunnerGameEventListener&) = delete;
    virtual ~RunnerGameEventListener();

    /// Compare `event` with the static events to tell which it is.
    virtual void OnEventCallback(RunnerGameEvent* event) = 0;

protected:
    /// Subscribing twice is the same as subscribing once.
    void subscribeTo(std::initializer_list<std::reference_wrapper<RunnerGameEvent>> events);

private:
    friend class RunnerGameEvent;
    std::vector<RunnerGameEvent*> subscriptions_;
};

/// One of the things that the runner's parts tell each other.
class RunnerGameEvent {
public:
    /// The hero touches the obstacle or pickup that it carries; null stands for the missile.
    static RunnerGameEvent EventVodCollidedWithObject;
    /// The hero has lost a life and runs on.
    static RunnerGameEvent EventVodHitted;
    /// Carries the pickup.
    static RunnerGameEvent EventTookBonus;
    /// The hero is to run in.
    static RunnerGameEvent EventStartGame;
    static RunnerGameEvent EventLaunchMissile;
    /// The hero has run in, and obstacles count from now on.
    static RunnerGameEvent EventStartObstacles;
    static RunnerGameEvent EventIncrementGameSpeed;
    /// A sprint ends.
    static RunnerGameEvent EventZoomIn;
    /// A sprint begins.
    static RunnerGameEvent EventZoomOut;
    /// The player has tapped at the hero's `tapPosition`.
    static RunnerGameEvent EventClicked;
    static RunnerGameEvent EventSlowMotion;
    /// Shows the next hint of a lesson.
    static RunnerGameEvent EventShowTut;
    /// Shows the next hint and freezes the run until `EventResumeMotion`.
    static RunnerGameEvent EventStopMotion;
    /// Pauses the run, or resumes it when it is paused.
    static RunnerGameEvent EventPauseGame;
    /// The goal has been reached.
    static RunnerGameEvent EventRunnerEnded;
    /// Leaves the run for the main menu.
    static RunnerGameEvent EventEndGame;
    static RunnerGameEvent EventResumeMotion;

    /// Ends every subscription of the listener.
    static void RemoveListeners(RunnerGameEventListener* listener);

    /// Calls the subscribers in the order they joined, then empties the parameter lists.
    /// One that joins meanwhile hears the next sending; one that leaves meanwhile is not called.
    void send();
    /// Sends with the obstacle as first pointer.
    void send(RunnerObstacle* obstacle);
    /// The first pointer as an obstacle; null when there is none.
    RunnerObstacle* obstacle() const;

    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> texts;
    std::vector<std::function<void()>> callables;
    std::vector<void*> pointers;

private:
    friend class RunnerGameEventListener;
    bool isSubscribed(const RunnerGameEventListener* listener) const;

    std::list<RunnerGameEventListener*> subscribers_;
};

}  // namespace mippo
