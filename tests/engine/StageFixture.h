#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace mippo {

/// An empty scene on a 1000 by 640 stage, stepped by hand, with no window.
class StageFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    StageFixture() {
        stage().setScreenSize({1000, 640});
        scene = make<Scene>();
        stage().push(scene);
        frames(1);
    }
    ~StageFixture() override { stage().reset(); }

    static void frames(int count) {
        while (count-- > 0) stage().step(kFrame);
    }
    static void tap(Vec2 at) {
        stage().touchBegan(0, at);
        stage().touchEnded(0, at);
    }
    /// A callback that writes its name into `heard`.
    auto note(const std::string& name) {
        return [this, name] { heard.push_back(name); };
    }

    Ref<Scene> scene;
    std::vector<std::string> heard;
};

}  // namespace mippo
