#include "engine/graphics/FrameCache.h"

#include <algorithm>

#include "engine/graphics/Sheet.h"
#include "engine/platform/Log.h"

namespace mippo {

void FrameCache::addSheet(std::string_view plistName) {
    if (sheets_.contains(plistName)) return;
    auto lingering = lingering_.extract(std::string(plistName));
    auto frames = lingering ? std::move(lingering.mapped()) : loadSheet(plistName);
    if (frames.empty()) return;
    for (const auto& frame : frames) frames_.emplace(frame->name, frame.get());
    sheets_.emplace(plistName, std::move(frames));
}

void FrameCache::removeSheet(std::string_view plistName) {
    const auto sheet = sheets_.find(plistName);
    if (sheet == sheets_.end()) return;
    for (const auto& frame : sheet->second) {
        const auto [first, last] = frames_.equal_range(frame->name);
        frames_.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == frame.get(); }));
    }
    lingering_.insert(sheets_.extract(sheet));
    dropUnseenSheets();
}

void FrameCache::preloadSheet(std::string_view plistName) const {
    if (!sheets_.contains(plistName) && !lingering_.contains(plistName)) Image::preload(usualImageOf(plistName));
}

void FrameCache::dropUnseenSheets() {
    std::erase_if(lingering_, [](const auto& sheet) {
        return std::ranges::all_of(sheet.second, [](const auto& frame) { return frame->referenceCount() == 1; });
    });
}

void FrameCache::clear() {
    frames_.clear();
    sheets_.clear();
    lingering_.clear();
    Image::forgetPreloads();
}

Ref<SpriteFrame> FrameCache::frame(std::string_view name) const {
    const auto [first, last] = frames_.equal_range(name);
    if (first != last) return std::prev(last)->second;
    reportBadResource(name, "no loaded sheet has this frame");
    return nullptr;
}

bool FrameCache::contains(std::string_view name) const { return frames_.contains(name); }

FrameCache& frameCache() {
    static FrameCache cache;
    return cache;
}

}  // namespace mippo
