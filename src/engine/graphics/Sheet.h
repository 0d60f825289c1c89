#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/SpriteFrame.h"

namespace mippo {

/// The frames that a property list describes, with their texture. A missing or damaged sheet is reported and gives
/// none.
std::vector<Ref<SpriteFrame>> loadSheet(std::string_view plistName);

/// A sheet read in steps, for loading it in the background: its list, then its image, then its texture. It is plain
/// data, so that another thread can read and measure it.
struct SheetLayout {
    struct Place {
        std::string name;
        Rect region;
        Vec2 offset;
        Size size;
        /// Once measured: whether it lies in the image, and whether nothing shows through it at its filtered edge.
        bool inside = false;
        bool opaque = false;
    };

    std::string plist;
    std::string image;
    std::vector<Place> frames;
    bool measured = false;

    void measure(const Image& picture);
};

/// A missing or damaged list is reported and gives nothing; damaged frames are reported and left out.
std::optional<SheetLayout> readSheetLayout(std::string_view plistName);
/// The measured frames that lie in the image, showing `texture`; the others are reported.
std::vector<Ref<SpriteFrame>> finishSheet(const SheetLayout& layout, const Ref<Texture>& texture);

/// The image that goes with a sheet whose list names no other.
std::string usualImageOf(std::string_view plistName);

}  // namespace mippo
