/*
 * Knows the room images listed in pngPos and packs them into one block of bytes. The constructor
 * reads just the sizes from the drawings, which is enough to compose a room. packRoomImages
 * renders the drawings, encodes them as PNG and pads each result to its range, so that the offsets
 * in pngPos stay true.
 */
#include "bake/maze/RoomImages.h"

#include <zlib.h>

#include <algorithm>

#include "bake/core/Parallel.h"
#include "bake/picture/Library.h"
#include "maze/level/PackedImages.h"

namespace mippo::bake {
namespace {

/// A chunk's length, type and checksum. The chunk that ends a PNG is just that.
constexpr std::size_t kEmptyChunkSize = 12;

// Gives the low 32 bits as four bytes, highest first, as PNG wants them: 258 becomes 0, 0, 1, 2.
std::string bigEndian(std::size_t number) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(number >> shift));
    return bytes;
}

// The checksum covers the type and the data but not the length, so the two are joined first.
std::string chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return bigEndian(data.size()) + body +
           bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

// The colour must be opaque, because the palette written by encodeOneColourPng has no alpha. The
// image needs at least one pixel.
bool isOneSolidColour(const Image& image) {
    const Pixel first = image.pixels.front();
    return first.a == 255 && std::ranges::all_of(image.pixels, [&](Pixel pixel) { return pixel == first; });
}

/// One bit a pixel and a palette of one: the only way that an image fits the smallest range.
std::string encodeOneColourPng(const Image& image) {
    // A row is a filter byte and then its bits, rounded up to whole bytes: 10 pixels take 1 + 2 =
    // 3 bytes. All zeros mean no filter and palette entry 0 throughout.
    const std::vector<Bytef> rows(static_cast<std::size_t>(1 + (image.width + 7) / 8) * image.height);
    // The bound is the worst case. compress2 replaces size with the true length, and the string is
    // cut to it.
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, rows.data(), rows.size(), Z_BEST_COMPRESSION);
    packed.resize(size);

    // Listed as single characters, because a string literal would end at the first zero.
    const std::string oneBitWithPalette{1, 3, 0, 0, 0};
    const Pixel colour = image.pixels.front();
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(image.width) + bigEndian(image.height) + oneBitWithPalette) +
           chunk("PLTE", {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)}) +
           chunk("IDAT", packed) + chunk("IEND", "");
}

std::string bakeRoomImage(Workbench& bench, const PackedImage& row) {
    const Picture picture = loadPictures(bench, {roomImageSource(row.name)}).at(0);
    const auto draw = [&] {
        const Image image = render(picture);
        return isOneSolidColour(image) ? encodeOneColourPng(image) : encodePng(image);
    };
    // The key holds the whole SVG text, so an edited drawing gets a key of its own. Padding stays
    // outside the cached work, as it depends on the range and not on the drawing.
    return padPng(bench.cached("room image 1\n" + picture.svg, draw), row.end - row.begin, picture.source);
}

}  // namespace

RoomImages::RoomImages(Workbench& bench) {
    Library library(bench);
    for (const PackedImage& row : pngPos) {
        const Drawing& drawing = library.open(bench.folders().content / roomImageSource(row.name));
        const pugi::xml_node svg = drawing.xml.document_element();
        const RoomImage image{row.name, svg.attribute("width").as_int(), svg.attribute("height").as_int()};
        // as_int gives 0 for a missing attribute, so this catches that too.
        if (image.width <= 0 || image.height <= 0) throw Error({drawing.file}, "<svg> needs a width and a height");
        images_.push_back(image);
    }
}

// The slash before the ending makes "Sofa" match Sofa.png in some folder but not BigSofa.png. The
// pointer stays good as long as this object, whose list is filled in the constructor and not
// changed later.
const RoomImage* RoomImages::find(const std::string& ending, const Place& user) const {
    const std::string tail = "/" + ending + ".png";
    const auto matches = [&](const RoomImage& image) { return image.name.native().ends_with(tail); };
    if (std::ranges::count_if(images_, matches) != 1)
        throw Error(user, "'" + ending + "' does not name one room image");
    return &*std::ranges::find_if(images_, matches);
}

fs::path roomImageSource(const fs::path& name) { return ("art/rooms" / name).replace_extension(".svg"); }

std::string padPng(std::string png, std::size_t size, const Place& source) {
    if (png.size() == size) return png;
    // Padding costs a whole chunk, so a PNG has to fit exactly or leave at least 12 bytes. In a
    // range of 100 bytes, 100 and 88 are fine, but 89 to 99 are refused.
    if (png.size() + kEmptyChunkSize > size) {
        throw Error(source, "its PNG takes " + std::to_string(png.size()) + " bytes, but pngPos leaves room for " +
                                std::to_string(size - kEmptyChunkSize));
    }
    const std::string padding(size - png.size() - kEmptyChunkSize, '\0');
    // The padding goes in front of the closing chunk, which must stay last in a PNG. The small
    // first letter of the type marks a chunk that a decoder may ignore.
    return png.insert(png.size() - kEmptyChunkSize, chunk("paDd", padding));
}

std::string packRoomImages(Workbench& bench) {
    // The last row sets the length, so no other range may end beyond it. Workers write straight
    // into the string, which relies on the ranges being apart.
    std::string packed(pngPos.back().end, '\0');
    parallelFor(pngPos.size(), [&](std::size_t i) {
        std::ranges::copy(bakeRoomImage(bench, pngPos[i]), packed.begin() + pngPos[i].begin);
    });
    return packed;
}

}  // namespace mippo::bake
