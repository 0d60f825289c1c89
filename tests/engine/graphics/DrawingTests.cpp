/*
 * Draws small scenes and compares single pixels, mostly right beside an edge, so that a shift of
 * one or two pixels shows. Positions count from the lower left, as nodes do. Besides places and
 * colours, the tests check clipping, the number of draw calls, drawing into textures and recovery
 * from a lost GL context. Where a test loops over cases it starts `root` anew, so that nothing
 * carries over.
 */
#include <SDL2/SDL_video.h>

#include "engine/graphics/DrawingFixture.h"
#include "engine/scene/Clipping.h"
#include "engine/scene/DrawNode.h"

namespace mippo {
namespace {

using Drawing = DrawingFixture;

TEST_F(Drawing, SpritesFollowTheirOwnAndTheirParentsTransforms) {
    struct Case {
        const char* what;
        std::function<void(Sprite&)> change;
        Vec2 red, green, outside;
    };
    // Centred on (100, 100), the 40 by 40 picture covers 80 to 119 both ways, with red at the
    // upper left. Hence (81, 118) is red and (79, 118) is outside. A clockwise quarter turn brings
    // red to the upper right. In the last case the picture covers -5 to 34 across and -25 to 14
    // up, so its upper half still shows.
    const Case cases[] = {
        {"centred", [](Sprite&) {}, {81, 118}, {118, 118}, {79, 118}},
        {"anchor", [](Sprite& s) { s.setAnchor(anchor::kBottomLeft); }, {101, 138}, {138, 138}, {99, 110}},
        {"clockwise", [](Sprite& s) { s.setRotation(90); }, {110, 110}, {110, 90}, {125, 100}},
        {"scaled", [](Sprite& s) { s.setScale(2, 1); }, {62, 110}, {137, 110}, {100, 125}},
        {"flipped x", [](Sprite& s) { s.setFlippedX(true); }, {110, 110}, {90, 110}, {125, 100}},
        {"flipped y", [](Sprite& s) { s.setFlippedY(true); }, {90, 90}, {110, 90}, {125, 100}},
        {"parent", [](Sprite& s) { s.parent()->setScale(2); }, {165, 235}, {235, 235}, {100, 100}},
        {"half off screen",
         [](Sprite& s) {
             s.setPosition({15, -5});
         },
         {2, 5},
         {25, 5},
         {25, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root = make<Node>();
        c.change(*place(make<Sprite>(textureOf(quarters())), {100, 100}));
        const Image shot = shoot();
        const auto at = [&](Vec2 p) { return shot.at(static_cast<int>(p.x), static_cast<int>(p.y)); };
        EXPECT_EQ(at(c.red), kRed);
        EXPECT_EQ(at(c.green), kGreen);
        EXPECT_EQ(at(c.outside), kBlack);
    }
}

TEST_F(Drawing, TrimmedFrameKeepsItsPlaceMirrorsInItsBoxAndOutlivesItsSheet) {
    packageSheetAndMap();
    frameCache().addSheet("sheet.plist");
    Sprite* sprite = place(make<Sprite>("quarters.png"), {50, 30});
    // The sprite must hold on to its frame and texture by itself from here on.
    frameCache().removeSheet("sheet.plist");
    EXPECT_FALSE(frameCache().contains("quarters.png"));
    EXPECT_EQ(sprite->size(), Size(100, 60));
    // The whole box covers 0 to 99 across and 0 to 59 up. With 10 trimmed from the left and 5 from
    // the top, the picture's upper left pixel is (10, 54).
    EXPECT_EQ(shoot().at(10, 54), kRed);
    EXPECT_EQ(shoot().at(9, 54), kBlack);
    EXPECT_EQ(shoot().at(10, 55), kBlack);

    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    // Mirroring goes by the whole box, not the trimmed picture: x = 10 becomes 99 - 10 = 89 and y
    // = 54 becomes 59 - 54 = 5.
    EXPECT_EQ(shoot().at(89, 5), kRed);
    EXPECT_EQ(shoot().at(90, 5), kBlack);
}

TEST_F(Drawing, GoesByZThenArrivalWithNegativeZUnderTheParent) {
    Node* parent = root->addChild(box(kWhite, {0, 0, 20, 10}));
    Node* first = parent->addChild(box(kRed, {10, 0, 30, 10}), 1);
    parent->addChild(box(kGreen, {30, 0, 10, 10}), 1);
    parent->addChild(box(kBlue, {0, 0, 50, 10}), -1);
    const Image shot = shoot();
    // White covers its blue child, which has a negative z; red covers white; green covers red, as
    // it came later with the same z; past 40 just blue is left.
    EXPECT_THAT((std::vector{shot.at(5, 5), shot.at(15, 5), shot.at(35, 5), shot.at(45, 5)}),
                testing::ElementsAre(kWhite, kRed, kGreen, kBlue));
    first->setZ(2);
    EXPECT_EQ(shoot().at(35, 5), kRed);
    parent->setVisible(false);
    EXPECT_EQ(shoot().at(35, 5), kBlack);
}

TEST_F(Drawing, BlendsPremultipliedOrAdditively) {
    struct Case {
        const char* what;
        Colour texel;
        std::function<void(Sprite&)> change;
        Colour expected;
    };
    // The background is blue. An alpha of 128 leaves 255 - 128 = 127 of it, and an opacity of 64
    // leaves 191. The additive case takes nothing away, so red and blue are both full.
    const Case cases[] = {
        {"opaque", kRed, [](Sprite&) {}, kRed},
        {"translucent", {255, 0, 0, 128}, [](Sprite&) {}, {128, 0, 127}},
        {"faded", kRed, [](Sprite& s) { s.setOpacity(64); }, {64, 0, 191}},
        {"tinted",
         kWhite,
         [](Sprite& s) {
             s.setColour({10, 200, 30});
         },
         {10, 200, 30}},
        {"additive", kRed, [](Sprite& s) { s.setBlend(Blend::Additive); }, {255, 0, 255}},
    };
    // A large sprite may skip blending, and must look the same for it.
    for (const int side : {8, 300}) {
        for (const Case& c : cases) {
            root = box(kBlue, {0, 0, kSide, kSide});
            // Going through a PNG checks that decoding yields premultiplied colours again.
            // Multiplying twice would turn the translucent red of 128 into about 64.
            const auto decoded = Image::decode(filled(side, c.texel).encodePng());
            c.change(*place(make<Sprite>(textureOf(decoded.value())), {200, 200}));
            EXPECT_THAT(shoot().at(200, 200), IsAbout(c.expected)) << c.what << ", side " << side;
        }
    }
}

TEST_F(Drawing, GathersQuadsOfOnePaintAndSkipsWhatCannotBeSeen) {
    const auto texture = textureOf(quarters());
    const auto other = textureOf(filled(4, kRed));
    for (int i = 0; i < 50; ++i) {
        place(make<Sprite>(texture), {i, i});
        place(make<Sprite>(other), {-50, i});
        place(make<Sprite>(other), {i, i})->setOpacity(0);
    }
    for (int i = 0; i < 50; ++i) root->addChild(box(i % 2 ? kRed : kGreen, {i, 0, 5, 5}));
    shoot();
    // One call for the fifty textured sprites and one for the boxes, whose colours differ but not
    // their paint. The sprites with the other texture are off screen or fully transparent. If they
    // were not skipped before gathering, they would split the first batch.
    EXPECT_EQ(renderer().drawCalls(), 2);

    // These boxes have 80,000 corners, more than a 16-bit index can number. Wherever the batch is
    // divided, no box may be lost, so each one is looked up at its own pixel.
    for (int i = 0; i < 20000; ++i) root->addChild(box(kBlue, {100 + i % 200, 100 + i / 200, 1, 1}));
    const Image overflowing = shoot();
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(overflowing.at(100 + i % 200, 100 + i / 200), kBlue) << i;
}

TEST_F(Drawing, RectangleClipsNestAndFollowScaleAndDensity) {
    auto* outer = place(make<RectangleClip>(Rect{0, 0, 50, 50}), {100, 100});
    outer->setScale(2);
    outer->addChild(make<RectangleClip>(Rect{25, 25, 100, 100}))->addChild(box(kRed, {-500, -500, 999, 999}));
    outer->addChild(box(kGreen, {-500, 0, 999, 10}));
    root->addChild(box(kBlue, {0, 0, 10, 10}));
    // The outer clip covers 100 to 200 points and the inner one 150 to 350, so red is left with
    // 150 to 200, which is 225 to 300 pixels at this density. Green, in the outer clip alone,
    // starts at pixel 150. Blue shows that no clip stays on afterwards.
    const Image shot = shoot(1.5f);
    EXPECT_EQ(shot.at(225, 225), kRed);
    EXPECT_EQ(shot.at(299, 299), kRed);
    EXPECT_EQ(shot.at(224, 225), kBlack);
    EXPECT_EQ(shot.at(300, 299), kBlack);
    EXPECT_EQ(shot.at(150, 160), kGreen);
    EXPECT_EQ(shot.at(149, 160), kBlack);
    EXPECT_EQ(shot.at(5, 5), kBlue);
}

TEST_F(Drawing, StencilClipsNestInTheWindowAndOffScreen) {
    auto triangle = make<DrawNode>();
    triangle->drawPolygon({{0, 0}, {200, 0}, {0, 200}}, kWhite);
    auto leftHalf =
        make<Sprite>(textureOf(painted(100, 400, [](int x, int) { return x < 50 ? kWhite : colour::kClear; })));
    leftHalf->setAnchor(anchor::kBottomLeft);
    auto* outer = root->addChild(make<StencilClip>(triangle));
    outer->addChild(make<StencilClip>(leftHalf))->addChild(box(kRed, {0, 0, kSide, kSide}));
    outer->addChild(box(kGreen, {0, 0, kSide, 10}));
    root->addChild(box(kBlue, {300, 300, 10, 10}));

    RenderTexture target(kSide, kSide);
    target.beginWithClear(kBlack);
    root->render(renderer());
    // Must come before `end`, while the texture is still the target being read.
    const Image offScreen = renderer().readPixels(0, 0, kSide, kSide);
    target.end();
    // Red needs both clips: x below 50 and x + y below 200. So (75, 100) fails the first and (25,
    // 190) the second. Green is in the triangle alone and reaches (150, 5) but not (250, 5). The
    // sprite's transparent half must not count as part of its shape.
    for (const Image& shot : {shoot(), offScreen}) {
        EXPECT_EQ(shot.at(25, 100), kRed);
        EXPECT_EQ(shot.at(75, 100), kBlack);
        EXPECT_EQ(shot.at(25, 190), kBlack);
        EXPECT_EQ(shot.at(25, 5), kGreen);
        EXPECT_EQ(shot.at(150, 5), kGreen);
        EXPECT_EQ(shot.at(250, 5), kBlack);
        EXPECT_EQ(shot.at(305, 305), kBlue);
    }
}

TEST_F(Drawing, DrawNodeKeepsRoundDotsAndBorderedPolygonsUntilCleared) {
    auto* shapes = place(make<DrawNode>(), {100, 100});
    shapes->drawPoint({-50, -50}, 40, kGreen);
    shapes->drawPolygon({{0, 0}, {60, 0}, {60, 60}, {30, 90}, {0, 60}}, kRed, 4, kBlue);
    const Image shot = shoot();
    // The dot has a radius of 20 around (50, 50). A point 17 to the right is inside, while one 17
    // away in both directions is 24 from the centre and would be lit only if the dot were a
    // square.
    EXPECT_EQ(shot.at(67, 50), kGreen);
    EXPECT_EQ(shot.at(67, 67), kBlack);
    EXPECT_EQ(shot.at(108, 155), kRed);
    EXPECT_EQ(shot.at(98, 98), kBlue);
    shapes->clear();
    EXPECT_EQ(shoot().at(130, 130), kBlack);
}

TEST_F(Drawing, RenderTextureStartsClearIsReadAtOnceAndLeavesItsPictureBehind) {
    root = box(kBlue, {0, 0, kSide, kSide});
    {
        RenderTexture target(kSide, kSide);
        target.begin();
        // The box is gone by the end of this line, before the pixels are read, so what was
        // gathered for drawing must not depend on it.
        box(kRed, {0, 0, 10, 10})->render(renderer());
        const Image edge = renderer().readPixels(9, 9, 2, 2);
        target.end();
        EXPECT_EQ(edge.at(0, 0), kRed);
        EXPECT_EQ(edge.at(0, 1), colour::kClear);
        // The picture in a render texture has its rows the other way up from a loaded one, so the
        // flip puts the red square back at the bottom. The sprite then has to keep the texture
        // alive beyond its target.
        place(make<Sprite>(target.texture()), {200, 200})->setFlippedY(true);
    }
    EXPECT_EQ(shoot().at(5, 5), kRed);
    EXPECT_EQ(shoot().at(5, 395), kBlue);
}

TEST_F(Drawing, CommandsAndUniformsTakeEffectInDrawingOrder) {
    const auto shader = Shader::load("SolidColorShader.vsh", "SolidColorShader.fsh");
    const auto sprite = make<Sprite>(textureOf(filled(20, kGreen)));
    sprite->setShader(shader);
    RenderTexture target(40, 10);
    target.begin();
    shader->setUniform("u_color_red", 255);
    sprite->render(renderer());
    // Both sprites share shader and texture and could go out together, but then both would be
    // drawn with the last values, in blue. The first has to be drawn before its uniform changes.
    shader->setUniform("u_color_red", 0);
    shader->setUniform("u_color_blue", 255);
    sprite->setX(30);
    sprite->render(renderer());
    Image seen;
    // The command takes its turn among the drawing, so it sees both sprites and still reads from
    // the target.
    renderer().command([&] { seen = renderer().readPixels(0, 0, 40, 10); });
    target.end();
    EXPECT_EQ(seen.at(5, 5), kRed);
    EXPECT_EQ(seen.at(30, 5), kBlue);
}

TEST_F(Drawing, EverythingIsRebuiltAfterTheContextIsLost) {
    packageSheetAndMap();
    frameCache().addSheet("sheet.plist");
    place(make<Sprite>("quarters.png"), {50, 50});
    place(make<Label>("Cheese", TextStyle{}), {200, 50});
    RenderTexture target(20, 20);
    target.begin();
    box(kGreen, {0, 0, 20, 10})->render(renderer());
    target.end();
    place(make<Sprite>(target.texture()), {300, 50});
    const Image before = shoot();
    EXPECT_EQ(before.at(300, 55), kGreen);

    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext first = SDL_GL_GetCurrentContext();
    // The new context becomes current as it is made and knows none of the old textures or shaders.
    // The sheet, the letters and even the picture drawn into the target, which no file could give
    // back, must be made again for the same pixels to appear.
    renderer().contextLost();
    SDL_GLContext second = SDL_GL_CreateContext(window);
    renderer().contextReady();
    EXPECT_TRUE(shoot().pixels == before.pixels);

    // Goes back to the window's first context, which later tests draw with. The renderer is told
    // before the switch and again once the other context is current.
    renderer().contextLost();
    SDL_GL_DeleteContext(second);
    SDL_GL_MakeCurrent(window, first);
    renderer().contextReady();
}

TEST_F(Drawing, TileMapHasNoSeamsAtAnyScroll) {
    packageSheetAndMap();
    auto* map = root->addChild(make<TileMap>("map.tmx"));
    map->setScale(1.2f);
    // Scaled to 600 by 480, the map still fills the 400 points at the largest scroll, as 480 -
    // 79.9 is 400.1. The tiles have red around them in their picture, so a sample taken past a
    // tile's edge shows up as a pixel that is not white.
    for (const float scroll : {0.0f, 0.5f, 13.37f, 79.9f}) {
        map->setPosition({-scroll, -scroll});
        EXPECT_TRUE(shoot().pixels == filled(kSide, kWhite).pixels) << scroll;
        EXPECT_EQ(renderer().drawCalls(), 1);
    }
}

TEST_F(Drawing, TileMapCanBeChangedAndShowsLargeTilesFromCellsOutOfView) {
    packageSheetAndMap();
    auto* map = place(make<TileMap>("map.tmx"), {-150, -150});
    TileLayer* houses = map->layer("houses");
    EXPECT_EQ(map->size(), Size(500, 400));
    EXPECT_EQ(houses->tileAt(0, 3), 3);
    // Column 5 is past the last one, 4, and a cell outside the map reads as empty.
    EXPECT_EQ(houses->tileAt(5, 2), 0);
    EXPECT_EQ(shoot().at(25, 25), kWhite);
    houses->setVisible(true);
    // The cell of the large tile ends at -50, out of view, but the tile reaches up and right to
    // 50. Choosing what to draw by cells alone would miss it.
    EXPECT_EQ(shoot().at(25, 25), kGreen);
    // Rows count from the top, so this empties the cell that covers 150 to 250 both ways. The cell
    // below it must stay white.
    map->layer("ground")->setTile(3, 0, 0);
    EXPECT_EQ(shoot().at(200, 200), kBlack);
    EXPECT_EQ(shoot().at(200, 100), kWhite);
}

}  // namespace
}  // namespace mippo
