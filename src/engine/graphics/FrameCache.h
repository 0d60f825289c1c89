#pragma once

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sheet.h"
#include "engine/graphics/SpriteFrame.h"

namespace mippo {

/// The frames of the loaded sheets, by name.
class FrameCache {
public:
    /// Loads "menu-0.plist" with its "menu-0.webp"; free when it is loaded already. A damaged sheet is reported. One
    /// that is being preloaded is finished at once.
    void addSheet(std::string_view plistName);
    /// Starts decoding a sheet that is about to be added, on another core and beside the others asked for now.
    void preloadSheet(std::string_view plistName);
    /// Queues a sheet to be loaded ahead while the game goes on: one sheet at a time is decoded on another core and
    /// then put on the card a strip each frame, so that little memory is held besides the loaded textures.
    void loadInBackground(std::string_view plistName);
    /// Takes the background loading a step further. The runtime calls it each frame.
    void stepBackgroundLoading();
    /// Whether sheets queued by `loadInBackground` are still not all up.
    bool isLoadingInBackground() const;
    /// Sprites that show one of its frames keep their picture. A sheet still on its way in the background is forgotten.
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

    /// Put up by the background loading, not added yet.
    struct Filling {
        std::string plist;
        std::vector<Ref<SpriteFrame>> frames;
    };

    bool isKnown(std::string_view plistName) const;
    /// Whatever is known of a sheet that is not added, taken out of the background loading.
    std::vector<Ref<SpriteFrame>> takeFromBackground(std::string_view plistName);
    /// Forgets a sheet that is on its way, and what was decoded for it.
    void dropFromBackground(std::string_view plistName);
    // The steps of the background loading, last first.
    void putUpSomeOfFilling();
    void fillOnceDecoded();
    void decodeOnceRead();

    Sheets sheets_;
    Sheets ready_;
    std::optional<Filling> filling_;
    /// What the decoding thread hands over.
    struct MeasuredLayout {
        std::mutex mutex;
        std::optional<SheetLayout> layout;
    };
    /// Its list being read, then its image decoded and measured, on other threads.
    struct Decoding {
        std::string plist;
        std::future<std::optional<SheetLayout>> reading;
        std::optional<SheetLayout> layout;
        std::shared_ptr<MeasuredLayout> measured;
    };
    std::optional<Decoding> decoding_;
    std::deque<std::string> queued_;
    /// Removed, but still shown by some sprite. Their textures live on anyway, so adding one again is free.
    Sheets lingering_;
    /// Of two loaded frames with one name, the later is found until its sheet is removed.
    std::multimap<std::string_view, SpriteFrame*> frames_;
};

FrameCache& frameCache();

}  // namespace mippo
