/*
 * Turns a text sketch into the two files of a level, puts them where the game looks first, and
 * offers the moves that the maze tests share. Control runs from play through install and
 * replaceFile to the driver, which starts the level; maze_ then holds the running scene that the
 * accessors of the fixture read. Cards and replaced files therefore have to be in place before the
 * level starts.
 */
#include "maze/MazeFixture.h"

#include "bake/maze/Legend.h"
#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "services/Utils.h"

namespace mippo {
namespace {

// Expects at least one row, and rows of equal length. The sides go on first, so the top and bottom
// walls copy a width that already includes them.
Sketch walledIn(Sketch sketch) {
    for (std::string& row : sketch) row.insert(0, "#").append("#");
    const std::string wall(sketch.front().size(), '#');
    sketch.insert(sketch.begin(), wall);
    sketch.push_back(wall);
    return sketch;
}

// Writes each number as four bytes, lowest first.
void put(Bytes& file, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<std::uint8_t>(number >> shift));
    }
}

}  // namespace

Bytes gridFileOf(const Sketch& sketch) {
    const Sketch rows = walledIn(sketch);
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    Bytes file;
    // Six numbers make a header of 24 bytes, and each cell adds seven, so cell (x, y) begins at 24
    // + 28 * (y * width + x), with y counted from the top.
    put(file, {0, 0, width, height, 32, width * height});
    std::map<char, GridCell> waypoints;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char symbol = rows[y].at(x);
            const bake::ObjectKind* kind = bake::findKind(symbol);
            put(file, {x, y, symbol == '#' ? 1 : symbol == '~' ? 3 : 0, 0, 0, 0, kind ? kind->code : 0});
            if (symbol >= 'a' && symbol <= 'f') waypoints[symbol] = {x, y};
        }
    }

    // A group for each leg, so that most waypoints occur in two.
    put(file, {std::max(static_cast<int>(waypoints.size()) - 1, 0)});
    // The map is sorted by letter, so each waypoint is joined to the next letter present: a, b and
    // c give the legs a-b and b-c. The last has no successor and ends the loop, which matches the
    // count of legs written above.
    for (const auto& [letter, from] : waypoints) {
        const auto to = waypoints.upper_bound(letter);
        if (to == waypoints.end()) break;
        file.resize(file.size() + 256);
        put(file, {1, from.x, from.y, 1, to->second.x, to->second.y});
    }
    put(file, {0, 0, 0, 0, 0});
    return file;
}

MazeTest::MazeTest() {
    std::vector<std::string> folders = files::searchPaths();
    // Goes in front of the other folders, so that the test's files are found before the game's
    // own.
    folders.insert(folders.begin(), assets_.path() + "/");
    files::setSearchPaths(folders);
}

void MazeTest::replaceFile(std::string_view extension, ByteView bytes) {
    // The path belongs to kLevel, so the two have to change together.
    ASSERT_TRUE(files::write(assets_.path() + "/classic/lev2-0" + std::string(extension), bytes));
}

void MazeTest::install(const Sketch& sketch) {
    replaceFile(".mzproj", gridFileOf(sketch));
    // The picture must measure the same as the walled grid: a sketch of 6 by 3 gives 256 by 160.
    replaceFile(".xml", asBytes(format(R"(<root width="%zu" height="%zu"><layers/></root>)",
                                       (sketch.front().size() + 2) * 32, (sketch.size() + 2) * 32)));
}

void MazeTest::play(const Sketch& sketch) {
    install(sketch);
    driver.startLevel(kLevel);
    // Each play replaces the scene held here, so references taken from an earlier one should not
    // be used afterwards.
    maze_ = &driver.waitFor<GameScene>();
}

int MazeTest::choose(Card card) {
    Utils::setCardLevel(idOf(card), kMaxCardLevel);
    utils().addCurCards(idOf(card));
    return utils().cardBonus(card);
}

void MazeTest::lead(const std::vector<Vec2>& points) {
    constexpr float kLongestLeg = 90;
    std::vector<Vec2> stroke;
    Vec2 finger = mouse().getPosition();
    for (const Vec2 point : points) {
        while (finger.distanceTo(point) > kLongestLeg) stroke.push_back(finger += (point - finger).normalized() * 60);
        stroke.push_back(finger = point);
    }
    hand().draw(stroke);
}

int MazeTest::ticksIn(float seconds) {
    const int before = maze().getRealTime();
    driver.wait(seconds);
    // The clock counts down, so time passed comes out positive and a stopped clock gives 0.
    return before - maze().getRealTime();
}

}  // namespace mippo
