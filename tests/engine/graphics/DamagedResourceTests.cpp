/*
 * Damages sheets, pictures, maps and fonts, loads and draws them, and checks that the fault is
 * reported and the program goes on. Reports are remembered for the whole process, so the tests
 * call `forgetBadResources` before they count on a fault being reported anew. The fonts are looked
 * up once a process, which is why their test runs its checks in child processes.
 */
#include <filesystem>
#include <functional>
#include <random>

#include "engine/graphics/DrawingFixture.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/TextRasteriser.h"

namespace mippo {
namespace {

class DamagedResources : public DrawingFixture {
protected:
    ~DamagedResources() override { forgetBadResources(); }

    /// Loads and draws the sheet, the map and a loose image.
    void showEverything() {
        // The old tree and both caches go first, so that the files as they are now get read, not
        // what an earlier call loaded.
        root = make<Node>();
        frameCache().clear();
        textureCache().clear();
        frameCache().addSheet("sheet.plist");
        // Asking for a frame that a damaged sheet did not deliver would log a second line, about
        // the frame, and break the count of one line for each fault.
        if (frameCache().contains("quarters.png")) root->addChild(make<Sprite>("quarters.png"));
        root->addChild(make<TileMap>("map.tmx"));
        root->addChild(Sprite::fromFile("b.png"));
        shoot(0.1f);
    }
    // Changes the first match only. `from` must occur in `text`, or `std::string::replace` throws.
    static std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
        return std::string(text).replace(text.find(from), from.size(), to);
    }
};

TEST_F(DamagedResources, EachGivesOneLineThatNamesIt) {
    const std::string png(asText(quarters().encodePng()));
    // Some of these are well formed but cannot be true: a frame 40 wide that starts at 1 in a
    // picture 40 wide, 17 tiles for 20 cells, a width that overflows an `int` when multiplied by
    // the height, and a first tile number with no room for the next.
    const std::pair<std::string, std::string> cases[] = {
        {"sheet.plist", ""},
        {"sheet.plist", std::string(kSheet.substr(0, 200))},
        {"sheet.plist", replaced(kSheet, "{{0,0}", "{{1,0}")},
        {"sheet.plist", replaced(kSheet, "{100,60}", "{nan,1e99}")},
        {"sheet.png", png.substr(0, png.size() / 2)},
        {"sheet.png", "RIFF....WEBPVP8 and then nothing of the kind"},
        {"b.png", ""},
        {"map.tmx", "<map/>"},
        {"map.tmx", replaced(kMap, "width=\"5\"", "width=\"2000000000\"")},
        {"map.tmx", replaced(kMap, "1,2,1,2,1,", "1,2,")},
        {"map.tmx", replaced(kMap, "1,2,1,2,1,", "1,2,x,2,1,")},
        {"map.tmx", replaced(kMap, "firstgid=\"3\"", "firstgid=\"2147483647\"")},
        {"map.tmx", replaced(kMap, "spacing=\"2\"", "spacing=\"-100\"")},
    };
    for (const auto& [name, contents] : cases) {
        packageSheetAndMap();
        package(name, contents);
        // Several cases damage the same file, and a file already reported stays quiet. That is
        // also why everything is shown twice below: the second time must add no line.
        forgetBadResources();
        const LogCapture log;
        showEverything();
        showEverything();
        EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr(name))) << contents;
    }
}

TEST_F(DamagedResources, MissingOnesLeaveSomethingHarmless) {
    const LogCapture log;
    package("broken.fsh", "void main() { nonsense }");
    EXPECT_EQ(root->addChild(make<Sprite>("no-frame.png"))->size(), Size());
    EXPECT_EQ(root->addChild(make<TileMap>("no-map.tmx"))->layer("ground"), nullptr);
    EXPECT_GT(root->addChild(make<Label>("Cheese", TextStyle{"fonts/no-font.ttf"}))->width(), 0);
    EXPECT_FALSE(Shader::load("SolidColorShader.vsh", "broken.fsh"));
    shoot();
    using testing::HasSubstr;
    EXPECT_THAT(log.lines(), testing::ElementsAre(HasSubstr("no-frame.png"), HasSubstr("no-map.tmx"),
                                                  HasSubstr("no-font.ttf"), HasSubstr("broken.fsh")));
}

TEST_F(DamagedResources, RandomDamageNeverCrashes) {
    packageSheetAndMap();
    // The fixed seed makes the damage the same from run to run, so a failing round can be
    // repeated.
    std::mt19937 random(1);
    constexpr std::string_view kTelling = "0123456789999-,{}<>\"e";
    for (const std::string name : {"sheet.plist", "sheet.png", "map.tmx"}) {
        const Bytes whole = files::read(name).value();
        forgetBadResources();
        for (int round = 0; round < 150; ++round) {
            Bytes damaged = whole;
            const auto at = damaged.begin() + static_cast<long>(random() % damaged.size());
            damaged.insert(at, random() % 4 + 1, kTelling[random() % kTelling.size()]);
            package(name, damaged);
            showEverything();
        }
        // Without this the test would also pass if the damage never reached the loaders.
        EXPECT_GT(badResourceCount(), 0) << name;
        package(name, whole);
    }
}

// The fonts are found once a process, so each damaged one is tried in a process of its own. Those that stand in for
// the letters of other fonts are never asked for by name, so they must be checked as they are found.
TEST(DamagedFonts, AreNamedAsTheyAreFoundAndTheRestDraw) {
    // In this style the child runs the test program afresh instead of continuing as a copy of this
    // process, where the fonts may already have been found.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string fonts = playtest::assetsFolder() + "/fonts/";
    const auto cut = [](std::string font) { return font.substr(0, font.size() / 2); };
    // In the middle of the letters' shapes, where fontconfig does not look.
    const auto overwritten = [](std::string font) { return font.replace(font.size() / 2, 4, "\xff\xff\xff\xff"); };
    const auto nonsense = [](const std::string&) { return std::string("not a font at all"); };
    const std::pair<const char*, std::function<std::string(std::string)>> cases[] = {
        {"NotoSansDevanagari-Regular.ttf", cut},
        {"NotoSansDevanagari-Regular.ttf", overwritten},
        {"NotoSansMyanmar-Regular.ttf", nonsense},
        {"LuckiestGuy.ttf", overwritten},
    };
    for (const auto& [name, damage] : cases) {
        const TempFolder assets;
        std::filesystem::create_directory(assets.path("fonts"));
        for (const auto& font : std::filesystem::directory_iterator(fonts)) {
            const std::string file = font.path().filename().string();
            // The damaged font is left out here and written as a file of its own, since writing
            // through a link could change the real font.
            if (file != name) std::filesystem::create_symlink(font, assets.path("fonts/") + file);
        }
        assets.write(std::string("fonts/") + name, damage(files::readText(fonts + name).value()));
        // Gives the exit code of the child: 0 if both texts have a width and exactly one fault was
        // counted. Even the text in the damaged font must get its letters from somewhere.
        const auto drawsWithOneFault = [&] {
            files::setSearchPaths({assets.path()});
            const bool drawn = measureText("Mippo", {"fonts/Blogger_Sans-Bold.otf"}).width > 0 &&
                               measureText("+150", {"fonts/LuckiestGuy.ttf"}).width > 0;
            return drawn && badResourceCount() == 1 ? 0 : 1;
        };
        EXPECT_EXIT(std::exit(drawsWithOneFault()), testing::ExitedWithCode(0), std::string("fonts/") + name) << name;
    }
}

}  // namespace
}  // namespace mippo
