/*
 * Builds a texture sheet and its frame list from a set of pictures. writeSheet asks the cache for
 * both as one string, and on a miss makeSheet renders each distinct drawing in parallel, packs the
 * padded slots, pastes the cutouts and writes the plist. The string is split at its first zero
 * byte into the two output files. sheetFolders separately finds the folders that are named like
 * sheets.
 */
#include "bake/picture/Sheet.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>
#include <sstream>

#include "bake/core/Files.h"
#include "bake/core/Parallel.h"
#include "bake/picture/Packing.h"

namespace mippo::bake {
namespace {

// Pixels around each frame, inside its slot. The slot sizes, paste and describe all count on the
// same value.
constexpr int kPadding = 2;

/// Where the picture runs to its own edge, the padding repeats that edge, so that filtering leaves no seam in a strip.
void paste(Image& sheet, const Cutout& cutout, const Box& slot) {
    const Image& part = cutout.image;
    for (int y = 0; y < slot.height; ++y) {
        // Maps a slot row to a row of the trimmed part by way of the whole picture. If the part
        // starts at the top, slot row 0 clamps from -2 to 0 and repeats the first row. If it
        // starts 3 lower, row 0 becomes 1 - 3 = -2 and is skipped, leaving the sheet as it was.
        const int row = std::clamp(cutout.top + y - kPadding, 0, cutout.fullHeight - 1) - cutout.top;
        if (row < 0 || row >= part.height) continue;
        for (int x = 0; x < slot.width; ++x) {
            const int column = std::clamp(cutout.left + x - kPadding, 0, cutout.fullWidth - 1) - cutout.left;
            if (column >= 0 && column < part.width) sheet.at(slot.x + x, slot.y + y) = part.at(column, row);
        }
    }
}

std::string pairText(int first, int second) { return "{" + std::to_string(first) + "," + std::to_string(second) + "}"; }

// Gives text such as {{2,2},{30,40}}: position, then size.
std::string rectText(int x, int y, const Image& size) {
    return "{" + pairText(x, y) + "," + pairText(size.width, size.height) + "}";
}

// A plist dict is a flat run of key and value elements, so the two are appended together. Returns
// the value element for the caller to fill.
pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(type);
}

void addText(pugi::xml_node dict, const std::string& key, const std::string& text) {
    addEntry(dict, key, "string").text() = text.c_str();
}

// The frame rectangle leaves out the padding, so a slot at 0 gives a frame at 2. The other two
// entries tell where the trimmed part lay in the full picture.
void describe(pugi::xml_node frame, const Cutout& cutout, const Box& slot) {
    addText(frame, "frame", rectText(slot.x + kPadding, slot.y + kPadding, cutout.image));
    addText(frame, "sourceColorRect", rectText(cutout.left, cutout.top, cutout.image));
    addText(frame, "sourceSize", pairText(cutout.fullWidth, cutout.fullHeight));
}

/// The frame list, a zero byte, and the texture.
std::string makeSheet(const Workbench& bench, const fs::path& stem, const std::vector<Picture>& pictures) {
    // Frames that are drawn alike, as when a pose is held, share their pixels.
    std::map<std::string_view, std::size_t> slotOf;
    std::vector<const Picture*> distinct;
    for (const Picture& picture : pictures) {
        // emplace refuses an SVG that is already present, so only a new one takes the next index.
        // The keys are views into the pictures' own text, which must stay unchanged meanwhile.
        if (slotOf.emplace(picture.svg, distinct.size()).second) distinct.push_back(&picture);
    }

    // Sized beforehand, so that each parallel task writes only its own elements and needs no lock.
    std::vector<Cutout> cutouts(distinct.size());
    std::vector<Box> slots(distinct.size());
    parallelFor(distinct.size(), [&](std::size_t i) {
        cutouts[i] = renderCutout(bench, *distinct[i]);
        slots[i] = {0, 0, cutouts[i].image.width + 2 * kPadding, cutouts[i].image.height + 2 * kPadding};
    });
    const std::optional<Box> bounds = pack(slots, kMaxTextureSide);
    if (!bounds) {
        throw Error({bench.folders().content / "art" / stem},
                    "the frames do not fit in a sheet " + std::to_string(kMaxTextureSide) + " square");
    }
    Image texture(bounds->width, bounds->height);
    for (std::size_t i = 0; i < slots.size(); ++i) paste(texture, cutouts[i], slots[i]);

    pugi::xml_document list;
    pugi::xml_node plist = list.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node root = plist.append_child("dict");
    const pugi::xml_node frames = addEntry(root, "frames", "dict");
    // Goes through the pictures, not the distinct drawings: two names with the same SVG each get
    // an entry, both pointing at one slot.
    for (const Picture& picture : pictures) {
        const std::size_t slot = slotOf.at(picture.svg);
        describe(addEntry(frames, picture.name, "dict"), cutouts[slot], slots[slot]);
    }
    addText(addEntry(root, "metadata", "dict"), "textureFileName", stem.filename().string() + ".webp");
    std::ostringstream text;
    list.save(text, " ");
    return text.str() + '\0' + encodeWebp(texture);
}

}  // namespace

std::vector<fs::path> sheetFolders(const Folders& folders) {
    std::vector<fs::path> sheets;
    if (!fs::is_directory(folders.content / "art")) return sheets;
    for (fs::recursive_directory_iterator entry(folders.content / "art"), end; entry != end; ++entry) {
        const std::string name = entry->path().filename();
        // Accepts "walk-1" but not "walk-12", whose last character but one is a digit, nor a bare
        // "-1". The length test also keeps the index in range.
        const bool isNumbered = name.size() > 2 && name[name.size() - 2] == '-' && std::isdigit(name.back());
        if (!entry->is_directory() || !isNumbered) continue;
        sheets.push_back(entry->path());
        // Nothing inside a sheet folder is looked at, so a numbered folder within it is not a
        // sheet of its own.
        entry.disable_recursion_pending();
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(sheets);
    return sheets;
}

void writeSheet(Workbench& bench, const fs::path& stem, const std::vector<Picture>& pictures) {
    // The recipe holds what the output depends on: the stem, which names the texture in the list,
    // and each picture's name and SVG digest in order. Raise the number when makeSheet changes its
    // output, or old sheets will be reused.
    std::string recipe = "sheet 1 " + stem.string();
    for (const Picture& picture : pictures) recipe += '\n' + picture.name + ' ' + digest(picture.svg);
    const std::string both = bench.cached(recipe, [&] { return makeSheet(bench, stem, pictures); });
    const std::string_view bytes = both;
    // XML text holds no zero byte, so the first one is the divider, even though the image after it
    // may contain more.
    const std::size_t divide = bytes.find('\0');
    bench.write(stem.string() + ".plist", bytes.substr(0, divide));
    bench.write(stem.string() + ".webp", bytes.substr(divide + 1));
}

}  // namespace mippo::bake
