/*
 * Checks pixel-exact touching between two sprites, and between a sprite and a point, using discs
 * whose boxes overlap where their opaque parts do not. Each test hangs discs under a shared world
 * node, moves, scales or hides them, and asks the collision code for a verdict. The world starts
 * outside the scene; one test adds it to compare screenshots.
 */
#include "framework/pixel/HitDetectHelper.h"
#include "framework/pixel/PixelCollision.h"
#include "playtest/pixels/Disc.h"
#include "support/Fixtures.h"

namespace frw {
namespace {

using namespace mippo;

class Pixels : public EngineTest {
protected:
    Sprite* addDisc(Vec2 centre, int diameter = 60, std::uint8_t alpha = 255) {
        Sprite* disc = world->addChild(playtest::makeDisc(diameter, alpha));
        disc->setPosition(centre);
        return disc;
    }
    static bool touch(Sprite* a, Sprite* b, float heightA = PixelCollision::kWholeHeight) {
        return PixelCollision::getInstance()->collidesWithSprite(a, b, true, heightA);
    }

    Ref<Node> world = make<Node>();
};

// Discs of 60 touch when their centres are less than 60 apart. At {46, 46} the boxes share 14 by
// 14 points but the centres are about 65 apart; at {-40, 40} they are about 57 apart.
TEST_F(Pixels, OnlyTheOverlapDecidesWhereverTheCameraIs) {
    const struct {
        const char* what;
        Vec2 offset;
        bool touches;
    } placings[] = {{"apart", {200, 0}, false},
                    {"boxes edge to edge", {60, 0}, false},
                    {"a few pixels deep", {56, 0}, true},
                    {"transparent corners", {46, 46}, false},
                    {"solid corners", {-40, 40}, true}};
    const struct {
        Vec2 pan;
        float zoom;
    } cameras[] = {{{0, 0}, 1}, {{-5000.5f, 3000.25f}, 1}, {{-90, -40}, 1.2f}, {{4000, -900}, 0.7f}};

    Sprite* mouse = addDisc({300, 300});
    Sprite* cheese = addDisc({});
    for (const auto& [pan, zoom] : cameras) {
        world->setPosition(pan);
        world->setScale(zoom);
        for (const auto& [what, offset, touches] : placings) {
            cheese->setPosition(mouse->position() + offset);
            EXPECT_EQ(touch(mouse, cheese), touches) << what << ", panned " << pan.x << ", zoomed " << zoom;
        }
    }
    // Testing for a touch must not leave changes on the sprites themselves.
    EXPECT_EQ(mouse->position(), Vec2(300, 300));
    EXPECT_FALSE(mouse->shader());
    EXPECT_EQ(cheese->blend(), Blend::Premultiplied);
}

// The mouse reaches from -30 to 30, so its lowest 20 points end at -10. The cheese at 2 starts at
// -8 and misses that strip; at -3 it starts at -13 and enters it.
TEST_F(Pixels, AStripAlongTheFeetIgnoresWhatTouchesHigherUp) {
    Sprite* mouse = addDisc({0, 0});
    Sprite* cheese = addDisc({0, 2}, 20);
    EXPECT_TRUE(touch(mouse, cheese));
    EXPECT_FALSE(touch(mouse, cheese, 20));
    cheese->setY(-3);
    EXPECT_TRUE(touch(mouse, cheese, 20));
}

TEST_F(Pixels, HiddenSpritesAndFaintOnesDoNotTouch) {
    Sprite* mouse = addDisc({0, 0});
    Sprite* cheese = addDisc({0, 0});
    cheese->setVisible(false);
    EXPECT_FALSE(touch(mouse, cheese));
    EXPECT_FALSE(touch(cheese, mouse));
    EXPECT_FALSE(touch(addDisc({0, 0}, 60, 100), addDisc({0, 0}, 60, 100)));
    EXPECT_TRUE(touch(addDisc({0, 0}, 60, 130), addDisc({0, 0}, 60, 130)));

    cheese->setVisible(true);
    // The cheese is visible again, but a hidden parent counts as well.
    world->setVisible(false);
    EXPECT_FALSE(touch(mouse, cheese));
}

TEST_F(Pixels, BoxesAloneDecideWhenAsked) {
    EXPECT_TRUE(PixelCollision::getInstance()->collidesWithSprite(addDisc({0, 0}), addDisc({46, 46}), false));
}

// Scaled by 10, the radii are 1500 each. At 2110 the centres are about 2984 apart, so the discs
// just meet in the middle of a shared area 890 points wide; at 2160 they are about 3055 apart.
TEST_F(Pixels, ATouchInTheMiddleOfAVeryLargeOverlapIsFound) {
    Sprite* lower = addDisc({0, 0}, 300);
    Sprite* upper = addDisc({2110, 2110}, 300);
    for (Sprite* disc : {lower, upper}) disc->setScale(10);
    EXPECT_TRUE(touch(lower, upper));
    upper->setPosition({2160, 2160});
    EXPECT_FALSE(touch(lower, upper));
}

TEST_F(Pixels, ATestBetweenFramesLeavesTheWindowAsItWas) {
    scene().addChild(world);
    Sprite* mouse = addDisc({100, 100});
    Sprite* cheese = addDisc({130, 100});
    const Image before = driver.screenshot();
    EXPECT_TRUE(touch(mouse, cheese));
    // Shows that the disc was really drawn, so that the comparison below is not between two empty
    // windows.
    EXPECT_EQ(before.at(100, 100), colour::kWhite);
    EXPECT_TRUE(driver.screenshot().pixels == before.pixels);
}

TEST_F(Pixels, APointHitsTheDiscButNotItsCorners) {
    world->setPosition({-900, 50});
    Sprite* disc = addDisc({100, 100});
    // The point is given in the coordinates of the disc's parent: the moved world makes no
    // difference.
    EXPECT_TRUE(PixelCollision::getInstance()->collidesWithPoint(disc, {125, 100}));
    EXPECT_FALSE(PixelCollision::getInstance()->collidesWithPoint(disc, {125, 125}));
    // Here the point counts from the disc's own lower left corner, so its centre is {30, 30}.
    EXPECT_TRUE(HitDetectHelper::hitTest(disc, {55, 30}));
    EXPECT_FALSE(HitDetectHelper::hitTest(disc, {55, 55}));
}

}  // namespace
}  // namespace frw
