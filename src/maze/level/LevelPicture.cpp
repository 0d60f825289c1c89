/*
 * Builds a level's room picture by drawing many small packed images into one texture.
 * composeLevelPicture() reads and checks the XML, opens the canvas and hands the layers to
 * drawPieces(), which finds each image, has layOutRoomPiece() place it and renders it at once. The
 * pieces are measured downwards from the top and the canvas upwards from the bottom, so the
 * picture's height is needed to place each of them.
 */
#include "maze/level/LevelPicture.h"

#include <pugixml.hpp>

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/io/Files.h"
#include "engine/platform/Log.h"
#include "maze/level/PackedImages.h"
#include "services/Utils.h"
#include "services/text/Format.h"

namespace mippo {
namespace {

constexpr int kLargestSide = 4096;

// pugixml answers a missing element or attribute with empty text instead of failing, so
// leadingNumber() decides what an absent one counts as.
int numberOf(pugi::xml_node element, const char* attribute) {
    return leadingNumber(element.attribute(attribute).value());
}

RoomPiece readPiece(pugi::xml_node element) {
    const auto isSet = [&](const char* flag) { return numberOf(element, flag) == 1; };
    return {{numberOf(element, "x"), numberOf(element, "y")},
            isSet("flipX"),
            isSet("flipY"),
            isSet("rot90"),
            isSet("rot270")};
}

/// An even length has a whole half, so the image stays sharp.
float evenLength(float length) { return length - static_cast<float>(static_cast<int>(length) % 2); }

/// What turning an image about its corner moves it by, depending on how it is mirrored.
Vec2 turnCorrection(const RoomPiece& piece, Vec2 extent, bool upsideDown) {
    // Both are in the file's own directions, where y grows downwards.
    const Vec2 across{extent.x, 0};
    const Vec2 down{0, extent.y};
    Vec2 correction;
    if (piece.rot90) correction += piece.flipX ? (upsideDown ? down : -across) : (upsideDown ? across : -down);
    if (piece.rot270) correction += piece.flipX ? (upsideDown ? -across : -down) : (upsideDown ? down : across);
    return correction;
}

/// Returns what is wrong with the file; nothing when every piece was drawn.
std::string drawPieces(pugi::xml_node layers, int pictureHeight) {
    const std::string packedFile = files::fullPath(kPackedImageFile);
    // Pieces are drawn in file order, so later ones cover earlier ones. The canvas must be open,
    // since each piece is rendered as soon as it is placed.
    for (const pugi::xml_node layer : layers.children("layer")) {
        for (const pugi::xml_node element : layer.children("sprite")) {
            const std::string name =
                std::string(element.attribute("atlas").value()) + element.attribute("sprite").value() + ".png";
            const PackedImage* packed = findPackedImage(name);
            if (!packed) return "there is no room image " + name;
            const Ref<Sprite> image = Utils::getData(packedFile, packed->begin, packed->end, name);
            if (!image || !image->frame()) return name + " cannot be read from " + std::string(kPackedImageFile);
            layOutRoomPiece(*image, readPiece(element), pictureHeight);
            image->render(renderer());
        }
    }
    return {};
}

}  // namespace

void layOutRoomPiece(Node& image, const RoomPiece& piece, int pictureHeight) {
    const bool turned = piece.rot90 || piece.rot270;
    // A quarter turn swaps the meaning of flipY: a turned piece is mirrored vertically when flipY
    // is not set.
    const bool upsideDown = piece.flipY != turned;
    Vec2 extent{evenLength(image.width()), evenLength(image.height())};
    // From here on the extent is that of the space covered in the picture, not of the image before
    // its turn.
    if (turned) std::swap(extent.x, extent.y);

    // Take a 40 by 20 image with its centre at (100, 60) and only rot90 set. Its extent is 20 by
    // 40 and it counts as upside down, so the corner goes from (90, 80) to (110, 80), and then to
    // (110, 40). In a picture 600 high it is placed at (110, 560).
    Vec2 corner = piece.centre + Vec2{-extent.x / 2, extent.y / 2} + turnCorrection(piece, extent, upsideDown);
    // A negative scale makes the image grow the other way from its anchor, so the anchor moves to
    // the opposite edge.
    if (piece.flipX) corner.x += extent.x;
    if (upsideDown) corner.y -= extent.y;

    if (turned) image.setRotation(piece.rot270 ? 270 : 90);
    image.setScale(piece.flipX ? -1 : 1, upsideDown ? -1 : 1);
    image.placeAt({std::floor(corner.x), static_cast<float>(pictureHeight) - std::floor(corner.y)},
                  anchor::kBottomLeft);
}

Ref<Texture> composeLevelPicture(const std::string& stem) {
    const std::string name = "classic/" + stem + ".xml";
    const auto refuse = [&](std::string_view reason) {
        reportBadResource(name, reason);
        return nullptr;
    };

    const auto file = files::read(name);
    if (!file) return refuse("it cannot be read");
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(file->data(), file->size()); !parsed) {
        return refuse(parsed.description());
    }
    const pugi::xml_node root = document.child("root");
    const int width = numberOf(root, "width");
    const int height = numberOf(root, "height");
    // Checked before the canvas is made, so that a bad file cannot ask for an empty or enormous
    // texture.
    if (std::min(width, height) <= 0 || std::max(width, height) > kLargestSide) {
        return refuse("it has no sensible size");
    }

    RenderTexture canvas(width, height);
    canvas.begin();
    // The fault is kept until the canvas has been closed; returning sooner would leave begin()
    // without its end(). A half-drawn picture is then dropped.
    const std::string fault = drawPieces(root.child("layers"), height);
    canvas.end();
    if (!fault.empty()) return refuse(fault);
    return canvas.texture();
}

}  // namespace mippo
