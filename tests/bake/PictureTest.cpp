/*
 * Draws small SVG pictures and rigs and compares single pixels or painted boxes with known values.
 * The fixture writes the sources, loads them on a fresh workbench and returns the rendered images
 * by name, so a test asks for "turned.png". The curve test needs no folders and samples a looping
 * curve directly.
 */
#include <cmath>

#include "bake/Kitchen.h"
#include "bake/rig/Curve.h"

namespace mippo::bake {
namespace {

class Pictures : public Kitchen {
protected:
    std::map<std::string, Image> draw(const fs::path& source) const {
        Workbench bench(folders);
        std::map<std::string, Image> images;
        for (const Picture& picture : loadPictures(bench, {source})) images[picture.name] = render(picture);
        return images;
    }

    // Both bars start at x 20 and cover y 19 and 20: long is red and 10 wide, short is blue and 4
    // wide. The boxes expected of the rigs below follow from these numbers.
    std::map<std::string, Image> drawRig(const std::string& text) const {
        putSvg("art/parts/bars.svg", 40, 40, R"(<rect id="long" x="20" y="19" width="10" height="2" fill="#FF0000"/>
                                                <rect id="short" x="20" y="19" width="4" height="2" fill="#0000FF"/>)");
        put("art/a-0/x.rig", "from parts/bars.svg\n" + text);
        return draw("art/a-0/x.rig");
    }
};

TEST_F(Pictures, BorrowedPartsKeepTheirOwnPaintsAndCanBeRecoloured) {
    putSvg("art/parts/tile.svg", 2, 2, R"svg(<style>.paint { fill: url(#paint) }</style>
        <linearGradient id="paint"><stop stop-color="#ff0000"/></linearGradient>
        <rect id="tile" class="paint" width="2" height="2"/>
        <use id="green" href="#tile" data-recolour="#FF0000 #00FF00"/>)svg");
    putSvg("art/a-0/x.svg", 10, 2, R"(<style>.paint { fill: #0000FF }</style>
        <rect id="paint" class="paint" width="2" height="2"/>
        <use href="parts/tile.svg#tile" x="2"/>
        <use href="parts/tile.svg#green" x="4"/>
        <use href="parts/tile.svg#green" x="6" data-recolour="#00FF00 #0000FF"/>
        <use href="parts/tile.svg" x="8"/>)");
    const Image image = draw("art/a-0/x.svg").at("x.png");
    // Both files use paint as a class and as an id, and neither may leak into the other. The
    // fourth square turns the green that tile.svg made from red into blue; the last shows the
    // whole file, where the green copy covers the red tile.
    const Pixel expected[] = {kBlue, kRed, kGreen, kBlue, kGreen};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(image.at(2 * i, 0), expected[i]) << i;
}

TEST_F(Pictures, BonesCarryTheirChildrenAndLayersStack) {
    auto frames = drawRig(R"(
bone root pivot 20 20
  bone arm draw long
pose turned
  root rot 90
pose out
  arm x 5
skin stub
  swap long short
  recolour #0000FF #00FF00
frames turned turned out
frames twice turned turned
frames mirrored out mirror
frames stub stub
frames large size 100 100 origin 10 0 scale 2
)");
    // Turning by 90 about 20,20 puts the bar at x 19, y 20. The arm's shift of 5 follows the
    // turned axis, so y becomes 25.
    EXPECT_EQ(frames["turned.png"].visibleBox(), (Box{19, 25, 2, 10}));
    EXPECT_EQ(frames["twice.png"].visibleBox(), (Box{10, 19, 10, 2}));
    EXPECT_EQ(frames["mirrored.png"].visibleBox(), (Box{5, 19, 10, 2}));
    EXPECT_EQ(frames["stub.png"].visibleBox(), (Box{20, 19, 4, 2}));
    EXPECT_EQ(frames["stub.png"].at(21, 19), kGreen);
    // The origin is not scaled: x is 20 * 2 + 10 = 50 and y is 19 * 2 = 38.
    EXPECT_EQ(frames["large.png"].visibleBox(), (Box{50, 38, 20, 4}));
}

TEST_F(Pictures, ALoopStopsShortOfItsStartAndOtherAnimationsReachTheirEnd) {
    auto frames = drawRig(R"(
bone back draw short
bone front draw long
for name mode in once -  round loop
  anim {name} {mode}
    back,front y 0:0 1:12 linear
    back z 0:0 .5:1 step
  frames {name}_%02d 9..12 {name}
)");
    // This comes before the lookups, because operator[] adds an empty entry for a missing name.
    ASSERT_EQ(frames.size(), 8u);
    EXPECT_EQ(frames["once_09.png"].at(21, 19), kRed);
    EXPECT_EQ(frames["once_12.png"].at(21, 19 + 12), kBlue);
    // Four frames share the animation: once ends at time 1, but round stops at 3/4, where y is 12
    // * 3/4 = 9.
    EXPECT_EQ(frames["round_12.png"].visibleBox(), (Box{20, 19 + 9, 10, 2}));
}

TEST_F(Pictures, AHoseBendsTheSameWayWhenMirroredAndAnSvgCanShowTheFrame) {
    auto frames = drawRig(R"(
bone hip pivot 20 12
bone foot pivot 20 28
hose leg through hip,foot length 20 width 4 fill #FF0000
frames right
frames left mirror
)");
    EXPECT_EQ(frames["right.png"].at(26, 20), kRed);
    EXPECT_EQ(frames["right.png"].at(20, 20), kClear);
    // Mirroring the 40 pixel wide frame takes pixel 26 to 39 - 26 = 13.
    EXPECT_EQ(frames["left.png"].at(13, 20), kRed);

    putSvg("art/a-0/y.svg", 50, 40, "<use href='x.rig#right' x='10' data-recolour='#FF0000 #00FF00'/>");
    EXPECT_EQ(draw("art/a-0/y.svg").at("y.png").at(36, 20), kGreen);
}

TEST(Curves, LoopWithoutACornerOrOvershootAndLagBehind) {
    const Curve curve{.keys = {{0, 2}, {0.1, 10}, {0.2, 10}, {0.7, -4}}, .loops = true};
    Curve late = curve;
    late.lag = 0.25;
    for (const Curve::Key& key : curve.keys) EXPECT_NEAR(curve.at(key.time), key.value, 1e-6);
    for (double time = 0; time < 1; time += 0.01) {
        // The keys run from -4 to 10, so 3 is their middle and 7 the farthest a value may stray.
        EXPECT_LE(std::abs(curve.at(time) - 3), 7 + 1e-6);
        EXPECT_NEAR(late.at(time + 0.25), curve.at(time), 1e-6);
    }
    constexpr double kStep = 1e-4;
    const double leaving = curve.at(kStep) - curve.at(0), arriving = curve.at(0) - curve.at(1 - kStep);
    // A clear slope at the join keeps the ratio below from dividing by almost nothing.
    EXPECT_GT(leaving, kStep);
    EXPECT_NEAR(arriving / leaving, 1, 0.02);
}

}  // namespace
}  // namespace mippo::bake
