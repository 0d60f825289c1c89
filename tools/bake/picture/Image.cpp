/*
 * Measures, crops and blends images, and encodes them with libpng and libwebp into strings of
 * bytes. Both encoders read the pixel vector directly as RGBA bytes, so they depend on Pixel
 * staying four bytes in the order r, g, b, a, and on rows following each other without padding. A
 * failed encoding throws.
 */
#include "bake/picture/Image.h"

#include <png.h>
#include <webp/encode.h>

#include <algorithm>
#include <stdexcept>

namespace mippo::bake {

Box Image::visibleBox() const {
    // The limits start inside out, so the first visible pixel sets them all, and a `right` still
    // at -1 means that none was found.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? Box{0, 0, 1, 1} : Box{left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(const Box& box) const {
    Image part(box.width, box.height);
    // The box must lie within the image, because whole rows are copied without clipping.
    for (int y = 0; y < box.height; ++y) std::copy_n(&at(box.x, box.y + y), box.width, &part.at(0, y));
    return part;
}

void Image::draw(const Image& over, int left, int top) {
    // The bounds clip to both images: with top = -2, drawing starts at row 2 of `over`, which
    // lands on row 0 here.
    for (int y = std::max(0, -top); y < std::min(over.height, height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(over.width, width - left); ++x) {
            const Pixel ink = over.at(x, y);
            Pixel& ground = at(left + x, top + y);
            const auto mix = [&](int above, int below) {
                // The sum is made in int, as it can reach 255 * 255. Ink 200 over ground 100 at
                // alpha 128 gives 38300 / 255 = 150, rounded down.
                return static_cast<std::uint8_t>((above * ink.a + below * (255 - ink.a)) / 255);
            };
            ground = {mix(ink.r, ground.r), mix(ink.g, ground.g), mix(ink.b, ground.b), 255};
        }
    }
}

std::string encodePng(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA};
    // This is an upper bound; the call below replaces it with the true size, to which the string
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + png.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string encodeWebp(const Image& image) {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 0) || !WebPPictureInit(&picture)) {
        throw std::runtime_error("libwebp is not the version that the baker was built with");
    }
    std::string bytes;
    // Lossless encoding works on ARGB, and the flag must be set before the import, which fills the
    // buffer that it selects.
    picture.use_argb = 1;
    picture.width = image.width;
    picture.height = image.height;
    picture.custom_ptr = &bytes;
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
        // The encoder may deliver its output in several pieces, so each is appended.
        static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const auto* rgba = reinterpret_cast<const std::uint8_t*>(image.pixels.data());
    const bool encoded = WebPPictureImportRGBA(&picture, rgba, image.width * 4) && WebPEncode(&config, &picture);
    // The picture's buffers are released before the check, so a failure does not leak them.
    WebPPictureFree(&picture);
    if (!encoded) throw std::runtime_error("cannot encode a WebP");
    return bytes;
}

}  // namespace mippo::bake
