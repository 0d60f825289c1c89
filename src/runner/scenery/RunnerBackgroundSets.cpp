/*
 * Composes the sceneries from strips and drives them as one. A constructor adds its strips from
 * back to front; far strips and the floor become children of the set, while the foreground goes
 * into a layer of its own. In a frame the strips move first, the obstacles then follow the floor's
 * step, and the scenery objects come last.
 */
#include "runner/scenery/RunnerBackgroundSets.h"

#include <algorithm>

#include "runner/course/RunnerObstaclesManager.h"

namespace mippo {
namespace {

constexpr int kFloorZ = 300;
constexpr int kForegroundZ = 999;
constexpr float kForegroundSpeed = 1.8f;
constexpr Vec2 kFloorAnchor{0.5f, 0.27f};
constexpr float kFloorY = -9;

Ref<RunnerBackground> stripWithGap(float gap) {
    auto strip = RunnerBackgroundGenericItem::create();
    // Set before addStrip runs init, which lays the first pieces with this gap.
    strip->gap = gap;
    return strip;
}

}  // namespace

RunnerBackgroundZorvHouse::RunnerBackgroundZorvHouse() {
    addFloor({"env_zorv_01a.png", "env_zorv_01b.png", "env_zorv_01c.png"}, FloorOrder::Sequential);
    addForeground({"env_zorv_02b.png", "env_zorv_02c.png"}, 350);
}

RunnerBackgroundGarden::RunnerBackgroundGarden() {
    addFarStrip({"env_garden_01.png"}, 0, 0.1f);
    addFarStrip({"env_garden_02b.png", "env_garden_02a.png"}, 350, 0.2f);
    addFarStrip({"env_garden_03a.png", "env_garden_03b.png"}, 250, 0.25f);
    addFloor({"env_garden_04.png"}, FloorOrder::Random);
    addForeground({"env_garden_05.png"}, 0);
}

RunnerBackgroundMippoHouse::RunnerBackgroundMippoHouse() {
    addFloor({"env_mippo_01.png"}, FloorOrder::Random);
    addForeground({"env_mippo_02a.png", "env_mippo_02b.png"}, 350);
}

void RunnerBackgroundBase::addFarStrip(const ImageNames& images, float gap, float speedFactor) {
    // The z order is the number of strips so far plus one, so the garden's far strips get 1, 2 and
    // 3, behind the floor at kFloorZ.
    addStrip(*this, static_cast<int>(strips_.size()) + 1, stripWithGap(gap), images, speedFactor);
}

void RunnerBackgroundBase::addFloor(const ImageNames& images, FloorOrder order) {
    const auto floor = make<RunnerBackgroundQelFloor>();
    // Ahead of addStrip, since init already chooses the pools of the first pieces.
    floor->sequential = order == FloorOrder::Sequential;
    addStrip(*this, kFloorZ, floor, images, 1);
    // Only now, or the first pieces would have the run laid out before the scene is whole.
    floor->createsObstacles = true;
    floor->subScribeEvent();
    // Has to follow init, which tags the strip kStrip and would overwrite this.
    floor->setTag(runner_tag::kFloor);
    floor->setAnchorPoint(kFloorAnchor);
    // Replaces the height that makePools worked out from the image, for the pieces already laid as
    // well.
    floor->setHeight(kFloorY);
}

void RunnerBackgroundBase::addForeground(const ImageNames& images, float gap) {
    addStrip(*foreground, kForegroundZ, stripWithGap(gap), images, kForegroundSpeed);
}

void RunnerBackgroundBase::addStrip(Node& parent, int z, const Ref<RunnerBackground>& strip, const ImageNames& images,
                                    float speedFactor) {
    strip->init(images, 1);
    strip->baseSpeed = runnerData().GetCurrentSpeed();
    strip->speedFactor = speedFactor;
    // strips_ holds plain pointers, so a strip must stay alive in its parent for as long as the
    // set uses it.
    strips_.push_back(parent.addChild(strip, z));
}

void RunnerBackgroundBase::enable() {
    for (RunnerBackground* strip : strips_) strip->enable();
}

void RunnerBackgroundBase::onDestroy() {
    for (RunnerBackground* strip : strips_) strip->onDestroy();
}

RunnerBackground* RunnerBackgroundBase::getNodeByTag(int tag) const {
    const auto found = std::ranges::find(strips_, tag, &Node::tag);
    return found == strips_.end() ? nullptr : *found;
}

void RunnerBackgroundBase::update(float dt) {
    // Must run before scrollBy: the floor writes floorStep while it moves, and the obstacles would
    // otherwise lag a frame behind it.
    for (RunnerBackground* strip : strips_) strip->update(dt);
    RunnerObstaclesManager* manager = RunnerObstaclesManager::_instance;
    if (manager && runnerData().floorMoved) manager->scrollBy(runnerData().floorStep, dt);
    OnUpdate(dt);
}

void RunnerBackgroundBase::OnUpdate(float dt) {
    for (const auto& objects : sceneryObjects) objects->update(dt);
}

}  // namespace mippo
