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

/// A sheet read in steps, for loading it in the background: its list, then its image measured on another thread,
/// then its texture.
struct SheetLayout {
    std::string plist;
    std::string image;
    /// Without their texture and their opacity.
    std::vector<Ref<SpriteFrame>> frames;
};

/// What a sheet's image says of each of its frames: plain data, which another thread can fill.
struct FrameMeasures {
    explicit FrameMeasures(const SheetLayout& layout);
    void measure(const Image& image);
    bool isMeasured() const { return inside.size() == regions.size(); }

    std::vector<Rect> regions;
    /// Whether each lies in the image.
    std::vector<bool> inside;
    /// Whether nothing shows through each, even at its filtered edge.
    std::vector<bool> opaque;
};

/// A missing or damaged list is reported and gives nothing; damaged frames are reported and left out.
std::optional<SheetLayout> readSheetLayout(std::string_view plistName);
/// The measured frames that lie in the image, showing `texture`; the others are reported.
std::vector<Ref<SpriteFrame>> finishSheet(SheetLayout layout, const FrameMeasures& measures,
                                          const Ref<Texture>& texture);

/// The image that goes with a sheet whose list names no other.
std::string usualImageOf(std::string_view plistName);

}  // namespace mippo
