/*
 * Builds a moving backdrop from a few pieces chosen by its type: a turning spiral, or a base with
 * tiles, clouds or stars on top. The constructor does all the work, and repeating actions then
 * keep the sprites moving. The base has to come first, since it creates the `clipNode` to which
 * the moving decorations are added.
 */
#include "ui/BackgroundAnim.h"

#include <algorithm>

#include "engine/Engine.h"
#include "services/Utils.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr Colour kCheeseRed{173, 36, 58};
constexpr Colour kSkyBlue{50, 194, 255};

/// Sends a sprite from where it is to `end`, again and again.
void shuttle(Node& node, Vec2 end, float seconds, float wait = 0) {
    // The start is read here, while the action is being built, so the node must already stand
    // there. The wait is part of the loop and comes back before every trip.
    node.run(repeatForever(sequence(delay(wait), moveTo(seconds, end), place(node.position()))));
}

/// Sends a sprite across the sky, from out of sight to out of sight.
void crossSky(Node& node, float y, bool rightwards, float wait = 0) {
    // In a window 960 wide, a cloud 200 wide travels between x = -200 and x = 1160.
    const Vec2 left{-std::trunc(node.width()), std::trunc(y)};
    const Vec2 right{windowSize().width - left.x, left.y};
    // This must precede `shuttle`, which takes the current position as the place to return to.
    node.setPosition(rightwards ? left : right);
    shuttle(node, rightwards ? right : left, static_cast<float>(Utils::randVal(15, 18)), wait);
}

}  // namespace

BackgroundAnim::BackgroundAnim(Backdrop type) {
    switch (type) {
        case Backdrop::Chest: addSpiral("chest_background.png", "chest_spiral.png"); break;
        case Backdrop::Victory: addSpiral("win_background.png", "win_spiral.png"); break;
        case Backdrop::Defeat: addSpiral("gameover_background.png", "gameover_spiral.png"); break;
        case Backdrop::Cheese:
            addPlainBase(kCheeseRed);
            addCheeseTiles();
            break;
        case Backdrop::Sky:
            addPlainBase(kSkyBlue);
            addClouds("title_cloud1.png", "title_cloud2.png");
            // Added to the backdrop itself after the clip node, so the garden stands in front of
            // the clouds.
            addGarden();
            break;
        case Backdrop::Meadow:
            addGradientBase("gradient.png");
            addClouds("title_cloud3.png", "title_cloud4.png");
            break;
        case Backdrop::Winter:
            addGradientBase("xmas_gradient.png");
            addStars();
            break;
        default: addPlainBase(kSkyBlue);
    }
}

void BackgroundAnim::addSpiral(std::string_view pictureName, std::string_view spiralName) {
    picture = addSprite(*this, pictureName, windowSize().centre());
    spiral = addSprite(*this, spiralName, windowSize().centre());
    // Without a frame there is no width to divide by, so the spiral is neither scaled nor turned.
    if (!picture->frame()) return;

    // Wide enough to cover the corners at every angle.
    const float scale = std::numbers::sqrt2_v<float> * windowSize().width / picture->width();
    // The diagonal of a window that is no taller than wide is at most √2 times its width. For a
    // window 960 wide and a picture 480 wide the scale is about 2.83. The spiral takes the
    // picture's scale, not one of its own.
    picture->setScale(scale);
    spiral->setScale(scale);
    // A full turn ends at the angle where it began, so the repeat shows no jump.
    spiral->run(repeatForever(rotateBy(3, 360)));
}

void BackgroundAnim::addPlainBase(Colour colour) {
    colorLayer = addChild(make<ColourLayer>(colour));
    clipNode = addChild(make<RectangleClip>(Rect{{}, windowSize()}));
}

void BackgroundAnim::addGradientBase(std::string_view frameName) {
    picture = addSprite(*this, frameName, {}, anchor::kBottomLeft);
    stretchOverWindow(*picture);
    clipNode = addChild(make<RectangleClip>(Rect{{}, windowSize()}));
}

void BackgroundAnim::addGarden() {
    Sprite* garden = addSprite(*this, "background_garden.png", {windowSize().width / 2, 0}, anchor::kBottom);
    // The garden is enlarged but never shrunk: 1000 wide, it gets scale 1.5 in a window of 1500
    // and stays at 1 in one of 800, overhanging both sides equally.
    if (garden->frame()) garden->setScale(std::max(1.0f, windowSize().width / garden->width()));
}

// The field slides by a whole number of tiles and jumps back, so it looks endless.
void BackgroundAnim::addCheeseTiles() {
    constexpr int kTilesAcross = 6;
    constexpr int kTopRow = 3;
    const float pitch = windowSize().width / kTilesAcross;
    // The tiles start up to six rows and columns below and left of the window, because the slide
    // goes up and to the right and these must fill what the others leave.
    for (int row = -kTilesAcross; row <= kTopRow; ++row) {
        // Every other row is shifted by half a tile. Comparing with 0 also works for the negative
        // rows, where -3 % 2 is -1.
        const float stagger = row % 2 == 0 ? pitch / 2 : 0;
        for (int column = -kTilesAcross; column < kTilesAcross; ++column) {
            const Vec2 start = Vec2{column, row} * pitch + Vec2{stagger, 0};
            Sprite* tile = addSprite(*clipNode, "background_cheese.png", start);
            // Six tiles each way puts a tile where the one six rows and columns further on began.
            // The number must be even, or staggered rows would land on unstaggered ones and the
            // jump would show.
            shuttle(*tile, start + Vec2{kTilesAcross, kTilesAcross} * pitch, 10);
        }
    }
}

void BackgroundAnim::addClouds(std::string_view firstName, std::string_view secondName) {
    constexpr int kClouds = 4;
    for (int i = 0; i < kClouds; ++i) {
        Sprite* cloud = addSprite(*clipNode, Utils::randVal(0, 1) == 0 ? firstName : secondName, {});
        // The first cloud flies at half the window's height and each next one a fifth of that
        // height above it.
        const auto y = static_cast<float>((0.5 + 0.2 * i) * windowSize().height);
        // Directions alternate, and the waits of 0 to 3 seconds keep the clouds from setting off
        // together.
        crossSky(*cloud, y, i % 2 == 0, static_cast<float>(i));
    }
}

void BackgroundAnim::addStars() {
    constexpr int kColumns = 16;
    constexpr int kRows = 9;
    // One star goes into each cell of a 16 by 9 grid, which spreads them evenly though each place
    // is random. A window 960 wide has cells of 60, so column 2 starts at 120.
    const int cellWidth = static_cast<int>(windowSize().width) / kColumns;
    const int cellHeight = static_cast<int>(windowSize().height) / kRows;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::string stem = format("xmas_star%d_", Utils::randVal(1, 2));
            const Vec2 place{column * cellWidth + Utils::randVal(1, cellWidth),
                             row * cellHeight + Utils::randVal(1, cellHeight)};
            // The cast comes before the division: 3 gives 0.3 seconds, where whole numbers would
            // give 0.
            const float secondsPerFrame = static_cast<float>(Utils::randVal(1, 10)) / 10;
            // The "%02d" is joined on after `format` has run, so it is still there for
            // `loopFrames` to fill with the frame number.
            addSprite(*clipNode, stem + "01.png", place)->run(loopFrames(stem + "%02d.png", 4, secondsPerFrame));
        }
    }
    crossSky(*addSprite(*clipNode, "xmas_star.png", {}), 0.7f * windowSize().height, true);
}

}  // namespace mippo
