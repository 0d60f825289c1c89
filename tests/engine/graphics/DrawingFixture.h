/*
 * Gives drawing tests a node tree, small pictures with known colours and a way to read back what
 * was drawn. A test hangs nodes on `root`, calls `shoot` and looks at single pixels. Files written
 * by `package` are found by name like the program's own, so sheets and maps go through the normal
 * loaders.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/Engine.h"
#include "engine/graphics/FrameCache.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/io/Files.h"
#include "engine/scene/TileMap.h"
#include "support/Fixtures.h"

namespace mippo {

// GoogleTest finds this by its argument's type and prints the channels of a colour when a
// comparison fails.
inline void PrintTo(Colour c, std::ostream* out) { *out << format("(%d, %d, %d, %d)", c.r, c.g, c.b, c.a); }

MATCHER_P(IsAbout, expected, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) && near(arg.a, expected.a);
}

/// Draws `root` into a 400 by 400 point corner of a real GL window and reads it back.
class DrawingFixture : public EngineTest {
protected:
    static constexpr int kSide = 400;
    static constexpr Colour kBlack = colour::kBlack, kWhite = colour::kWhite, kRed = colour::kRed;
    static constexpr Colour kGreen{0, 255, 0}, kBlue{0, 0, 255};

    Image shoot(float density = 1) {
        // The scene stays 400 points wide whatever the density: 1.5 gives 600 pixels and 0.1 gives
        // 40. Positions in the image returned are in pixels and count y from the bottom, unlike
        // those given to `painted`.
        const auto pixels = static_cast<int>(kSide * density);
        renderer().beginFrame({kSide, kSide}, {0, 0, pixels, pixels});
        root->render(renderer());
        renderer().endFrame();
        return renderer().readPixels(0, 0, pixels, pixels);
    }

    /// `colourAt` is asked for each pixel, with y counted from the top.
    static Image painted(int width, int height, const std::function<Colour(int x, int y)>& colourAt) {
        Image image{width, height};
        // Goes row by row: in a picture 40 wide, i = 45 is x = 5, y = 1. Pixels are stored
        // premultiplied, so half transparent red {255, 0, 0, 128} becomes {128, 0, 0, 128}.
        for (int i = 0; i < width * height; ++i) {
            const Colour c = premultiplied(colourAt(i % width, i / width));
            image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, c.a});
        }
        return image;
    }
    /// Red and green above, blue and white below.
    static Image quarters(int side = 40) {
        return painted(side, side, [half = side / 2](int x, int y) {
            return y < half ? (x < half ? kRed : kGreen) : (x < half ? kBlue : kWhite);
        });
    }
    static Image filled(int side, Colour colour) {
        return painted(side, side, [colour](int, int) { return colour; });
    }
    static Ref<Texture> textureOf(const Image& image) {
        // The loader keeps a copy of the picture, so it can deliver it after the caller's image is
        // gone.
        return Texture::load([image] { return image; });
    }
    static Ref<ColourLayer> box(Colour colour, Rect where) {
        auto layer = make<ColourLayer>(colour, where.size);
        layer->setPosition(where.origin);
        return layer;
    }
    template <class T>
    T* place(const Ref<T>& node, Vec2 position) {
        // The pointer returned does not own the node, which lives as long as `root` or another
        // holder keeps it. Giving `root` a new node can end it.
        node->setPosition(position);
        return root->addChild(node);
    }

    /// Makes a file that is found like a packaged one.
    static void package(const std::string& name, ByteView bytes) {
        const std::string folder = files::writableFolder() + "packaged/";
        // Adds the folder once, however many files are packaged. There must already be a search
        // path, as `back` needs one. A failed write ends this function but not the test that
        // called it.
        if (files::searchPaths().back() != folder) files::addSearchPath(folder);
        ASSERT_TRUE(files::write(folder + name, bytes));
    }
    static void package(const std::string& name, std::string_view text) { package(name, asBytes(text)); }

    /// "quarters.png" is `quarters()`, trimmed out of a picture of 100 by 60 at 10 from its left and 5 from its top.
    static constexpr std::string_view kSheet = R"(<plist><dict>
        <key>frames</key><dict><key>quarters.png</key><dict>
            <key>frame</key><string>{{0,0},{40,40}}</string>
            <key>sourceColorRect</key><string>{{10,5},{40,40}}</string>
            <key>sourceSize</key><string>{100,60}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)";

    /// Tiles 1 and 2 are white with a red gap around them; tile 3 is `quarters(200)`, twice the size of a cell.
    static constexpr std::string_view kMap = R"(
        <map orientation="orthogonal" width="5" height="4" tilewidth="100" tileheight="100">
        <tileset firstgid="1" tilewidth="100" tileheight="100" margin="1" spacing="2"><image source="a.png"/></tileset>
        <tileset firstgid="3" tilewidth="200" tileheight="200"><image source="b.png"/></tileset>
        <layer name="ground"><data encoding="csv">1,2,1,2,1, 2,1,2,1,2, 1,2,1,2,1, 2,1,2,1,2</data></layer>
        <layer name="houses" visible="0"><data encoding="csv">0,0,0,0,0, 0,0,0,0,0, 0,0,0,0,0, 3,0,0,0,0</data></layer>
        </map>)";

    static void packageSheetAndMap() {
        package("sheet.plist", kSheet);
        package("sheet.png", quarters().encodePng());
        package("map.tmx", kMap);
        // The period of 102 is a gap of 1, a tile of 100 and a gap of 1. The second tile thus
        // starts at 103, which agrees with the map's margin of 1 plus 100 plus its spacing of 2.
        const auto inTile = [](int at) { return at % 102 >= 1 && at % 102 <= 100; };
        package("a.png",
                painted(204, 102, [&](int x, int y) { return inTile(x) && inTile(y) ? kWhite : kRed; }).encodePng());
        package("b.png", quarters(200).encodePng());
    }

    Ref<Node> root = make<Node>();
};

}  // namespace mippo
