#pragma once

#include "bake/picture/Picture.h"

namespace mippo::bake {

struct RoomImage {
    fs::path name;  ///< As in `pngPos`.
    int width = 0, height = 0;
};

/// Every image that a room can be made of, with the size that its drawing has.
class RoomImages {
public:
    explicit RoomImages(Workbench& bench);

    const std::vector<RoomImage>& all() const { return images_; }

    /// The one image whose name ends this way ("Sofa", "FloorA/Floor01"); otherwise an `Error` that blames `user`.
    const RoomImage* find(const std::string& ending, const Place& user) const;

private:
    std::vector<RoomImage> images_;
};

/// The SVG that a room image is drawn in, from content/.
fs::path roomImageSource(const fs::path& name);

/// Every room image as a PNG that fills its range in `pngPos` exactly. An image that is too large is an `Error`.
std::string packRoomImages(Workbench& bench);

/// The PNG, brought to exactly `size` bytes with a chunk that decoders skip.
std::string padPng(std::string png, std::size_t size, const Place& source);

}  // namespace mippo::bake
