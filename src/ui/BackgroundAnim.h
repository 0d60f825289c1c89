#pragma once

#include "engine/scene/Clipping.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Sprite.h"

namespace mippo {

enum class Backdrop { Cheese = 1, Sky = 2, Chest = 3, Victory = 4, Defeat = 5, Meadow = 6, Winter = 7 };

/// A moving full-screen backdrop, to be added before everything else.
class BackgroundAnim : public Node {
public:
    static Ref<BackgroundAnim> createBackgroundAnim(Backdrop type) { return make<BackgroundAnim>(type); }
    explicit BackgroundAnim(Backdrop type);

    // Each type has only some of these.
    ColourLayer* colorLayer = nullptr;
    Sprite* picture = nullptr;
    Sprite* spiral = nullptr;
    /// Keeps the decorations from straying over the other scene of a move-in.
    RectangleClip* clipNode = nullptr;

private:
    void addSpiral(std::string_view pictureName, std::string_view spiralName);
    void addPlainBase(Colour colour);
    void addGradientBase(std::string_view frameName);
    void addGarden();
    void addCheeseTiles();
    void addClouds(std::string_view firstName, std::string_view secondName);
    void addStars();
};

}  // namespace mippo
