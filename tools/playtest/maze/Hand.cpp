#include "playtest/maze/Hand.h"

namespace mippo::playtest {
namespace {

/// 1,400 points a second.
constexpr float kPointsPerFrame = 23;
/// At most five touches a second.
constexpr long kFramesBetweenPresses = 12;
constexpr long kFramesInTheAir = 3;
constexpr float kWindowMargin = 24;
/// A cell's centre is also its very edge, which rounding could miss.
constexpr Vec2 kIntoCell{0.25f, 0.25f};

}  // namespace

void Hand::rest(int frames) {
    for (; frames > 0; --frames) {
        driver_.step();
        if (afterFrame_) afterFrame_();
    }
}

void Hand::press(Vec2 location) {
    while (scene_.gui.pauseMenu->itemAt(location)) location += {1, 1};
    driver_.touchDown(finger_ = location);
    pressedAt_ = driver_.frames();
    rest(1);
}

// The finger reports only where it turns, as on a slow screen.
void Hand::slideTo(Vec2 location) {
    rest(static_cast<int>(finger_.distanceTo(location) / kPointsPerFrame));
    driver_.touchMove(finger_ = location);
    rest(1);
}

void Hand::lift() {
    driver_.touchUp(finger_);
    rest(static_cast<int>(std::max(kFramesInTheAir, pressedAt_ + kFramesBetweenPresses - driver_.frames())));
}

void Hand::tap(Vec2 point) {
    press(inWindow(point));
    lift();
}

void Hand::draw(const std::vector<Vec2>& points, const std::function<bool()>& interrupted) {
    const Vec2 mouse = scene_.gameManager->mouse->getPosition();
    const Rect window({}, windowSize());
    const bool startsOnPath = !points.empty() && mouse.distanceTo(points.front()) < GameManager::kGrabRange - 1 &&
                              window.contains(inWindow(points.front()));
    press(inWindow(startsOnPath ? points.front() + kIntoCell : mouse));
    for (const Vec2 point : std::span(points).subspan(startsOnPath ? 1 : 0)) {
        // The camera may move while the finger does.
        if (!window.contains(inWindow(point)) || (interrupted && interrupted())) break;
        slideTo(inWindow(point + kIntoCell));
    }
    lift();
}

bool Hand::sees(Vec2 point) const {
    const Size window = windowSize();
    return Rect(kWindowMargin, kWindowMargin, window.width - 2 * kWindowMargin, window.height - 2 * kWindowMargin)
        .contains(inWindow(point));
}

float Hand::roomAround(Vec2 location) const {
    const GameManager& level = *scene_.gameManager;
    float room = location.distanceTo(inWindow(level.mouse->getPosition()));
    for (const auto& item : level.items) {
        if (item->objectCode == level.mouse->tubeCode)
            room = std::min(room, location.distanceTo(inWindow(item->position())));
    }
    return room;
}

void Hand::panTowards(Vec2 point) {
    const Vec2 middle = windowSize().centre();
    const Vec2 wanted = middle - inWindow(point);
    const Vec2 drag{std::clamp(wanted.x, -400.0f, 400.0f), std::clamp(wanted.y, -300.0f, 300.0f)};

    // A finger lifted near a tube would bring Mippo out there, and the room may or may not come along.
    std::vector<Vec2> starts;
    for (const float x : {-200.0f, 0.0f, 200.0f}) {
        for (const float y : {-140.0f, 0.0f, 140.0f}) starts.push_back(middle + Vec2{x, y} - drag / 2);
    }
    const auto room = [&](Vec2 start) {
        return std::min({roomAround(start), roomAround(start + drag), roomAround(start + Vec2{drag.x, 0}),
                         roomAround(start + Vec2{0, drag.y})});
    };
    const Vec2 start = std::ranges::max(starts, {}, room);
    press(start);
    slideTo(start + drag);
    lift();
}

}  // namespace mippo::playtest
