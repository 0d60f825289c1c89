#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/SpriteFrame.h"

namespace mippo {

/// The frames of the loaded sheets, by name.
class FrameCache {
public:
    /// Loads "menu-0.plist" with its "menu-0.webp"; free when it is loaded already. A damaged sheet is reported.
    void addSheet(std::string_view plistName);
    /// Starts on a sheet that is about to be added, so that several load at once.
    void preloadSheet(std::string_view plistName) const;
    /// Sprites that show one of its frames keep their picture.
    void removeSheet(std::string_view plistName);
    /// Frees the removed sheets that no sprite shows any more. The stage calls it when it has released a scene.
    void dropUnseenSheets();
    void clear();

    /// An unknown name is reported and gives null.
    Ref<SpriteFrame> frame(std::string_view name) const;
    /// Asks without reporting.
    bool contains(std::string_view name) const;

private:
    using Sheets = std::map<std::string, std::vector<Ref<SpriteFrame>>, std::less<>>;

    Sheets sheets_;
    /// Removed, but still shown by some sprite. Their textures live on anyway, so adding one again is free.
    Sheets lingering_;
    /// Of two loaded frames with one name, the later is found until its sheet is removed.
    std::multimap<std::string_view, SpriteFrame*> frames_;
};

FrameCache& frameCache();

}  // namespace mippo
