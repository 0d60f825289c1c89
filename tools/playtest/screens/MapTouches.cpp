/*
 * Finds a level on the scrolling world map and brings it within reach as a finger would: it drags,
 * looks again where the site has gone, and repeats until the site is near the middle or the map
 * moves no further.
 */
#include "playtest/screens/MapTouches.h"

#include "engine/core/Format.h"
#include "screens/levels/WorldMap.h"

namespace mippo::playtest {

Vec2 placeOnMap(const Driver& driver, LevelId level) {
    const WorldMap* map = driver.find<WorldMap>();
    const auto site = map ? map->siteOf(level) : std::nullopt;
    if (!site) throw Failure(format("level %d is on no map that shows", level));
    return map->toWorld(site->centre());
}

void tapOnMap(Driver& driver, LevelId level) {
    // Long enough to be no tap, and slow enough to be no flick.
    constexpr float kDragLength = 200;
    constexpr float kDragSeconds = 1;
    constexpr int kMostDrags = 40;

    const Vec2 middle = windowSize().centre();
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const Vec2 place = placeOnMap(driver, level);
        if (place.distanceTo(middle) <= kDragLength) break;
        // Drags away from the site's side: if the map follows the finger, a site 500 to the right
        // comes to 300, then to 100, which is near enough.
        driver.drag(kDragSeconds, {middle, middle + (middle - place).normalized() * kDragLength});
        // A site that has hardly moved means that the map has reached its end, so it is tapped
        // where it stands.
        const bool atTheEdge = placeOnMap(driver, level).distanceTo(place) < 1;
        if (atTheEdge) break;
    }
    driver.tap(placeOnMap(driver, level));
}

}  // namespace mippo::playtest
