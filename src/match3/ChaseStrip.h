#pragma once

#include "engine/action/Animation.h"
#include "engine/scene/Clipping.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace mippo {

/// The picture above the match-three board: Zorv after Mippo, through the house. Both run in for two seconds;
/// where Mippo goes from there is up to the scene.
class ChaseStrip : public RectangleClip {
public:
    explicit ChaseStrip(Size size);

    Sprite& hero() const { return *hero_; }
    void showScore(int score) { scoreLabel_->setText(std::to_string(score)); }
    /// Drops a food of that hue on Zorv.
    void throwFood(int hue);
    /// Zorv reels, and then runs on.
    void hitCat();

private:
    /// Gives the scale at which the house is shown, which suits those who run through it.
    float addBackdrop();
    Sprite* addRunner(std::string_view frameName, float scale, float fromShare, float toShare);

    Sprite* cat_ = nullptr;
    Sprite* hero_ = nullptr;
    Label* scoreLabel_ = nullptr;
    Ref<Animation> catRun_;
    Ref<Animation> catHit_;
};

}  // namespace mippo
