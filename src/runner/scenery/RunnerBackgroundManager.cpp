/*
 * Builds scenery sets from a table and keeps the latest as the current one, which receives the
 * frame updates and the teardown call. A set is picked by index, by tag or at random, and a new
 * one takes the old one's place in background_.
 */
#include "runner/scenery/RunnerBackgroundManager.h"

#include <array>

#include "framework/math/Random.h"
#include "runner/RunnerLevel.h"

namespace mippo {
namespace {

struct BackgroundFactory {
    std::string_view tag;
    Ref<RunnerBackgroundBase> (*create)();
};

// A row's position is the index that createByIndex takes, so the order must match the numbers of
// RunnerTheme.
constexpr std::array<BackgroundFactory, kRunnerThemeCount> _backgroundFactories{{
    {"background03", RunnerBackgroundZorvHouse::_create},
    {"background02", RunnerBackgroundGarden::_create},
    {"background04", RunnerBackgroundMippoHouse::_create},
}};

}  // namespace

RunnerBackgroundBase* RunnerBackgroundManager::createByIndex(int index) {
    // An index outside the table makes at throw std::out_of_range.
    background_ = _backgroundFactories.at(index).create();
    return background_;
}

RunnerBackgroundBase* RunnerBackgroundManager::createByTag(std::string_view tag) {
    for (const BackgroundFactory& factory : _backgroundFactories) {
        if (factory.tag == tag) background_ = factory.create();
    }
    return background_;
}

RunnerBackgroundBase* RunnerBackgroundManager::createRandomBackground() {
    return createByIndex(frw::math::random::Range(0, kRunnerThemeCount - 1));
}

void RunnerBackgroundManager::update(float dt) {
    if (background_) background_->update(dt);
}

void RunnerBackgroundManager::onDestroy() {
    if (background_) background_->onDestroy();
}

Size RunnerBackgroundManager::zoomedSize(const Node& node) {
    return node.bounds().size * (getInstance() ? getInstance()->boundingScale : kRunZoom);
}

}  // namespace mippo
