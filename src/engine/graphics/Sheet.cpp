/*
 * Turns an XML property list and its image into sprite frames. readSheetLayout parses the list,
 * measure compares each frame with the decoded image, and finishSheet makes the frames around one
 * shared texture. The steps must run in that order, because a frame that has not been measured
 * counts as lying outside the image. loadSheet runs them all in one go.
 */
#include "engine/graphics/Sheet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <pugixml.hpp>

#include "engine/io/Files.h"
#include "engine/platform/Log.h"

namespace mippo {
namespace {

// A property list puts each value right after its key, as a sibling. A missing key gives an empty
// node, whose children and text are empty too, so lookups can be chained without checks; of
// duplicate keys the first wins.
pugi::xml_node valueOf(pugi::xml_node dict, std::string_view key) {
    for (const pugi::xml_node entry : dict.children("key")) {
        if (key == entry.child_value()) return entry.next_sibling();
    }
    return {};
}

/// The numbers of a text such as "{{1,2},{3,4}}".
template <std::size_t Count>
std::optional<std::array<float, Count>> numbersOf(pugi::xml_node dict, std::string_view key) {
    constexpr float kLargest = 1 << 16;
    std::string_view text = valueOf(dict, key).child_value();
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        // Skips punctuation up to the next number. When none is left the text becomes empty,
        // from_chars fails and the whole result is empty.
        text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Phrased as a negated range so that NaN, which from_chars can read, is refused as well.
        if (error != std::errc() || !(number >= 0 && number <= kLargest)) return {};
        text.remove_prefix(end - text.data());
    }
    return numbers;
}

/// A frame's place; its opacity comes with the image.
std::optional<SheetLayout::Place> readFrame(pugi::xml_node key) {
    const pugi::xml_node dict = key.next_sibling();
    const auto region = numbersOf<4>(dict, "frame");
    const auto trimmed = numbersOf<4>(dict, "sourceColorRect");
    const auto size = numbersOf<2>(dict, "sourceSize");
    if (!region || !trimmed || !size) return {};
    const auto [x, y, width, height] = *region;
    const Size untrimmed{(*size)[0], (*size)[1]};
    // The list measures from the top and the offset from the bottom: a picture 60 high, 10 below
    // the top of an untrimmed 100, lies 100 - 10 - 60 = 30 above its lower edge.
    return SheetLayout::Place{.name = key.child_value(),
                              .region = {x, y, width, height},
                              .offset = {(*trimmed)[0], untrimmed.height - (*trimmed)[1] - height},
                              .size = untrimmed};
}

std::string imageNameOf(pugi::xml_node root, std::string_view plistName) {
    const std::string_view named = valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
    return named.empty() ? usualImageOf(plistName) : files::pathBeside(named, plistName);
}

}  // namespace

// "menu.plist" gives "menu.webp"; a name without a dot is kept whole and extended.
std::string usualImageOf(std::string_view plistName) {
    return std::string(plistName.substr(0, plistName.rfind('.'))) + ".webp";
}

std::optional<SheetLayout> readSheetLayout(std::string_view plistName) {
    auto text = files::read(plistName);
    pugi::xml_document document;
    // The document is parsed in place and points into the text, which is declared first and so
    // outlives it.
    const bool parsed = text && document.load_buffer_inplace(text->data(), text->size());
    const pugi::xml_node root = document.child("plist").child("dict");
    const auto keys = valueOf(root, "frames").children("key");
    if (!parsed || keys.empty()) {
        reportBadResource(plistName, text ? "not a list of frames" : "no such sheet");
        return {};
    }
    SheetLayout layout{.plist = std::string(plistName), .image = imageNameOf(root, plistName)};
    for (const pugi::xml_node key : keys) {
        // A damaged frame costs only itself, and the rest of the sheet is still used.
        if (auto frame = readFrame(key)) {
            layout.frames.push_back(std::move(*frame));
        } else {
            reportBadResource(plistName, "a frame is damaged or lies outside the image");
        }
    }
    return layout;
}

void SheetLayout::measure(const Image& picture) {
    for (Place& frame : frames) {
        const Rect& region = frame.region;
        // numbersOf lets no negative number through, so checking the far corner is enough. Image
        // rows run downwards, which makes top() the lowest edge as seen.
        frame.inside = picture.bounds().contains({region.right(), region.top()});
        // Filtering reaches one pixel beyond the region.
        frame.opaque =
            picture.isOpaque({region.left() - 1, region.bottom() - 1, region.size.width + 2, region.size.height + 2});
    }
    measured = true;
}

std::vector<Ref<SpriteFrame>> finishSheet(const SheetLayout& layout, const Ref<Texture>& texture) {
    std::vector<Ref<SpriteFrame>> frames;
    for (const SheetLayout::Place& place : layout.frames) {
        if (!place.inside) {
            reportBadResource(layout.plist, "a frame is damaged or lies outside the image");
            continue;
        }
        auto frame = make<SpriteFrame>();
        frame->name = place.name;
        frame->texture = texture;
        frame->region = place.region;
        frame->offset = place.offset;
        frame->size = place.size;
        frame->opaque = place.opaque;
        frames.push_back(std::move(frame));
    }
    return frames;
}

std::vector<Ref<SpriteFrame>> loadSheet(std::string_view plistName) {
    auto layout = readSheetLayout(plistName);
    if (!layout) return {};
    // The texture keeps this function and may call it long after loadSheet has returned, so it
    // holds its own copy of the name.
    const auto source = [name = layout->image] { return Image::load(name); };
    // Decoded once here, for both measuring and uploading.
    const auto image = source();
    if (!image) return {};
    layout->measure(*image);
    return finishSheet(*layout, make<Texture>(*image, source));
}

}  // namespace mippo
