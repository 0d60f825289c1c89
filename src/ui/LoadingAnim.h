#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace mippo {

/// The logo that spins in before a level. After 0.9 s it calls `onDone` and removes itself.
class LoadingAnim : public Layer {
public:
    /// The z at which screens add it.
    static constexpr int kZ = 190;

    static Ref<LoadingAnim> createLoadingAnim(std::function<void()> onDone);
    explicit LoadingAnim(std::function<void()> onDone);

    void closeAnim();

    std::function<void()> onDone;
    bool running = true;
};

}  // namespace mippo
