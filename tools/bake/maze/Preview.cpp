/*
 * Turns maze files into one contact sheet. Patterns become a list of files, a LevelBuilder makes a
 * level from each, and the pictures that the levels share are rendered once, before the levels are
 * drawn in parallel. A level is painted from the bottom up: the room's stamps, then the routes and
 * lettered discs, then the objects that have a frame. The result is shrunk and labelled with the
 * stem of its file. Stamps find their picture by the address of a RoomImage, so the builder must
 * live until the last level is drawn.
 */
#include "bake/maze/Preview.h"

#include <fnmatch.h>

#include <algorithm>
#include <sstream>

#include "bake/core/Parallel.h"
#include "bake/maze/Level.h"
#include "bake/picture/ContactSheet.h"
#include "bake/picture/Sheet.h"

namespace mippo::bake {
namespace {

// Applies to everything but the actors, which are rendered at scale 1.
constexpr double kItemScale = 0.66;

using Frames = std::map<std::string_view, Image>;

// Files come in the order of the patterns, and a maze that fits two patterns is listed twice.
// Patterns are held against the stem of a file, without its extension.
std::vector<fs::path> matching(const Folders& folders, const std::vector<std::string>& patterns) {
    std::vector<fs::path> files;
    for (const std::string& pattern : patterns) {
        const std::size_t before = files.size();
        if (pattern.ends_with(".maze")) files.push_back(fs::absolute(pattern));
        std::ranges::copy_if(mazeSources(folders), std::back_inserter(files), [&](const fs::path& file) {
            return fnmatch(pattern.c_str(), file.stem().c_str(), 0) == 0;
        });
        // The count is taken anew for each pattern, so one that finds nothing is reported even
        // when others found files.
        if (files.size() == before) throw Error({pattern}, "matches no maze");
    }
    return files;
}

bool isActor(Role role) { return role == Role::Mippo || role == Role::Patroller || role == Role::Ghost; }

/// The game's own picture of each object, at the size that it has in play.
Frames renderObjects(Workbench& bench) {
    Frames frames;
    for (const fs::path& sheet : sheetFolders(bench.folders())) {
        const std::string name = sheet.filename();
        if (!name.starts_with("classic") && !name.starts_with("common")) continue;
        for (const Picture& picture : loadPictures(bench, pictureSources(sheet))) {
            const auto kind = std::ranges::find(kLegend, picture.name, &ObjectKind::frame);
            // The key is the legend's text and not picture.name, which ends with the loop while
            // the map goes on holding a view.
            if (kind != std::end(kLegend)) frames[kind->frame] = render(picture, isActor(kind->role) ? 1 : kItemScale);
        }
    }
    return frames;
}

// Asks for each pixel of the result which pixel of the image lands there. The image must have the
// size that stamp.image records, since the result is measured from the stamp.
Image posed(const Image& image, const Stamp& stamp) {
    Image result(stamp.width(), stamp.height());
    const int right = image.width - 1, bottom = image.height - 1;
    const auto source = [&](int x, int y) {
        switch (stamp.pose) {
            case Pose::Upright: break;
            case Pose::Mirrored: return image.at(right - x, y);
            case Pose::UpsideDown: return image.at(x, bottom - y);
            case Pose::HalfTurn: return image.at(right - x, bottom - y);
            // A quarter turn swaps the axes: an image 3 wide and 2 high becomes 2 wide and 3 high,
            // and its bottom left pixel (0, 1) lands at (0, 0).
            case Pose::TurnedRight: return image.at(y, bottom - x);
            case Pose::TurnedLeft: return image.at(right - y, x);
        }
        return image.at(x, y);
    };
    for (const auto [x, y] : cellsOf({}, result.width, result.height)) result.at(x, y) = source(x, y);
    return result;
}

Cell centreOf(Cell cell) { return cell * kCellSize + Cell{kCellSize / 2, kCellSize / 2}; }

/// The routes as dashed lines, and a lettered disc for each object that has no frame.
Image renderNotes(const Level& level, const Frames& frames) {
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << level.room.width << "' height='" << level.room.height
        << "' font-family='Noto Sans' font-size='20' font-weight='bold' text-anchor='middle'>";
    for (const Leg& leg : level.maze.legs) {
        const Cell from = centreOf(level.maze.waypoints.at(leg.from)), to = centreOf(level.maze.waypoints.at(leg.to));
        svg << "<path d='M" << from.x << ' ' << from.y << 'L' << to.x << ' ' << to.y
            << "' stroke='#E8503A' stroke-width='4' stroke-dasharray='10 8' opacity='.7'/>";
    }
    for (const MazeObject& object : level.maze.objects) {
        if (frames.contains(object.kind->frame)) continue;
        const auto [x, y] = centreOf(object.cell);
        // SVG sets text on its baseline, so the extra 7 moves the letter down to the middle of the
        // disc. CDATA lets a symbol such as an ampersand stand unescaped.
        svg << "<circle cx='" << x << "' cy='" << y
            << "' r='14' fill='#FFC533' stroke='#3B2540' stroke-width='2'/><text x='" << x << "' y='" << y + 7
            << "'><![CDATA[" << object.kind->symbol << "]]></text>";
    }
    return render({.source = {level.maze.file}, .svg = svg.str() + "</svg>"});
}

Image renderLevel(const Level& level, const std::map<const RoomImage*, Image>& images, const Frames& frames) {
    Image picture(level.room.width, level.room.height);
    for (const Stamps& layer : level.room.layers) {
        for (const Stamp& stamp : layer) picture.draw(posed(images.at(stamp.image), stamp), stamp.left, stamp.top);
    }
    // Notes go over the room but under the objects, so that a route does not hide a figure.
    picture.draw(renderNotes(level, frames), 0, 0);
    for (const MazeObject& object : level.maze.objects) {
        const auto frame = frames.find(object.kind->frame);
        if (frame == frames.end()) continue;
        const Image& image = frame->second;
        const auto [x, y] = centreOf(object.cell);
        // An actor has its cell's centre near its feet: of an image 100 high, 80 pixels are above
        // the centre and 20 below. Other objects are centred.
        const int rise = isActor(object.kind->role) ? image.height * 4 / 5 : image.height / 2;
        picture.draw(image, x - image.width / 2, y - rise);
    }
    return picture;
}

/// Each pixel is the mean of those that it stands for.
Image shrunk(const Image& image, double scale) {
    // Keeps a side between one pixel and its full length, so a scale above 1 does not enlarge.
    const auto scaled = [&](int side) { return std::clamp(static_cast<int>(side * scale), 1, side); };
    Image small(scaled(image.width), scaled(image.height));
    const auto source = [&](Cell at) {
        return Cell{at.x * image.width / small.width, at.y * image.height / small.height};
    };
    for (const Cell at : cellsOf({}, small.width, small.height)) {
        // A block reaches to where the next one starts, so the blocks cover the image without
        // overlap even when the sides do not divide. A width of 10 shrunk to 4 starts blocks at 0,
        // 2, 5 and 7, which are 2, 3, 2 and 3 wide.
        const Cell from = source(at), size = source(at + kRight + kDown) - from;
        const auto mean = [&](std::uint8_t Pixel::*channel) {
            int sum = 0;
            for (int i = 0; i < size.x * size.y; ++i)
                sum += image.at(from.x + i % size.x, from.y + i / size.x).*channel;
            return static_cast<std::uint8_t>(sum / (size.x * size.y));
        };
        small.at(at.x, at.y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), 255};
    }
    return small;
}

}  // namespace

Image previewMazes(const Folders& folders, const std::vector<std::string>& patterns, double scale) {
    Workbench bench(folders);
    const LevelBuilder builder(bench);
    std::vector<Level> levels;
    for (const fs::path& file : matching(folders, patterns)) levels.push_back(builder.build(bench.read(file), file));

    const Frames frames = renderObjects(bench);
    std::map<const RoomImage*, Image> images;
    for (const RoomImage& image : builder.images().all())
        images[&image] = renderFile(bench, roomImageSource(image.name));

    std::vector<Exhibit> exhibits(levels.size());
    // The workers share the maps and levels for reading and write to their own slot of exhibits,
    // which has its full size beforehand. That keeps the levels in order without a lock.
    parallelFor(levels.size(), [&](std::size_t i) {
        exhibits[i] = {levels[i].maze.file.stem(), shrunk(renderLevel(levels[i], images, frames), scale)};
    });
    return layOut(exhibits);
}

}  // namespace mippo::bake
