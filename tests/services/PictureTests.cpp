/*
 * Checks which sprite sheets a screen keeps in memory, how animations are built from frames, how
 * pictures are cut out of a packed file, and which font a label gets. The fixture writes a tiny
 * picture and a frame list for every sheet. A frame carries its sheet's name, so the shared frame
 * cache tells which sheets are loaded.
 */
#include "engine/Engine.h"
#include "engine/graphics/FrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "services/Resources.h"
#include "services/ServicesFixture.h"

namespace mippo {
namespace {

// clang-format off
const std::vector<std::string> kSheets = {
    "common-0", "menu-0", "menu-1", "classic/classic-0", "classic/classic-1", "match3/match3-0",
    "runner/runner-0", "runner/runner-1", "runner/runner-2", "runner/runner-3",
    "runner/env_zorv-0", "runner/env_zorv-1", "runner/env_garden-0", "runner/env_mippo-0"};
// clang-format on

class Pictures : public ServicesFixture {
protected:
    /// Gives every sheet one frame, named after the sheet.
    Pictures() {
        // The plist describes one 4 by 4 frame that fills the picture. The frame key is the full
        // sheet name, folder included, because loadedSheets looks it up by that name.
        for (const std::string& sheet : kSheets) {
            writeAsset(sheet + ".webp", png(4));
            writeAsset(sheet + ".plist", formatText("<plist><dict><key>frames</key><dict><key>%s</key><dict>"
                                                    "<key>frame</key><string>{{0,0},{4,4}}</string>"
                                                    "<key>sourceColorRect</key><string>{{0,0},{4,4}}</string>"
                                                    "<key>sourceSize</key><string>{4,4}</string>"
                                                    "</dict></dict></dict></plist>",
                                                    sheet));
        }
    }
    ~Pictures() override {
        // Both caches are shared and would carry sheets into the next test. This destructor runs
        // before that of the fixture, while the device and the stage are still there.
        frameCache().clear();
        textureCache().clear();
    }

    // All bytes are 255, so the side is what tells one picture from another in the tests.
    static std::string png(int side) {
        return std::string(asText(Image{side, side, Bytes(sizeof(Colour) * side * side, 255)}.encodePng()));
    }

    static std::string loadedSheets() {
        std::string names;
        for (const std::string& sheet : kSheets) {
            // Names come in the order of kSheets, not of loading. For a name without a folder find
            // gives npos, and npos + 1 wraps to 0, so the whole name is kept.
            if (frameCache().contains(sheet)) names += sheet.substr(sheet.find('/') + 1) + " ";
        }
        return names;
    }
};

TEST_F(Pictures, EachScreenLoadsItsSheetsAndKeepsOnlyTheCommonOne) {
    // The visits share one cache and their order matters: each expected list also proves that the
    // sheets of the screen before are gone. Menus comes back at the end to show that dropped
    // sheets load again.
    const std::pair<SheetKind, const char*> visits[] = {
        {SheetKind::Menus, "common-0 menu-0 menu-1 "},
        {SheetKind{5}, "common-0 menu-0 menu-1 "},
        {SheetKind::RunnerZorv, "common-0 runner-0 runner-1 runner-2 runner-3 env_zorv-0 env_zorv-1 "},
        {SheetKind::RunnerMippo, "common-0 runner-0 runner-1 runner-2 runner-3 env_mippo-0 "},
        {SheetKind::RunnerGarden, "common-0 runner-0 runner-1 runner-2 runner-3 env_garden-0 "},
        {SheetKind::Match3, "common-0 match3-0 env_mippo-0 "},
        {SheetKind::Maze, "common-0 classic-0 classic-1 "},
        {SheetKind::Menus, "common-0 menu-0 menu-1 "},
    };
    for (const auto& [kind, sheets] : visits) {
        utils().updateTextures(kind);
        EXPECT_EQ(loadedSheets(), sheets);
    }
}

TEST_F(Pictures, AnAnimationSkipsUnknownFrames) {
    utils().updateTextures(SheetKind::Menus);
    // Frames 0 to 2 are asked for and menu-2 does not exist, so two remain. Two frames of 0.05
    // seconds played 3 times last 0.3 seconds.
    const Ref<Animation> animation = Utils::loadAnim("menu-%d", 0, 2, 0.05f, 3, true);
    ASSERT_EQ(animation->frames.size(), 2u);
    EXPECT_EQ(animation->frames[1]->name, "menu-1");
    EXPECT_FLOAT_EQ(animation->duration(), 0.3f);
    // A range that ends before it starts gives an animation without frames, not a null one.
    EXPECT_TRUE(Utils::loadAnim("menu-%d", 1, 0, 0.05f)->frames.empty());
}

TEST_F(Pictures, APackedImageIsDecodedOnceForItsKey) {
    writeAsset("pack", png(3) + png(7));
    const long middle = std::ssize(png(3));
    const long end = middle + std::ssize(png(7));

    // The calls build on each other. A missing name and a start inside the first picture both
    // fail, and neither result may be kept for "floor", or the next call could not give 7 by 7.
    // That call also reaches 100 bytes past the end and drops a leading "assets/".
    EXPECT_EQ(Utils::getData("", middle, end, "floor"), nullptr);
    EXPECT_EQ(Utils::getData("pack", 1, middle, "floor")->size(), Size());
    EXPECT_EQ(Utils::getData("assets/pack", middle, end + 100, "floor")->size(), Size(7, 7));
    // This range holds the 3 by 3 picture, but "floor" is already decoded, so the key decides and
    // the range is ignored. The new key "wall" reads the range.
    EXPECT_EQ(Utils::getData("pack", 0, middle, "floor")->size(), Size(7, 7));
    EXPECT_EQ(Utils::getData("pack", 0, middle, "wall")->size(), Size(3, 3));
    EXPECT_TRUE(getPartialData("old/assets/pack", 0, middle).empty());
}

TEST_F(Pictures, ALabelTakesTheLanguagesFont) {
    // The language has to be stored before the label is made. Burmese changes the font and lowers
    // the requested size from 28 to 26, while the outline stays.
    store.set(keys::kLanguage, static_cast<int>(Language::Burmese));
    const Ref<Label> label = makeLabel("12", {.size = 28, .box = {100, 40}, .outline = 2});
    EXPECT_EQ(label->style().font, "fonts/NotoSans-Regular.ttf");
    EXPECT_EQ(label->style().size, 26);
    EXPECT_EQ(label->style().outline, 2);
}

}  // namespace
}  // namespace mippo
