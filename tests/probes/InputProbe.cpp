// An application on the real window and frame loop that prints what reaches it.
#include <iostream>
#include <optional>

#include "engine/Engine.h"
#include "engine/platform/Desktop.h"

namespace mippo {
namespace {

void print(const std::string& line) { std::cout << line << std::endl; }

/// To the nearest ten points, as a pixel is not a point.
std::string roughly(Vec2 point) {
    return format("%ld,%ld", std::lround(point.x / 10) * 10, std::lround(point.y / 10) * 10);
}

class InputProbe : public Application {
public:
    ~InputProbe() override { print("exit"); }

    bool didFinishLaunching() override {
        const auto scene = make<Scene>();
        scene->listenToTouches({.ended = [](const Touch& touch) {
            print("touch " + roughly(touch.start) + " to " + roughly(touch.location));
        }});
        scene->listenToBackKey([] { print("back"); });
        scene->runAfter(0.1f, [] { print(format("ready %gx%g", windowSize().width, windowSize().height)); });
        stage().push(scene);
        return true;
    }
    void didEnterBackground() override {
        stage().setAnimating(false);
        print("background");
    }
    void willEnterForeground() override {
        stage().setAnimating(true);
        print("foreground");
    }
};

std::optional<InputProbe> probe;

}  // namespace
}  // namespace mippo

int main() {
    using namespace mippo;
    return runOnDesktop([]() -> Application& { return probe.emplace(); }, [] { probe.reset(); });
}
