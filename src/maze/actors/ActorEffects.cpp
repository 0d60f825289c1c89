/*
 * Handles the states that change an actor for a while: immortality, pepper speed, hiding, tubes
 * and sliding on oil. The become methods zero a timer and change the sprite's look, and
 * runEffectTimers later undoes both the state and the look. isInOil looks for a clear direction
 * through slideEnd, starting from a free spot found by searchFreePos if the actor is inside a
 * wall.
 */
#include <algorithm>

#include "maze/actors/Actor.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr float kPepperSeconds = 8;
constexpr float kHideoutRestSeconds = 1.5f;
/// From here on a hat blinks, as a warning.
constexpr float kHatBlinkSeconds = 10;
constexpr int kImmortalOpacity = 100;
constexpr int kBlinkStep = 30;

constexpr int kFullTurn = 360;
constexpr float kSlideStartSpeed = 250;
constexpr int kSlideCells = 3;

constexpr GridCell kRingDirections[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

}  // namespace

// The timers run on even when no effect is active, so whatever starts an effect must zero its
// timer. They are compared before dt is added, so an effect ends on the frame after its time is
// exceeded.
void Actor::runEffectTimers(float dt) {
    if (immortalMode != Immortality::None) {
        const float lasts = immortalMode == Immortality::Hat ? kHatSeconds + static_cast<float>(listener->getHatBonus())
                                                             : listener->getVaseImmortalTime();
        if (immortalTimer > lasts) {
            immortalMode = Immortality::None;
            bodySprite->setOpacity(255);
        }
    }
    if (faster && pepperTimer > kPepperSeconds + static_cast<float>(listener->getChiliBonus())) {
        faster = false;
        bodySprite->setColour(colour::kWhite);
    }
    // This must follow the expiry check, or a hat that has just run out would blink again and lose
    // its full opacity.
    if (immortalMode == Immortality::Hat && immortalTimer > kHatBlinkSeconds) blinkImmortal();
    // leftHideout outlasts the hiding by 1.5 seconds, counted from the moment onEndTouch brings
    // him out.
    if (!hidden && hideTimer > kHideoutRestSeconds) leftHideout = false;

    pepperTimer += dt;
    immortalTimer += dt;
    hideTimer += dt;
}

void Actor::blinkImmortal() {
    // From 100 it goes 70, 40, 10, 0, then 30, 60, 90, 100. The clamp makes it hit both ends
    // exactly, which the test for turning round relies on.
    opacity = std::clamp(opacity + (blinkDown ? -kBlinkStep : kBlinkStep), 0, kImmortalOpacity);
    if (opacity == 0 || opacity == kImmortalOpacity) blinkDown = opacity != 0;
    bodySprite->setOpacity(opacity);
}

void Actor::becomeImmortal(bool afterHiding) {
    immortalMode = afterHiding ? Immortality::AfterHiding : Immortality::Hat;
    immortalTimer = 0;
    opacity = kImmortalOpacity;
    bodySprite->setOpacity(opacity);
}

void Actor::becomeFaster() {
    faster = true;
    // Another pepper restarts the time instead of adding to it.
    pepperTimer = 0;
    bodySprite->setColour(colour::kRed);
}

void Actor::TubeHim() {
    StopRoute();
    mainNode->setVisible(false);
}

void Actor::exitTube(int column, int row) {
    inOil = false;
    tubeCode = ObjectCode::None;
    mainNode->setPosition(map->clampToGrid(map->centreOf({column, row})));
    mainNode->setVisible(true);
}

void Actor::HideHim() {
    hidden = true;
    StopRoute();
    bodySprite->setColour(colour::kWhite);
    animationId = anim::kEyes;
    loopAnimation(animationId);
}

void Actor::isInOil(int angle) {
    const Vec2 start = map->isWallAt(getPosition()) ? searchFreePos(getPosition(), 0) : getPosition();
    // A given angle is tried first, then each larger one up to 360, until one has a clear way. If
    // none has, the actor's state stays unchanged.
    for (; angle <= kFullTurn; ++angle) {
        const int direction = angle == kAnyAngle ? Utils::randVal(0, kFullTurn) : angle;
        const std::optional<Vec2> end = slideEnd(start, static_cast<float>(direction));
        if (!end) continue;

        stopActions();
        clearPath();
        targetPoint = end;
        oilTimer = 0;
        oilSpeed = kSlideStartSpeed;
        inOil = true;
        return;
    }
}

// The way must be clear for a cell more than he slides.
std::optional<Vec2> Actor::slideEnd(Vec2 start, float angle) const {
    const Vec2 oneCell = heading(angle) * static_cast<float>(map->tileSize);
    const Vec2 end = start + oneCell * kSlideCells;
    if (raytrace(map->cellAt(start), map->cellAt(end + oneCell)) || map->isWallAt(end)) return std::nullopt;
    return end;
}

Vec2 Actor::searchFreePos(Vec2 point, int attempt) const {
    // The first ring has eight directions; the later ones leave out the first of them.
    constexpr int kFirstRing = std::size(kRingDirections);
    constexpr int kLaterRing = kFirstRing - 1;
    for (;; ++attempt) {
        // Attempts 0 to 7 cover ring 1. Attempt 15 gives later = 7, hence ring 7 / 7 + 2 = 3 and
        // direction index 7 % 7 + 1 = 1.
        const int later = attempt - kFirstRing;
        const int ring = later < 0 ? 1 : later / kLaterRing + 2;
        // Ends the search once the ring is larger than the map; the caller then gets its own point
        // back, which may still be in a wall.
        if (ring > std::max(map->columns, map->rows)) return point;
        const Vec2 candidate =
            point + map->centreOf(kRingDirections[later < 0 ? attempt : later % kLaterRing + 1] * ring);
        if (!map->isWallAt(candidate)) return candidate;
    }
}

}  // namespace mippo
