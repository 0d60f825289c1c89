/*
 * Gathers the pictures that the patterns ask for, renders them and arranges them in rows on one
 * opaque image. contactSheet loads everything first through a single Workbench, and only the
 * rendering that follows runs in parallel. Its results go to layOut, which first gives each cell a
 * position while measuring the sheet, and then draws on a sheet of exactly that size.
 */
#include "bake/picture/ContactSheet.h"

#include <fnmatch.h>

#include <algorithm>
#include <sstream>

#include "bake/core/Parallel.h"
#include "bake/picture/Sheet.h"

namespace mippo::bake {
namespace {

constexpr int kRowWidth = 1800;
constexpr int kGap = 6;
constexpr int kCaptionHeight = 14;
// An estimate of the letter width that sizes captions without measuring text: a name of 4 letters
// gets 4 * 6 + 6 = 30 pixels.
constexpr int kLetterWidth = 6;
constexpr Pixel kTable{104, 114, 132, 255};
constexpr Pixel kCard{136, 148, 164, 255};

std::vector<Picture> matching(Workbench& bench, const std::vector<std::string>& patterns) {
    std::vector<fs::path> folders = sheetFolders(bench.folders());
    folders.push_back(bench.folders().content / "art/pictures");
    std::map<fs::path, std::vector<Picture>> loaded;
    std::vector<Picture> chosen;
    for (const std::string& pattern : patterns) {
        const std::size_t before = chosen.size();
        if (pattern.ends_with(".svg") || pattern.ends_with(".rig")) {
            std::ranges::move(loadPictures(bench, {fs::absolute(pattern)}), std::back_inserter(chosen));
            continue;
        }
        const auto matches = [&](const fs::path& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; };
        for (const fs::path& folder : folders) {
            // A folder is loaded when a pattern first needs it and then serves the later patterns
            // too, which is why its pictures are copied out and not moved.
            if (!loaded.contains(folder)) loaded[folder] = loadPictures(bench, pictureSources(folder));
            std::ranges::copy_if(loaded[folder], std::back_inserter(chosen), [&](const Picture& picture) {
                // A pattern can equal the folder's name, which takes all of its pictures, or match
                // a picture's name with or without the extension.
                return folder.filename() == pattern || matches(picture.name) || matches(fs::path(picture.name).stem());
            });
        }
        if (chosen.size() == before) throw Error({pattern}, "matches no picture");
    }
    return chosen;
}

Image caption(const std::string& name) {
    std::ostringstream svg;
    // CDATA lets a name contain & or < without escaping.
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << name.size() * kLetterWidth + kGap << "' height='"
        << kCaptionHeight << "'><text y='11' font-family='Noto Sans' font-size='11' fill='white'><![CDATA[" << name
        << "]]></text></svg>";
    return render({.source = {name}, .svg = svg.str()});
}

Image plain(int width, int height, Pixel colour) {
    Image image(width, height);
    std::ranges::fill(image.pixels, colour);
    return image;
}

}  // namespace

Image layOut(const std::vector<Exhibit>& exhibits) {
    struct Slot {
        const Image& image;
        Image caption;
        int x = 0, y = 0;
    };
    std::vector<Slot> cells;
    cells.reserve(exhibits.size());
    for (const Exhibit& exhibit : exhibits) cells.push_back({exhibit.image, caption(exhibit.name)});

    int x = kGap, y = kGap, width = kGap, height = kGap;
    for (Slot& cell : cells) {
        const int cellWidth = std::max(cell.image.width, cell.caption.width) + kGap;
        // The first cell of a row is never wrapped, so a picture wider than the row still gets a
        // place. With cells of 706, the third would end at 6 + 3 * 706 = 2124, past 1800, and
        // starts a new row.
        if (x > kGap && x + cellWidth > kRowWidth) {
            x = kGap;
            y = height;
        }
        cell.x = x;
        cell.y = y;
        x += cellWidth;
        width = std::max(width, x);
        // The height follows the tallest cell so far, so it is also where the next row can start.
        height = std::max(height, y + cell.image.height + kCaptionHeight + kGap);
    }

    Image sheet = plain(width, height, kTable);
    for (const Slot& cell : cells) {
        // The card shows the picture's full extent, including its transparent margins.
        sheet.draw(plain(cell.image.width, cell.image.height, kCard), cell.x, cell.y);
        sheet.draw(cell.image, cell.x, cell.y);
        sheet.draw(cell.caption, cell.x, cell.y + cell.image.height);
    }
    return sheet;
}

Image contactSheet(const Folders& folders, const std::vector<std::string>& patterns, double scale) {
    Workbench bench(folders);
    const std::vector<Picture> pictures = matching(bench, patterns);
    std::vector<Exhibit> exhibits(pictures.size());
    // Each call writes only its own element of a vector that already has its final size, so no
    // lock is needed.
    parallelFor(pictures.size(), [&](std::size_t i) {
        exhibits[i] = {fs::path(pictures[i].name).stem(), render(pictures[i], scale)};
    });
    return layOut(exhibits);
}

}  // namespace mippo::bake
