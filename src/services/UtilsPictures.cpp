// Sprite sheets, animations, labels and packed images.

#include "engine/action/Animation.h"
#include "engine/graphics/FrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/Resources.h"
#include "services/Utils.h"
#include "services/text/Format.h"

namespace mippo {
namespace {

/// Sheets come and go in groups, one bit each.
enum SheetGroup : unsigned {
    kCommon = 1 << 0,
    kMenus = 1 << 1,
    kRunner = 1 << 2,
    kZorvHouse = 1 << 3,
    kGarden = 1 << 4,
    kMippoHouse = 1 << 5,
    kMaze = 1 << 6,
    kMatch3 = 1 << 7,
};

struct Sheet {
    const char* plist;
    SheetGroup group;
};

constexpr Sheet kSheets[] = {
    {"common-0.plist", kCommon},
    {"menu-0.plist", kMenus},
    {"menu-1.plist", kMenus},
    {"classic/classic-0.plist", kMaze},
    {"classic/classic-1.plist", kMaze},
    {"match3/match3-0.plist", kMatch3},
    {"runner/runner-0.plist", kRunner},
    {"runner/runner-1.plist", kRunner},
    {"runner/runner-2.plist", kRunner},
    {"runner/runner-3.plist", kRunner},
    {"runner/env_zorv-0.plist", kZorvHouse},
    {"runner/env_zorv-1.plist", kZorvHouse},
    {"runner/env_garden-0.plist", kGarden},
    {"runner/env_mippo-0.plist", kMippoHouse},
};

// The common sheets are listed for the menus alone, since updateTextures() never takes them out
// once they are in. A kind without sheets gives 0.
unsigned groupsOf(SheetKind kind) {
    switch (kind) {
        case SheetKind::Menus: return kCommon | kMenus;
        case SheetKind::RunnerZorv: return kRunner | kZorvHouse;
        case SheetKind::RunnerGarden: return kRunner | kGarden;
        case SheetKind::RunnerMippo: return kRunner | kMippoHouse;
        case SheetKind::MazeFirst:
        case SheetKind::MazeSecond:
        case SheetKind::Maze: return kMaze;
        case SheetKind::Match3: return kMatch3 | kMippoHouse;
        default: return 0;
    }
}

/// Burmese letters stack, and need the room.
constexpr float kBurmeseSizeCut = 2;
/// The packaged faces are too slender to be read over pictures as they are.
constexpr float kBoldness = 0.018f;

}  // namespace

// Swaps sheets by group, so what two screens share stays loaded: from `RunnerZorv` to
// `RunnerGarden` the runner's own sheets remain, the `kZorvHouse` ones go and the `kGarden` one
// comes in.
void Utils::updateTextures(SheetKind kind) {
    if (kind == textureKind) return;
    // Noted even when the kind has no sheets. Those of the screen before then stay loaded, and
    // going back to it runs the full pass again, which removes none of the sheets it wants.
    textureKind = kind;
    const unsigned wanted = groupsOf(kind);
    if (wanted == 0) return;

    // Out before in: less memory at the peak, and sheets of different screens may share frame names.
    for (const Sheet& sheet : kSheets) {
        if ((sheet.group & (wanted | kCommon)) == 0) frameCache().removeSheet(sheet.plist);
    }
    // Those that are neither preloaded nor loaded in the background yet are decoded side by side.
    preloadTextures(kind);
    for (const Sheet& sheet : kSheets) {
        if ((sheet.group & wanted) != 0) frameCache().addSheet(sheet.plist);
    }
}

// Leaves `textureKind` alone, so a later updateTextures() for the same kind still does the swap
// and adds the frames.
void Utils::preloadTextures(SheetKind kind) {
    for (const Sheet& sheet : kSheets) {
        if ((sheet.group & groupsOf(kind)) != 0) frameCache().preloadSheet(sheet.plist);
    }
}

// Picks the same sheets as preloadTextures() and also leaves `textureKind` as it is;
// updateTextures() must still be called before the screen relies on its frames.
void Utils::loadTexturesInBackground(SheetKind kind) {
    for (const Sheet& sheet : kSheets) {
        if ((sheet.group & groupsOf(kind)) != 0) frameCache().loadInBackground(sheet.plist);
    }
}

bool Utils::isLoadingTexturesInBackground() { return frameCache().isLoadingInBackground(); }

Ref<Animation> Utils::loadAnim(std::string_view nameFormat, int first, int last, float delay, int loops,
                               bool restoreFrame) {
    std::vector<std::string> names;
    // Both ends are included: "mippo_run_%02d.png" from 1 to 3 gives the names ending in 01, 02
    // and 03. With `first` above `last` the list is empty; it does not count backwards.
    for (int number = first; number <= last; ++number) names.push_back(formatText(nameFormat, number));
    return loadAnim(names, delay, loops, restoreFrame);
}

Ref<Animation> Utils::loadAnim(const std::vector<std::string>& frameNames, float delay, int loops, bool restoreFrame) {
    std::vector<Ref<SpriteFrame>> frames;
    for (const std::string& name : frameNames) {
        // A name without a frame is skipped, so the animation gets shorter instead of holding an
        // empty frame. If no name is found, it is made with no frames at all.
        if (Ref<SpriteFrame> frame = frameCache().frame(name)) frames.push_back(std::move(frame));
    }
    return make<Animation>(std::move(frames), delay, loops, restoreFrame);
}

// The style is the same for every label made here, except that "my", the language code of Burmese,
// takes 2 off the size: 20 becomes 18.
Ref<Label> Utils::createWithTTF(std::string_view text, std::string_view fontFile, float fontSize, Size dimensions,
                                HAlign horizontal, VAlign vertical) const {
    return make<Label>(text, TextStyle{.font = std::string(fontFile),
                                       .size = languageCode == "my" ? fontSize - kBurmeseSizeCut : fontSize,
                                       .box = dimensions,
                                       .horizontal = horizontal,
                                       .vertical = vertical,
                                       .boldness = kBoldness});
}

// Makes a sprite from an image packed between two offsets of a larger file. The cache is asked by
// `cacheKey` alone, so a key must stand for one path and range; reused for another picture, it
// would bring back the first.
Ref<Sprite> Utils::getData(const std::string& path, long begin, long end, const std::string& cacheKey) {
    if (path.empty()) return nullptr;
    if (const Ref<Texture> cached = textureCache().find(cacheKey)) return make<Sprite>(cached);

    // The loader captures by value, so it holds its own path and offsets and does not depend on
    // this call's arguments.
    const Ref<Texture> texture = Texture::load([=] { return Image::decode(getPartialData(path, begin, end)); });
    if (texture) {
        textureCache().insert(cacheKey, texture);
    } else {
        // A failed load is reported and not cached, so the next call tries again. The caller still
        // gets a sprite, made from a null texture; only an empty path gives a null sprite.
        reportBadResource(cacheKey, "is no image in " + path);
    }
    return make<Sprite>(texture);
}

}  // namespace mippo
