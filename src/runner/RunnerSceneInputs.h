#pragma once

#include "engine/scene/Layer.h"
#include "framework/gesture/SimpleGestureRecognizer.h"

namespace mippo {

/// Publishes the runner screen's touches on the framework's touch channels, and then the taps and swipes that they
/// make on its gesture channels.
class RunnerSceneInputs final : public Layer, public frw::TGestureHandler {
public:
    RunnerSceneInputs() { initInputs(); }

    bool onGestureTap(frw::TGestureTap* tap) override;
    bool onGestureLongPress(frw::TGestureLongPress* press) override;
    /// A diagonal swipe is published nowhere.
    bool onGestureSwipe(frw::TGestureSwipe* swipe) override;

private:
    void initInputs();
    void setUpRecognizer();

    const Ref<frw::TSimpleGestureRecognizer> recognizer_ = make<frw::TSimpleGestureRecognizer>();
};

}  // namespace mippo
