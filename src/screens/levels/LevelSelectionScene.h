#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "screens/common/Flick.h"
#include "screens/levels/LevelChooser.h"
#include "services/java/WrapperX.h"

namespace mippo {

/// The levels as boxes on eighteen pages, turned by arrows or a swipe. It closes by popping itself.
class LevelSelectionScene : public LevelChooser, public WrapperXDelegate {
public:
    enum class Button { Back = -99, Right = -98, Left = -97 };

    static Ref<Scene> createScene() { return make<Scene>(make<LevelSelectionScene>()); }
    LevelSelectionScene();

    void menuPressed(Button button);
    /// Slides to the current page and puts up its boxes.
    void refreshScene();
    /// Sets that level's box bouncing.
    void bumping(LevelId level) const;

    Layer* pageStrip = nullptr;
    Label* pageLabel = nullptr;
    MenuItem* leftButton = nullptr;
    MenuItem* rightButton = nullptr;
    MenuItem* backButton = nullptr;
    /// Holds the buttons, and the boxes with their level ids as tags.
    Menu* menu = nullptr;
    /// From 0.
    int page = 0;

private:
    std::optional<TextId> refusalOf(LevelId level) const override;
    void addPageStrip();
    void addButtons();
    /// `order` is the level's place on the page. A shared box stands for both modes.
    void addBox(LevelId level, int slot, int order, bool shared);
    void onSwipeEnded(const Touch& touch);

    /// The pages turn only across.
    Flick flick_{{1, 0}};
};

}  // namespace mippo
