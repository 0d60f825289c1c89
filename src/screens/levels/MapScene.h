#pragma once

#include "screens/common/Flick.h"
#include "screens/levels/LevelChooser.h"
#include "screens/levels/WorldMap.h"

namespace mippo {

/// The scrolling world map, from which every level starts.
class MapScene : public LevelChooser {
public:
    static Ref<Scene> createScene() { return make<Scene>(make<MapScene>()); }
    MapScene();

    /// Shows every level's stored stars.
    void refreshPage();
    void startLevel(LevelId level) override;

    /// Leaves for the menu.
    static void menuPressed();

    void update(float dt) override;
    /// Blinks the level played last.
    void updateBuildings(float dt);
    /// Keeps a beat of a tenth of a second. The map moves only by touch, so nothing follows it.
    void updateCamera(float dt);

    /// Its position is the scroll position.
    const WorldMap& map() const { return *map_; }

protected:
    void onEnter() override;

private:
    struct Drag {
        Vec2 mapStart;
        /// A tap is timed from the touch's start.
        double startTime = 0;
        Flick flick;
    };

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void flick(Vec2 velocity);
    Vec2 clampScroll(Vec2 position) const;
    std::optional<TextId> refusalOf(LevelId level) const override;
    void onLevelChosen() override;

    WorldMap* map_ = nullptr;
    Drag drag_;
    float blinkTimer_ = 0;
    float cameraTimer_ = 0;
    bool blinkOn_ = false;
};

}  // namespace mippo
