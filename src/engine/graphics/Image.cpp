#include "engine/graphics/Image.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <future>
#include <map>

#include "engine/io/Files.h"
#include "engine/platform/Log.h"

namespace mippo {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

/// A header can claim any size, so it is checked before memory is set aside for it.
std::optional<Image> allocate(long width, long height) {
    constexpr long kMaxSide = 8192;
    constexpr long kMaxPixels = kMaxSide * kMaxSide / 2;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) return {};
    return Image{static_cast<int>(width), static_cast<int>(height), Bytes(width * height * kChannels)};
}

/// Passes each colour channel of the pixels that are not opaque through `convert(channel, alpha)`.
void convertTranslucent(Bytes& pixels, auto convert) {
    for (std::size_t at = 0; at < pixels.size(); at += kChannels) {
        const int alpha = pixels[at + kAlpha];
        if (alpha == 255) continue;
        for (std::size_t i = at; i < at + kAlpha; ++i) pixels[i] = static_cast<std::uint8_t>(convert(pixels[i], alpha));
    }
}

std::optional<Image> decodePng(ByteView encoded) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, encoded.data(), encoded.size())) return {};
    png.format = PNG_FORMAT_RGBA;
    auto image = allocate(png.width, png.height);
    const bool decoded = image && png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr);
    png_image_free(&png);
    if (!decoded) return {};
    convertTranslucent(image->pixels, [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
    return image;
}

std::optional<Image> decodeWebp(ByteView encoded) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return {};
    if (WebPGetFeatures(encoded.data(), encoded.size(), &config.input) != VP8_STATUS_OK) return {};
    auto image = allocate(config.input.width, config.input.height);
    if (!image) return {};
    config.options.use_threads = 1;
    config.output.colorspace = MODE_rgbA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {image->pixels.data(), image->width * kChannels, image->pixels.size()};
    if (WebPDecode(encoded.data(), encoded.size(), &config) != VP8_STATUS_OK) return {};
    return image;
}

std::map<std::string, std::future<std::optional<Image>>, std::less<>> preloads;

}  // namespace

std::optional<Image> Image::decode(ByteView encoded) {
    if (asText(encoded).starts_with("\x89PNG")) return decodePng(encoded);
    if (asText(encoded).starts_with("RIFF")) return decodeWebp(encoded);
    return {};
}

void Image::preload(std::string_view fileName) {
    if (preloads.contains(fileName)) return;
    if (auto encoded = files::read(fileName)) {
        preloads.emplace(fileName,
                         std::async(std::launch::async, [bytes = std::move(*encoded)] { return decode(bytes); }));
    }
}

void Image::forgetPreloads() { preloads.clear(); }

std::optional<Image> Image::load(std::string_view fileName) {
    if (const auto preloaded = preloads.find(fileName); preloaded != preloads.end()) {
        if (auto image = preloads.extract(preloaded).mapped().get()) return image;
    }
    const auto encoded = files::read(fileName);
    auto image = encoded ? decode(*encoded) : std::nullopt;
    if (!image) reportBadResource(fileName, encoded ? "not a readable PNG or WebP image" : "no such image");
    return image;
}

Bytes Image::encodePng() const {
    Bytes straight = pixels;
    convertTranslucent(straight, [](int channel, int alpha) {
        return alpha == 0 ? 0 : std::min((channel * 255 + alpha / 2) / alpha, 255);
    });
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes encoded(size);
    if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, straight.data(), 0, nullptr)) return {};
    encoded.resize(size);
    return encoded;
}

Colour Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return colour::kClear;
    const std::size_t first = (static_cast<std::size_t>(height - 1 - y) * width + x) * kChannels;
    return {pixels[first], pixels[first + 1], pixels[first + 2], pixels[first + kAlpha]};
}

bool Image::isOpaque(Rect region) const {
    const Rect inside = region.intersection(bounds());
    const auto left = static_cast<std::size_t>(inside.left());
    const auto right = static_cast<std::size_t>(inside.right());
    const auto endRow = static_cast<std::size_t>(inside.top());
    for (auto row = static_cast<std::size_t>(inside.bottom()); row < endRow; ++row) {
        for (std::size_t x = left; x < right; ++x) {
            if (pixels[(row * width + x) * kChannels + kAlpha] != 255) return false;
        }
    }
    return true;
}

}  // namespace mippo
