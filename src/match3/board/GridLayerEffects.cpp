// The pictures of blasts, and the points that rise from exploded tiles.

#include "engine/Engine.h"
#include "match3/board/GridLayer.h"
#include "match3/board/Wave.h"
#include "services/Services.h"

namespace mippo {
namespace {

// Shows blasts as short-lived sprites and scores as rising labels, without changing the table of
// tiles. loadBlastAnimations has to fill the animation table before addAnim takes a picture from
// it. Bombs and bolts play once in place, while rays are handed to launchRay, which moves them to
// the edge. Sprites and labels remove themselves at the end of their sequences, so callers have
// nothing to clean up.
constexpr int kBlastTag = 3;
constexpr float kFrameSeconds = 0.05f;
constexpr int kForEver = -1;

struct PointsPaint {
    Colour letters;
    Colour outline;
};

/// By hue.
constexpr PointsPaint kPointsPaints[kHueCount + 1] = {
    {colour::kWhite, colour::kBlack}, {{255, 68, 86}, {236, 39, 57}},   {{72, 123, 255}, {25, 90, 255}},
    {{67, 255, 78}, {41, 234, 52}},   {{255, 211, 63}, {251, 196, 18}}, {{255, 71, 249}, {237, 42, 229}},
    {{37, 255, 233}, {9, 229, 208}},
};

constexpr std::size_t slotOf(BlastType type) { return static_cast<std::size_t>(type) - 1; }

/// A bolt is drawn from the middle of its frame to one cell above that.
void aimBolt(Sprite& bolt, Cell offset) {
    const Vec2 reach{offset.column, offset.row};
    bolt.setScale(1, reach.length());
    // An offset straight up gives 90 - 90 = 0 degrees, and one to the right gives 180 - 90 = 90.
    bolt.setRotation(toDegrees(std::atan2(reach.y, -reach.x)) - 90);
}

}  // namespace

void GridLayer::loadBlastAnimations() {
    const auto load = [this](BlastType type, const std::string& stem, int frames, int loops) {
        blastAnimations_[slotOf(type)] = Utils::loadAnim(stem + "anim%02d.png", 1, frames, kFrameSeconds, loops);
    };
    load(BlastType::Bomb, "bomb0", 15, 1);
    // Rays loop because their flight time depends on the distance; removal at the end of the
    // flight stops them.
    load(BlastType::RowRay, "hstripe0", 10, kForEver);
    load(BlastType::ColumnRay, "vstripe0", 10, kForEver);
    for (int hue = 1; hue <= kHueCount; ++hue) load(boltOf(hue), format("cbomb%d", hue), 23, 1);
}

void GridLayer::addAnim(BlastType type, Cell from, Cell to, float scale, float wait, int direction) {
    if (type < BlastType::Bomb || type > BlastType::LastBolt) return;
    const Ref<Animation>& animation = blastAnimations_[slotOf(type)];
    // Taking the front frame below needs at least one.
    if (animation->frames.empty()) return;

    Sprite* blast = addChild(make<Sprite>(animation->frames.front()), kBlastZ);
    blast->setTag(kBlastTag);
    blast->setPosition(centreOf(from));
    blast->setScale(scale);
    // Replaces the scale set just above, so `scale` has no effect on a bolt.
    if (type >= BlastType::FirstBolt) aimBolt(*blast, to - from);

    if (type == BlastType::RowRay || type == BlastType::ColumnRay) {
        const Cell forwards = type == BlastType::RowRay ? kAcross : kUp;
        if (direction < 0) blast->setRotation(180);
        blast->run(animate(animation));
        // Stays the last use of the sprite, since launchRay removes a ray that has no room to fly.
        launchRay(*blast, from, direction < 0 ? forwards * -1 : forwards, wait);
    } else {
        blast->run(sequence(delay(wait), animate(animation), removeSelf()));
    }
}

void GridLayer::launchRay(Sprite& ray, Cell from, Cell step, float wait) {
    Cell edge = from;
    while (tiles_.contains(edge + step)) edge = edge + step;
    if (edge == from) return ray.removeFromParent();

    // From column 2 of 8 going right, the edge is column 7 and the flight takes 5 *
    // kRaySecondsPerCell.
    const float flight = static_cast<float>(from.stepsTo(edge)) * kRaySecondsPerCell;
    ray.setOpacity(0);
    ray.run(sequence(delay(wait), fadeIn(0.1f), moveTo(flight, centreOf(edge)), removeSelf()));
}

void GridLayer::addPoints(int points, int hue, Cell cell, float wait) {
    const PointsPaint& paint = kPointsPaints[hue >= 1 && hue <= kHueCount ? hue : kNoHue];
    const auto label = makeLabel(std::to_string(points), {.size = 50,
                                                          .box = {cellSize_, cellSize_},
                                                          .colour = paint.letters,
                                                          .position = centreOf(cell),
                                                          .font = "fonts/LuckiestGuy.ttf"});
    label->setOutline(2, paint.outline);
    // No width but full height, so the label unfolds sideways. Once `wait` is over it lasts 0.2 +
    // 0.5 + 0.1 = 0.8 seconds.
    label->setScale(0, 1);
    label->setOpacity(0);
    addChild(label, kPointsZ);
    label->run(sequence(delay(wait), spawn(fadeIn(0.1f), scaleTo(0.2f, 1)),
                        moveBy(0.5f, {0, 0.1f * static_cast<float>(cellSize_)}), fadeOut(0.1f), removeSelf()));
}

}  // namespace mippo
