/*
 * Finds frames by name and loads their sheets, at once or a little each frame. A background sheet
 * moves from `queued_` through `decoding_` and `filling_` to `ready_`, and addSheet() can take it
 * over at each of these stages. A removed sheet waits in `lingering_` while one of its frames is
 * still held elsewhere. `frames_` owns nothing: its names and pointers lead into the frames that
 * `sheets_` holds, so its entries must go before those frames can.
 */
#include "engine/graphics/FrameCache.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/graphics/Sheet.h"
#include "engine/platform/Log.h"

namespace mippo {

namespace {

/// The background loading puts a sheet on the card in strips of this size, for at most this long a frame: little beside
/// a frame's drawing on a software driver.
constexpr std::size_t kStripBytes = std::size_t{512} << 10;
constexpr auto kMostTimePerStep = std::chrono::microseconds(1000);

}  // namespace

void FrameCache::addSheet(std::string_view plistName) {
    if (sheets_.contains(plistName)) return;
    auto lingering = lingering_.extract(std::string(plistName));
    auto frames = lingering ? std::move(lingering.mapped()) : takeFromBackground(plistName);
    if (frames.empty()) frames = loadSheet(plistName);
    // Nothing is recorded for a failed sheet, so the next call tries it again.
    if (frames.empty()) return;
    for (const auto& frame : frames) frames_.emplace(frame->name, frame.get());
    // Moving the list moves the references and not the frames, so the pointers just stored stay
    // good.
    sheets_.emplace(plistName, std::move(frames));
}

std::vector<Ref<SpriteFrame>> FrameCache::takeFromBackground(std::string_view plistName) {
    if (auto ready = ready_.extract(std::string(plistName))) return std::move(ready.mapped());
    if (filling_ && filling_->plist == plistName) {
        auto frames = std::move(std::exchange(filling_, std::nullopt)->frames);
        // The largest size asks for all that is left in one go. front() exists because
        // fillOnceDecoded() never keeps an empty list.
        frames.front()->texture->putUpSome(std::numeric_limits<std::size_t>::max());
        return frames;
    }
    // What is being decoded is taken by the load; what is queued is loaded now.
    if (decoding_ && decoding_->plist == plistName) decoding_.reset();
    std::erase(queued_, plistName);
    return {};
}

void FrameCache::dropFromBackground(std::string_view plistName) {
    ready_.erase(std::string(plistName));
    if (filling_ && filling_->plist == plistName) filling_.reset();
    if (decoding_ && decoding_->plist == plistName) {
        // Decoding of the image is begun only once the layout is known, so before that there is
        // nothing to forget.
        if (decoding_->layout) Image::forgetPreload(decoding_->layout->image);
        // If the list is still being read, destroying its std::async future waits for that thread
        // to finish.
        decoding_.reset();
    }
    std::erase(queued_, plistName);
}

void FrameCache::removeSheet(std::string_view plistName) {
    dropFromBackground(plistName);
    const auto sheet = sheets_.find(plistName);
    if (sheet == sheets_.end()) return;
    for (const auto& frame : sheet->second) {
        const auto [first, last] = frames_.equal_range(frame->name);
        // Another sheet may have a frame of the same name, so the entry is picked by its pointer.
        frames_.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == frame.get(); }));
    }
    // Moved first and judged after: the next call frees the sheet at once if nobody else holds a
    // frame.
    lingering_.insert(sheets_.extract(sheet));
    dropUnseenSheets();
}

bool FrameCache::isKnown(std::string_view plistName) const {
    return sheets_.contains(plistName) || lingering_.contains(plistName) || ready_.contains(plistName) ||
           (filling_ && filling_->plist == plistName);
}

void FrameCache::preloadSheet(std::string_view plistName) {
    if (!isKnown(plistName)) Image::preload(usualImageOf(plistName));
}

void FrameCache::loadInBackground(std::string_view plistName) {
    // Checked apart, as isKnown() does not count a sheet that is being decoded.
    const bool decoding = decoding_ && decoding_->plist == plistName;
    if (!isKnown(plistName) && !decoding && std::ranges::find(queued_, plistName) == queued_.end()) {
        queued_.emplace_back(plistName);
    }
}

