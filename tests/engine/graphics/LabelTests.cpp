/*
 * Draws labels with the fixture and judges them by the pixels that come back, mostly by the box
 * around what is not black. The text form of inkOf puts one label in a new tree, shoots it and
 * hands the picture to the other form. That label stays in root, so a test can change it and shoot
 * again. Where no picture is needed, the text is measured directly.
 */
#include "engine/graphics/DrawingFixture.h"
#include "engine/text/TextRasteriser.h"

namespace mippo {
namespace {

constexpr const char* kFont = "fonts/Blogger_Sans-Bold.otf";

class Labels : public DrawingFixture {
protected:
    /// The box around all pixels that are not black.
    static Rect inkOf(const Image& shot) {
        // The edges start inside out, so the first inked pixel sets all four. Right and top lie
        // one past the ink: a lone pixel at (5, 7) gives {5, 7, 1, 1}. A wholly black shot gives a
        // negative size.
        int left = shot.width, right = 0, bottom = shot.height, top = 0;
        for (int i = 0; i < shot.width * shot.height; ++i) {
            const int x = i % shot.width, y = i / shot.width;
            if (shot.at(x, y) == kBlack) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            bottom = std::min(bottom, y), top = std::max(top, y + 1);
        }
        return {left, bottom, right - left, top - bottom};
    }
    Rect inkOf(std::string_view text, const TextStyle& style, float density = 1) {
        // A new root keeps labels of earlier calls out of the shot.
        root = make<Node>();
        place(make<Label>(text, style), {200, 200});
        return inkOf(shoot(density));
    }
    static int countOf(Colour colour, const Image& shot) {
        int count = 0;
        for (int i = 0; i < shot.width * shot.height; ++i) count += shot.at(i % shot.width, i / shot.width) == colour;
        return count;
    }
};

TEST_F(Labels, AlignBothWaysInEitherWritingDirection) {
    for (const char* text : {"Cheese", "جبنة"}) {
        SCOPED_TRACE(text);
        // The box of 300 by 200 is centred on (200, 200), so it spans 50 to 350 across and 100 to
        // 300 upwards. Left stays left for the Arabic word too.
        const auto ink = [&](HAlign h, VAlign v) { return inkOf(text, {kFont, 20, {300, 200}, h, v}); };
        EXPECT_NEAR(ink(HAlign::Left, VAlign::Top).left(), 50, 4);
        EXPECT_NEAR(ink(HAlign::Left, VAlign::Top).top(), 295, 8);
        EXPECT_NEAR(ink(HAlign::Right, VAlign::Bottom).right(), 350, 4);
        EXPECT_NEAR(ink(HAlign::Right, VAlign::Bottom).bottom(), 105, 8);
        EXPECT_LT(ink(HAlign::Centre, VAlign::Centre).centre().distanceTo({200, 200}), 4);
    }
}

TEST_F(Labels, WrapAtWordsAndShrinkRatherThanLeaveTheirBox) {
    EXPECT_GT(inkOf("Run from the cat", {kFont, 30, {120, 200}}).size.height, 60) << "wraps";
    EXPECT_LT(inkOf("Unbreakable", {kFont, 30, {120, 200}}).size.height, 20) << "stays on one line";
    for (const char* text : {"Run from the cat and collect all of the cheese", "Donaudampfschifffahrt", "gjÅ",
                             "اهرب من القط واجمع الجبن", "बिल्ली से भागो", "วิ่งหนีแมวและเก็บชีส", "bad \xff\xfe bytes"}) {
        const Rect ink =
            inkOf(text, {.font = kFont, .size = 60, .box = {120, 50}, .outline = 3, .outlineColour = kRed});
        // The box spans 140 to 260 and 175 to 225; this allows one pixel more on each side. The
        // outline has to fit as well.
        const Rect allowed{139, 174, 122, 52};
        EXPECT_EQ(ink.intersection(allowed), ink) << text;
        // Without this, text shrunk to a dot would pass.
        EXPECT_TRUE(ink.size.width > 80 || ink.size.height > 40) << text << " shrank too far";
    }
}

TEST_F(Labels, WithoutABoxKnowTheirSizeBeforeTheyAreDrawn) {
    const int textures = Texture::liveCount();
    const auto label = make<Label>("", TextStyle{kFont, 40});
    EXPECT_EQ(label->width(), 0);
    label->setText("Cheese 120");
    // Compared before inkOf, whose drawing may make textures.
    EXPECT_EQ(Texture::liveCount(), textures);
    EXPECT_NEAR(label->width(), inkOf("Cheese 120", {kFont, 40}).size.width, 8);
}

TEST_F(Labels, UseTheirOwnFontAndShapeOtherScriptsWithTheRest) {
    const auto width = [](const char* text, const char* font = kFont) { return measureText(text, {font, 40}).width; };
    EXPECT_NE(width("Cheese"), width("Cheese", "fonts/NotoSans-Regular.ttf"));
    // The text asks for kFont, yet has to measure as in the Thai font.
    EXPECT_EQ(width("ชีส"), width("ชีส", "fonts/NotoSansThai-Regular.ttf"));
    EXPECT_LT(width("ببببب"), 3 * width("ب")) << "joined letters are narrower";
    EXPECT_LT(width("क्ष"), 1.5f * width("क")) << "three letters make one sign";
}

TEST_F(Labels, OutlineSurroundsTheLettersAndKeepsItsOwnColour) {
    const Rect plain = inkOf("MW", {kFont, 60});
    const Rect outlined = inkOf("MW", {.font = kFont, .size = 60, .outline = 6, .outlineColour = kBlue});
    // An outline of 6 on both sides adds 12.
    EXPECT_NEAR(outlined.size.width, plain.size.width + 12, 1.5);
    EXPECT_NEAR(outlined.size.height, plain.size.height + 12, 1.5);
    // The root still holds the outlined label, the last one that inkOf placed.
    root->children().front()->setColour(kRed);
    EXPECT_GT(countOf(kRed, shoot()), 500);
    EXPECT_GT(countOf(kBlue, shoot()), 500);
}

TEST_F(Labels, AreSharpAtAnyPositionAndDensityAndFollowTheirText) {
    // Off whole pixels on purpose: blending between pixels would leave fewer that are purely
    // white.
    Label* label = place(make<Label>("old", TextStyle{kFont, 20}), {200.3f, 200.4f});
    shoot();
    label->setText("Cheese");
    for (const float density : {1.0f, 1.5f}) {
        const int solid = countOf(kWhite, rasteriseText("Cheese", label->style(), kWhite, density).image);
        // With hardly any solid pixels, the comparison below would prove nothing.
        EXPECT_GT(solid, 20);
        EXPECT_NEAR(countOf(kWhite, shoot(density)), solid, solid / 20.0) << density;
    }
}

}  // namespace
}  // namespace mippo
