/*
 * Shows the world map behind a clip, turns touches into drags, flicks and taps, and passes tapped
 * levels on to be started. The map node's own position is the scroll position: the constructor
 * restores it from the store, touches change it, and choosing a level writes it back. Positions
 * set here pass through one clamp, so the map keeps within its edges. Stars are redrawn on every
 * entry, while the frame update only blinks the last level played.
 */
#include "screens/levels/MapScene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/scene/Clipping.h"
#include "screens/common/ScreenParts.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr float kCameraBeatSeconds = 0.1f;
constexpr double kLongestTap = 0.5;
constexpr float kFarthestTap = 50;
constexpr float kSlowestFlick = 300;

}  // namespace

MapScene::MapScene() {
    addChild(make<ColourLayer>(Colour{31, 70, 145}));
    map_ = addChild(make<RectangleClip>(Rect{{}, size()}))->addChild(make<WorldMap>());
    // Runs for each new map scene, so buildings drawn by lot are drawn again with every one.
    map_->publishBuildings();
    // Needs map_ in place, since the clamp reads its size. A stored position may lie outside the
    // range that the present window allows.
    map_->setPosition(clampScroll({store.get(keys::kLastMapX), store.get(keys::kLastMapY)}));
    addBackButton(*addChild(make<Menu>(), 2), menuPressed);

    listenToBackKey(menuPressed);
    listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                     .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                     .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
    scheduleUpdate();
}

// The map waits under a card shop, and so under every level played from there on; one of them may pop back to it.
void MapScene::onEnter() {
    utils().updateTextures(SheetKind::Menus);
    refreshPage();
}

void MapScene::menuPressed() { closeScreen(); }

void MapScene::refreshPage() {
    for (int node = 1; node <= WorldMap::kLastNode; ++node) {
        for (const LevelMode mode : {LevelMode::Maze, LevelMode::Building}) {
            const LevelId level = Utils::levelAt(node, mode);
            const int stars = Utils::getStarsForLevel(level);
            // Goes through every node and both modes without asking whether a site exists;
            // highlightLevel ignores a level that has none.
            map_->highlightLevel(level, stars, stars > 0);
        }
    }
}

void MapScene::update(float dt) {
    updateBuildings(dt);
    updateCamera(dt);
}

void MapScene::updateCamera(float dt) {
    cameraTimer_ += dt;
    if (cameraTimer_ > kCameraBeatSeconds) cameraTimer_ = 0;
}

void MapScene::updateBuildings(float dt) {
    blinkTimer_ += dt;
    if (blinkTimer_ <= kBlinkSeconds) return;
    blinkTimer_ = 0;
    // The exchange passes on the old value, so the first beat dims the site and the second lights
    // it. Without a star count the stars don't blink along.
    map_->highlightLevel(store.get(keys::kLastLevel), std::nullopt, std::exchange(blinkOn_, !blinkOn_));
}

// Scrolling

Vec2 MapScene::clampScroll(Vec2 position) const {
    // With a window 640 wide and a map 2000 wide, x runs from -1360 to 0. The inner min keeps the
    // lower bound from rising above 0 when the map is smaller than the window, as std::clamp
    // requires ordered bounds.
    return {std::clamp(position.x, std::min(width() - map_->width(), 0.0f), 0.0f),
            std::clamp(position.y, std::min(height() - map_->height(), 0.0f), 0.0f)};
}

bool MapScene::onTouchBegan(const Touch& touch) {
    // Catches a map still gliding from a flick; the action would otherwise go on moving it against
    // the finger.
    map_->stopAllActions();
    drag_.mapStart = map_->position();
    drag_.startTime = device().monotonicSeconds();
    drag_.flick.begin(touch);
    return true;
}

void MapScene::onTouchMoved(const Touch& touch) {
    drag_.flick.move(touch);
    // Measured from the start of the touch, not from the last move, so clamping loses nothing:
    // from -10, a drag of 30 stops at 0, and coming back to 5 gives -5.
    map_->setPosition(clampScroll(drag_.mapStart + (touch.location - touch.start)));
}

void MapScene::onTouchEnded(const Touch& touch) {
    const double now = device().monotonicSeconds();
    if (now - drag_.startTime < kLongestTap && touch.location.distanceTo(touch.start) < kFarthestTap) {
        for (const LevelId level : map_->levelsAt(touch.location - map_->position())) {
            Utils::DebugFile("aaa level %d", level);
            gotoLevel(level);
        }
        return;
    }
    // A finger that came to rest before it lifted leaves the map where it is.
    if (const auto motion = drag_.flick.end(touch)) flick(motion->velocity());
}

void MapScene::flick(Vec2 velocity) {
    // The faster axis alone decides. A velocity of 1000 along x aims 100 further on, and the clamp
    // shortens that near an edge.
    if (std::max(std::abs(velocity.x), std::abs(velocity.y)) <= kSlowestFlick) return;
    map_->run(moveTo(0.3f, clampScroll(map_->position() + velocity * 0.1f)));
}

// Starting a level

std::optional<TextId> MapScene::refusalOf(LevelId level) const {
    const int node = Utils::getLevelIndex(level);
    const LevelMode mode = Utils::getLevelMode(level);
    const bool isBuilding = mode == LevelMode::Building;
    // A maze is open up to the highest level of its mode: with 7 reached, node 7 passes and node 8
    // is refused. Buildings have a test of their own. This comes before the bonus test, so an
    // unreached building gives this answer.
    if (isBuilding ? !utils().playableAltLevel(node) : Utils::getMaxLevel(mode) < node) return kNotReachedYet;
    if (isBuilding && utils().bonusAlreadyCollected(node)) return TextId{"0112", "You already collect this bonus."};
    return std::nullopt;
}

void MapScene::onLevelChosen() {
    // The cast drops the fraction towards zero, so -12.7 is kept as -12.
    store.set(keys::kLastMapX, static_cast<int>(map_->x()));
    store.set(keys::kLastMapY, static_cast<int>(map_->y()));
}

void MapScene::startLevel(LevelId level) {
    LevelChooser::startLevel(level);
    // A chest opens here on the map, and has its stars at once.
    if (Utils::getLevelMode(level) == LevelMode::Building) refreshPage();
}

}  // namespace mippo
