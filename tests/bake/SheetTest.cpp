/*
 * Bakes small pictures into a sheet and reads back both the WebP texture and the plist that
 * describes it, then checks the packing of boxes and the frame names of the game's own sheets. The
 * fixture finds a frame's box in the plist, and the test uses it to pick pixels from the decoded
 * texture.
 */
#include <webp/decode.h>

#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>
#include <random>

#include "bake/Kitchen.h"
#include "bake/picture/Packing.h"
#include "bake/picture/Sheet.h"

namespace mippo::bake {
namespace {

class Sheets : public Kitchen {
protected:
    Image texture() const {
        const std::string bytes = readFile(folders.assets / "sub/a-0.webp");
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        int width = 0, height = 0;
        WebPGetInfo(data, bytes.size(), &width, &height);
        Image image(width, height);
        // The decoder writes four bytes per pixel straight into the image, so Pixel must be
        // exactly r, g, b and a in that order, with no gap between rows.
        WebPDecodeRGBAInto(data, bytes.size(), &image.pixels[0].r, image.pixels.size() * 4, width * 4);
        return image;
    }

    std::string entry(const std::string& dict, const std::string& key) const {
        pugi::xml_document list;
        list.load_file((folders.assets / "sub/a-0.plist").c_str());
        // A plist pairs a key with the element after it. The path goes to the first dict after the
        // key dict, finds key inside it, and the code then reads the next sibling. Something
        // missing yields an empty string, since pugixml passes null nodes along.
        const std::string path = "//key[.='" + dict + "']/following-sibling::dict[1]/key[.='" + key + "']";
        return list.select_node(path.c_str()).node().next_sibling().text().get();
    }

    Box frame(const std::string& name) const {
        Box box;
        std::sscanf(entry(name, "frame").c_str(), "{{%d,%d},{%d,%d}}", &box.x, &box.y, &box.width, &box.height);
        return box;
    }
};

TEST_F(Sheets, FramesAreTrimmedWithStraightAlphaAndStripsRepeatTheirEdges) {
    putSvg("art/sub/a-0/dot.svg", 20, 30, "<rect x='3' y='5' width='4' height='6' fill='#FF0000' opacity='.2'/>");
    putSvg("art/sub/a-0/deep/strip.svg", 8, 6,
           "<rect y='2' width='4' height='4' fill='#00FF00'/><rect x='4' y='2' width='4' height='4' fill='#0000FF'/>");
    putSvg("art/sub/a-0/empty.svg", 9, 9, "");
    bakeArt();
    const Image sheet = texture();

    EXPECT_EQ(entry("metadata", "textureFileName"), "a-0.webp");
    EXPECT_EQ(entry("dot.png", "sourceColorRect"), "{{3,5},{4,6}}");
    EXPECT_EQ(entry("dot.png", "sourceSize"), "{20,30}");
    const Box dot = frame("dot.png");
    // Opacity .2 gives alpha 0.2 * 255 = 51, while red stays 255 because the colour is not
    // multiplied by alpha.
    EXPECT_EQ(sheet.at(dot.x, dot.y), (Pixel{255, 0, 0, 51}));
    EXPECT_EQ(sheet.at(dot.x - 1, dot.y).a, 0);

    const Box strip = frame("strip.png");
    EXPECT_EQ(sheet.at(strip.x - 1, strip.y), kGreen);
    // The strip touches the left, right and bottom sides of its picture, so its colours go on past
    // them, even diagonally past the corner. Its two empty top rows are trimmed, leaving a height
    // of 4.
    EXPECT_EQ(sheet.at(strip.x + 8, strip.y + 4), kBlue);
    EXPECT_EQ(sheet.at(strip.x, strip.y - 1).a, 0) << "a trimmed side fades out as the picture did";

    EXPECT_EQ(entry("empty.png", "sourceSize"), "{9,9}");
    EXPECT_EQ(sheet.at(frame("empty.png").x, frame("empty.png").y).a, 0);
}

TEST(Packing, IsTightAndNeverOverlaps) {
    // The fixed seed and the standard's exact definition of this generator give the same boxes on
    // each run. Sides range from 4 to 63.
    std::minstd_rand chance(7);
    std::vector<Box> boxes(300);
    int area = 0;
    for (Box& box : boxes) {
        box = {0, 0, 4 + static_cast<int>(chance() % 60), 4 + static_cast<int>(chance() % 60)};
        area += box.width * box.height;
    }
    const std::optional<Box> bounds = pack(boxes, 1024);
    ASSERT_TRUE(bounds);
    EXPECT_LT(bounds->width * bounds->height, area * 1.1);

    Image floor(bounds->width, bounds->height);
    for (const Box& box : boxes) {
        ASSERT_TRUE(box.x + box.width <= floor.width && box.y + box.height <= floor.height);
        for (int i = 0; i < box.width * box.height; ++i) floor.at(box.x + i % box.width, box.y + i / box.width) = kRed;
    }
    // The boxes paint as many pixels as their areas add up to, so an overlap would leave fewer red
    // ones than area.
    EXPECT_EQ(std::ranges::count(floor.pixels, kRed), area);
    // With sides of 33.5 on average, 300 boxes need about 336,000 pixels, but 512 * 512 has
    // 262,144.
    EXPECT_FALSE(pack(boxes, 512));
}

TEST(GameSheets, NoFrameNameOccursTwiceAmongSheetsLoadedTogether) {
    const ScratchFolder scratch;
    Workbench bench({MIPPO_CONTENT_DIR, scratch / "assets", scratch / "cache"});
    const std::vector<std::vector<std::string>> screens = {
        {"common", "menu"},
        {"common", "classic"},
        {"common", "match3", "env_mippo"},
        {"common", "runner", "env_zorv"},
        {"common", "runner", "env_garden"},
        {"common", "runner", "env_mippo"},
    };
    std::map<std::string, std::vector<Picture>> families;
    for (const fs::path& folder : sheetFolders(bench.folders())) {
        const std::string name = folder.filename();
        // A family is the folder name up to its last hyphen, so a-0 and a-1 would both add to a.
        std::ranges::move(loadPictures(bench, pictureSources(folder)),
                          std::back_inserter(families[name.substr(0, name.rfind('-'))]));
    }
    ASSERT_FALSE(families["common"].empty());
    for (const auto& screen : screens) {
        // This starts empty for each screen, so families that share no screen may repeat a name.
        std::map<std::string, Place> seen;
        for (const std::string& family : screen) {
            for (const Picture& picture : families[family]) {
                const auto [first, isNew] = seen.emplace(picture.name, picture.source);
                EXPECT_TRUE(isNew) << picture.name << ": " << first->second.text() << " and " << picture.source.text();
            }
        }
    }
}

}  // namespace
}  // namespace mippo::bake
