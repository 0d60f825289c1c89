/*
 * Reads the theme table into a Theme for each world. A 'world' line opens a theme, and the
 * settings after it go to that theme through Theme::apply until the next one. Image names are
 * looked up at once, so a wrong name is reported at its own line. The themes keep pointers into
 * the RoomImages, which must outlive them.
 */
#include "bake/maze/Theme.h"

#include "bake/rig/Script.h"

namespace mippo::bake {
namespace {

// Ties the word in the table to the list that it fills, so a new list needs a field and a row
// here.
const std::map<std::string, ImageList Theme::*> kLists = {
    {"floors", &Theme::floors},     {"wallpapers", &Theme::wallpapers}, {"furniture", &Theme::furniture},
    {"hangings", &Theme::hangings}, {"daylight", &Theme::daylight},     {"corners", &Theme::corners},
    {"rugs", &Theme::rugs},         {"specks", &Theme::specks},
};

const std::string& firstWord(const Setting& setting) {
    if (setting.words.empty()) throw Error(setting.place, "'" + setting.key + "' needs a value");
    return setting.words.front();
}

int numberOf(const Setting& setting) {
    const auto number = toNumber(firstWord(setting));
    if (!number) throw Error(setting.place, "'" + setting.key + "' needs a number");
    return static_cast<int>(*number);
}

WallSet wallSetOf(const Setting& setting, const RoomImages& images) {
    // The value is a prefix: each piece is the image whose name ends in that prefix and the
    // piece's own name. One missing piece fails the whole set.
    const auto piece = [&](const std::string& name) { return images.find(firstWord(setting) + name, setting.place); };
    return {.top = piece("/Wall_Center"),
            .lowFace = piece("/Wall_End_Prospective1"),
            .rim = piece("/Wall_End_Prospective2"),
            .innerCorner = piece("/WallAngle"),
            .outerCorner = piece("/WallAngleExt")};
}

}  // namespace

void Theme::apply(const Setting& setting, const RoomImages& images) {
    if (setting.key == "walls") {
        walls = wallSetOf(setting, images);
    } else if (setting.key == "shuffle") {
        shuffle = numberOf(setting);
    } else if (const auto list = kLists.find(setting.key); list != kLists.end()) {
        ImageList& chosen = this->*list->second;
        // A later setting replaces an earlier one instead of adding to it. Without words it leaves
        // the list empty, which composeRoom refuses for floors and wallpapers.
        chosen.clear();
        for (const std::string& name : setting.words) chosen.push_back(images.find(name, setting.place));
    } else {
        throw Error(setting.place, "there is no setting '" + setting.key + "'");
    }
}

std::map<int, Theme> parseThemes(const std::string& text, const fs::path& file, const RoomImages& images) {
    std::map<int, Theme> themes;
    Theme* theme = nullptr;
    for (const SourceLine& line : meaningfulLines(text, file)) {
        const Setting setting(line);
        if (setting.key == "world") {
            // The pointer stays good while further worlds are added, because std::map does not
            // move its entries. A world that is named again carries on with the theme it had.
            theme = &themes[numberOf(setting)];
            // The world's number is the default, so worlds differ without being told to. A
            // 'shuffle' line further down overrides it.
            theme->shuffle = numberOf(setting);
        } else if (theme) {
            theme->apply(setting, images);
        } else {
            throw Error(line.place, "a theme begins with 'world: NUMBER'");
        }
    }
    return themes;
}

}  // namespace mippo::bake