// One sheet at a time: the next is begun once this one is up, and its decoded pixels are gone.
void FrameCache::stepBackgroundLoading() {
    // The furthest stage comes first and one branch runs per call, so `filling_` and `decoding_`
    // are never both set.
    if (filling_) {
        putUpSomeOfFilling();
    } else if (decoding_ && !decoding_->layout) {
        decodeOnceRead();
    } else if (decoding_) {
        fillOnceDecoded();
    } else if (!queued_.empty()) {
        std::string plist = std::move(queued_.front());
        queued_.pop_front();
        // The thread has its own copy of the name, since `plist` is moved away while it may still
        // be reading.
        auto reading = std::async(std::launch::async, [plist] { return readSheetLayout(plist); });
        decoding_ = Decoding{std::move(plist), std::move(reading), std::nullopt, nullptr};
    }
}

void FrameCache::putUpSomeOfFilling() {
    Texture& texture = *filling_->frames.front()->texture;
    // The clock is read before each strip and not during it, so the last strip may run past the
    // limit.
    const auto start = std::chrono::steady_clock::now();
    bool done = false;
    while (!done && std::chrono::steady_clock::now() - start < kMostTimePerStep) done = texture.putUpSome(kStripBytes);
    if (!done) return;
    ready_.emplace(std::move(filling_->plist), std::move(filling_->frames));
    filling_.reset();
}

void FrameCache::decodeOnceRead() {
    // A wait of zero only asks, so the frame is not held up.
    if (decoding_->reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    decoding_->layout = decoding_->reading.get();
    if (!decoding_->layout) {
        // An unreadable list drops the sheet, and the next step can begin another.
        decoding_.reset();
        return;
    }
    // The decoding thread measures a copy of its own, and hands it over.
    decoding_->measured = std::make_shared<MeasuredLayout>();
    // The callback holds its own layout and a share of `measured`, so both remain valid if
    // `decoding_` is dropped meanwhile.
    Image::preload(decoding_->layout->image,
                   [copy = *decoding_->layout, measured = decoding_->measured](const Image& image) mutable {
                       copy.measure(image);
                       const std::lock_guard lock(measured->mutex);
                       measured->layout = std::move(copy);
                   });
}

void FrameCache::fillOnceDecoded() {
    const std::string imageName = decoding_->layout->image;
    if (Image::isDecoding(imageName)) return;
    const auto source = [imageName] { return Image::load(imageName); };
    auto image = source();
    // Emptied before the image is checked, so a bad image drops its sheet instead of blocking the
    // queue.
    Decoding decoded = std::move(*std::exchange(decoding_, std::nullopt));
    if (!image) return;
    SheetLayout layout = std::move(*decoded.layout);
    {
        const std::lock_guard lock(decoded.measured->mutex);
        if (decoded.measured->layout) layout = std::move(*decoded.measured->layout);
    }
    // Measured here when someone else had begun decoding the image, or forgot it.
    if (!layout.measured) layout.measure(*image);
    // PutUpLater leaves the pixels to putUpSomeOfFilling(), which spreads them over the coming
    // frames.
    auto frames = finishSheet(layout, make<Texture>(std::move(*image), source, PutUpLater{}));
    if (!frames.empty()) filling_ = Filling{layout.plist, std::move(frames)};
}

bool FrameCache::isLoadingInBackground() const { return filling_ || decoding_ || !queued_.empty(); }

void FrameCache::dropUnseenSheets() {
    std::erase_if(lingering_, [](const auto& sheet) {
        // A count of 1 is this cache's own reference. One frame held elsewhere keeps the whole
        // sheet.
        return std::ranges::all_of(sheet.second, [](const auto& frame) { return frame->referenceCount() == 1; });
    });
}

void FrameCache::clear() {
    // Goes first, because its keys and pointers lead into frames that the next lines may destroy.
    frames_.clear();
    sheets_.clear();
    lingering_.clear();
    ready_.clear();
    filling_.reset();
    decoding_.reset();
    queued_.clear();
    Image::forgetPreloads();
}

Ref<SpriteFrame> FrameCache::frame(std::string_view name) const {
    const auto [first, last] = frames_.equal_range(name);
    // Equal names keep their order of insertion, so the last is the newest. If two sheets have
    // "a", the second one's is found, and the first one's again after the second is removed.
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
