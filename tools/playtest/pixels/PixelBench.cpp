#include "framework/pixel/PixelCollision.h"
#include "playtest/commands/Bench.h"
#include "playtest/pixels/Disc.h"

namespace mippo::playtest {
namespace {

constexpr double kBudgetMilliseconds = 0.4;
constexpr int kRuns = 500;

// A near miss is the dearest answer: all of the overlap is drawn, read and scanned.
void measureNearMiss(const std::string& name, int diameter) {
    const auto first = makeDisc(diameter);
    const auto second = makeDisc(diameter);
    second->setPosition(Vec2{diameter, diameter} * 0.73f);
    const double cost = medianMillisecondsOf(kRuns, [&] {
        if (frw::PixelCollision::getInstance()->collidesWithSprite(first, second)) throw Failure("a near miss touched");
    });
    figure(name, cost, "ms", kBudgetMilliseconds);
}

void measure(Driver&) {
    measureNearMiss("pixel test, maze-sized sprites", 70);
    measureNearMiss("pixel test, runner-sized sprites", 400);
}

const Register kEntries{BenchGroup{"pixels", measure}};

}  // namespace
}  // namespace mippo::playtest
