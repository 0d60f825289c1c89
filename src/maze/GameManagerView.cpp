/*
 * Turns a touch into either a drawn path for Mippo or a drag of the view, moves the camera, and
 * shades an opening level. The mode is chosen as the touch begins, and the later events go by
 * `panning` and `drawing`. The world layer follows the node `cameraTarget`, which panning and
 * gliding move about. A window that holds the whole picture gets no such node, so `setUpCamera`
 * comes before touches and `fixedCamera` guards each use.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Stage.h"
#include "maze/GameManager.h"
#include "maze/Hints.h"

namespace mippo {
namespace {

constexpr float kGlideSeconds = 0.5f;
/// From the corner of Mippo's picture to its middle.
constexpr Vec2 kHalfBody{35, 35};

}  // namespace

// Touches

bool GameManager::takesTouches() const {
    return !actorsPausedByHud && !openingHold && !mouse->dying && !mouse->outOfPlay;
}

bool GameManager::onTouchBegan(const Touch& touch) {
    if (!takesTouches()) return true;
    touchStartedInTube = mouse->tubeCode != ObjectCode::None;
    // The view must stand still while a path is drawn, so a running follow ends here. The next
    // line also drops a glide and the pending repeat of `followMouse`.
    worldLayer->stopAllActions();
    if (!fixedCamera) cameraTarget->stopAllActions();

    const Vec2 point = worldLayer->toLocal(touch.location);
    panning = touchStartedInTube || getDistance(point, mouse->getPosition()) > kGrabRange;
    if (!panning) {
        closeShading();
        drawing = true;
        mouse->TouchedStart(point, mouse->getPosition());
    } else if (!fixedCamera) {
        lastPanPoint = touch.location;
        followWithCamera(*cameraTarget);
    }
    return true;
}

void GameManager::onTouchMoved(const Touch& touch) {
    if (!takesTouches()) return;
    if (!panning) {
        if (drawing) mouse->TouchedMove(worldLayer->toLocal(touch.location));
    } else if (!fixedCamera) {
        // A finger going from x 200 to 230 gives 30; the target moves 30 left, so the maze goes
        // right with the finger.
        const Vec2 dragged = touch.location - std::exchange(lastPanPoint, touch.location);
        cameraTarget->setPosition(cameraTarget->position() - dragged);
    }
}

void GameManager::onTouchEnded(const Touch& touch) {
    if (!takesTouches()) return;
    const Vec2 point = worldLayer->toLocal(touch.location);
    if (panning && touchStartedInTube) {
        // A tap can be within reach of two tubes, one on each side of a wall.
        Items& tube = **std::ranges::min_element(items, {}, [&](const auto& item) {
            // False sorts before true, so items with Mippo's tube code come first and distance
            // decides among them.
            return std::pair(item->objectCode != mouse->tubeCode, point.distanceTo(item->position()));
        });
        if (tube.onTouchEnd(point, *mouse, *tiledMap)) glideCameraTo(mouse->getPosition());
    } else if (drawing) {
        mouse->TouchedEnd(point);
        followMouse();
    }
    drawing = false;
}

// The camera

void GameManager::setUpCamera() {
    const int half = tiledMap->tileSize / 2;
    cameraMaxX = levelPicture->width() - static_cast<float>(half);
    cameraMaxY = levelPicture->height() - static_cast<float>(half);

    const Size window = windowSize();
    fixedCamera = window.width >= levelPicture->width() && window.height >= levelPicture->height();
    if (fixedCamera) return worldLayer->setPosition(window.centre() - levelPicture->size().centre());

    followWithCamera(*mouse->getMainActor());
    cameraTarget = worldLayer->addChild(make<Node>());
    cameraTarget->setPosition(mouse->getPosition());
}

void GameManager::followWithCamera(Node& node) {
    worldLayer->stopAllActions();
    worldLayer->run(follow(node, {levelPicture->position(), {cameraMaxX, cameraMaxY}}));
}

void GameManager::glideCameraTo(Vec2 position) {
    if (fixedCamera) return;
    followWithCamera(*cameraTarget);
    cameraTarget->stopAllActions();
    cameraTarget->run(moveTo(kGlideSeconds, position));
}

void GameManager::followMouse() {
    if (fixedCamera) return;
    glideCameraTo(mouse->getPosition());
    // Must come after the glide, which stops the target's actions and would cancel this repeat
    // too. The chain runs until a touch or another glide stops it.
    cameraTarget->runAfter(kGlideSeconds, [this] { followMouse(); });
}

// The opening shade

void GameManager::createShadow(Vec2 bodyCorner) {
    shading->removeAllChildren();
    Sprite* hole = shading->addChild(Sprite::fromFile("shadesquareres.png"));
    // The scene is still sliding in, so window points are not yet the shade's own.
    hole->setPosition(shading->toLocal(bodyCorner) + kHalfBody);

    const Rect gap = hole->bounds();
    const auto [width, height] = windowSize();
    // Within the window the strips do not overlap, as two half transparent layers would look
    // darker. With a hole from (300, 200) to (370, 270), the strip below starts at (300, 0) and
    // the left one reaches up to 270.
    for (const Rect& part : {Rect{gap.left(), 0, width - gap.left(), gap.bottom()}, Rect{0, 0, gap.left(), gap.top()},
                             Rect{gap.right(), gap.bottom(), width - gap.left(), gap.size.height},
                             Rect{0, gap.top(), width, height - gap.top()}}) {
        shading->addChild(make<ColourLayer>(hints::kShade, part.size))->setPosition(part.origin);
    }
}

void GameManager::closeShading() {
    // Both a grab and the scene's delayed call can come here; the later one must not lift a pause
    // set since.
    if (!shading->isVisible()) return;
    shading->setVisible(false);
    sceneListener->setPauseGui(false);
    sceneListener->startTimer();
}

}  // namespace mippo
