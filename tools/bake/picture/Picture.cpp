/*
 * Turns SVG text into pixels and gathers the pictures that source files describe. loadPictures
 * resolves SVG and rig files into self-contained Picture values. render draws one with librsvg
 * through cairo and converts the result to straight alpha. renderCutout trims that to the visible
 * box and goes through the bench's cache as a packed string, so a fresh frame and a cached one
 * take the same path back through unpackCutout.
 */
#include "bake/picture/Picture.h"

#include <librsvg/rsvg.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "bake/core/Files.h"
#include "bake/picture/Collage.h"
#include "bake/rig/Rig.h"
#include "engine/text/Owned.h"

namespace mippo::bake {
namespace {

// Takes over the GError, which is freed as the throw leaves. A null error gives the fallback text.
[[noreturn]] void fail(const Picture& picture, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw Error(picture.source, error ? error->message : "cannot be drawn");
}

// Cairo stores colours multiplied by alpha, so this divides it out again, rounding to the nearest.
// With alpha 128, a stored 64 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 returns early, as it
// would divide by zero.
Pixel straighten(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// Copied byte for byte in front of the compressed pixels, so its layout is part of the cache
// format.
struct CutoutHeader {
    Box box;
    int fullWidth, fullHeight;
};

std::string packCutout(const Image& whole) {
    const CutoutHeader header{whole.visibleBox(), whole.width, whole.height};
    const Image part = whole.cropped(header.box);
    const uLong rawSize = part.pixels.size() * sizeof(Pixel);
    // The worst case for this many bytes. compress2 then sets size to the length really used, and
    // the string is cut to that.
    uLongf size = compressBound(rawSize);
    std::string bytes(sizeof header + size, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    compress2(reinterpret_cast<Bytef*>(bytes.data() + sizeof header), &size,
              reinterpret_cast<const Bytef*>(part.pixels.data()), rawSize, Z_BEST_SPEED);
    bytes.resize(sizeof header + size);
    return bytes;
}

Cutout unpackCutout(const std::string& bytes, const fs::path& cache) {
    const Error damage({cache}, "holds a damaged frame; delete the folder");
    CutoutHeader header;
    // Checked before the copy, which would otherwise read past the end of a short entry.
    if (bytes.size() < sizeof header) throw damage;
    std::memcpy(&header, bytes.data(), sizeof header);
    Image part(header.box.width, header.box.height);
    uLongf size = part.pixels.size() * sizeof(Pixel);
    const auto* packed = reinterpret_cast<const Bytef*>(bytes.data() + sizeof header);
    if (uncompress(reinterpret_cast<Bytef*>(part.pixels.data()), &size, packed, bytes.size() - sizeof header) != Z_OK) {
        throw damage;
    }
    return {std::move(part), header.box.x, header.box.y, header.fullWidth, header.fullHeight};
}

}  // namespace

Image render(const Picture& picture, double scale) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error));
    if (!handle) fail(picture, error);

    RsvgRectangle page{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &page.width, &page.height)) {
        throw Error(picture.source, "<svg> needs a width and a height in points");
    }
    // Rounded to whole pixels. The cairo scale below uses the rounded size, so the drawing still
    // fills the image: 33 points at scale 0.5 give 17 pixels and a factor of 17/33.
    const double width = std::round(page.width * scale), height = std::round(page.height * scale);
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxTextureSide) {
        throw Error(picture.source, "each side must be from 1 to " + std::to_string(kMaxTextureSide) + " points");
    }

    Image image(static_cast<int>(width), static_cast<int>(height));
    std::vector<std::uint32_t> argb(image.pixels.size());
    // The surface draws straight into argb without owning it, so argb is declared first and
    // outlives it.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * 4));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    cairo_scale(cairo.get(), width / page.width, height / page.height);
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &page, &error)) fail(picture, error);
    // Cairo may hold back drawing until a flush, so the pixels are read only after it.
    cairo_surface_flush(surface.get());
    std::ranges::transform(argb, image.pixels.begin(), straighten);
    return image;
}

Image renderFile(Workbench& bench, const fs::path& svgFile, double scale) {
    // An SVG file yields exactly one picture.
    return render(loadPictures(bench, {svgFile}).at(0), scale);
}

Cutout renderCutout(const Workbench& bench, const Picture& picture) {
    const auto draw = [&] { return packCutout(render(picture)); };
    // The key holds the whole SVG text, so an edited drawing gets a new entry. Raise the number in
    // it when the packed layout or the rendering changes, or old entries will still be used.
    return unpackCutout(bench.cached("cutout 1\n" + picture.svg, draw), bench.folders().cache);
}

std::vector<fs::path> pictureSources(const fs::path& folder) {
    std::vector<fs::path> files = filesBelow(folder);
    std::erase_if(files, [](const fs::path& file) { return file.extension() != ".svg" && file.extension() != ".rig"; });
    return files;
}

std::vector<Picture> loadPictures(Workbench& bench, const std::vector<fs::path>& sources) {
    Library library(bench);
    std::vector<Picture> pictures;
    for (const fs::path& source : sources) {
        // An absolute source replaces the content folder here, as the path operator defines.
        const fs::path file = bench.folders().content / source;
        if (file.extension() == ".rig") {
            std::ranges::move(loadRig(library, file), std::back_inserter(pictures));
        } else {
            // Made first: GCC 12 destroys a member twice when a later one throws inside nested braces.
            std::string svg = Collage(library).flatten(library.open(file));
            pictures.push_back({file.stem().string() + ".png", {file}, std::move(svg)});
        }
    }
    // Stable, so pictures of equal name keep the order of their sources, and the error below
    // blames the later one and names the earlier.
    std::ranges::stable_sort(pictures, {}, &Picture::name);
    const auto twin = std::ranges::adjacent_find(pictures, {}, &Picture::name);
    if (twin != pictures.end()) throw Error(twin[1].source, twin->name + " is already made by " + twin->source.text());
    return pictures;
}

}  // namespace mippo::bake
