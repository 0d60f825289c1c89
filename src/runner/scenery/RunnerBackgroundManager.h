#pragma once

#include "runner/RunnerSingleton.h"
#include "runner/scenery/RunnerBackgroundSets.h"

namespace mippo {

/// The camera's zoom while running, and while sprinting.
inline constexpr float kRunZoom = 1.2f;
inline constexpr float kSprintZoom = 1;

/// Makes the run's scenery, and knows the zoom that the camera is at or on its way to.
class RunnerBackgroundManager final : public RefCounted, public RunnerSingleton<RunnerBackgroundManager> {
public:
    /// Each makes a set the current one and returns it. `index` is the number of a `RunnerTheme`.
    RunnerBackgroundBase* createByIndex(int index);
    /// An unknown tag leaves the current set as it is.
    RunnerBackgroundBase* createByTag(std::string_view tag);
    RunnerBackgroundBase* createRandomBackground();
    RunnerBackgroundBase* getBackground() const { return background_; }

    /// These pass on to the current set, if any.
    void update(float dt);
    void onDestroy();

    /// The size of the node's box under the camera's zoom.
    static Size zoomedSize(const Node& node);

    float boundingScale = kRunZoom;

private:
    Ref<RunnerBackgroundBase> background_;
};

}  // namespace mippo
