#include "engine/graphics/Image.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/platform/Log.h"

namespace mippo {
namespace {

using namespace std::string_view_literals;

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

/// Decodes the preloaded files on threads of their own, in the order asked. Files are decoded side by side only while
/// their working memory stays within a budget: the many small pictures of a screen go together, the largest sheets
/// one or two at a time.
class Preloads {
public:
    Preloads() = default;
    Preloads(const Preloads&) = delete;
    Preloads& operator=(const Preloads&) = delete;
    ~Preloads() {
        {
            const std::lock_guard lock(mutex_);
            queue_.clear();
            jobs_.clear();
            stopping_ = true;
        }
        changed_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }

    /// `header` is the start of the file, which the thread reads whole.
    void add(std::string_view name, ByteView header, std::function<void(const Image&)> whenDecoded) {
        // A file whose size cannot be told from its start is decoded alone.
        const std::size_t estimate = Image::decodingBytesOf(header);
        {
            const std::lock_guard lock(mutex_);
            if (jobs_.contains(name)) return;
            auto job = std::make_shared<Job>(std::string(name), std::move(whenDecoded),
                                             estimate > 0 ? estimate : kBudgetBytes);
            jobs_.emplace(name, job);
            queue_.push_back(std::move(job));
            if (workers_.size() < std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers)) {
                workers_.emplace_back([this] { work(); });
            }
        }
        changed_.notify_all();
    }

    bool contains(std::string_view name) {
        const std::lock_guard lock(mutex_);
        return jobs_.contains(name);
    }

    bool isDecoding(std::string_view name) {
        const std::lock_guard lock(mutex_);
        const auto found = jobs_.find(name);
        return found != jobs_.end() && !found->second->done;
    }

    /// The decoded image, waiting for it when it is being decoded. One that is still queued is taken back and decoded
    /// by the caller, rather than wait for the files before it. Nothing when the file was not preloaded.
    std::optional<std::optional<Image>> take(std::string_view name) {
        std::unique_lock lock(mutex_);
        const auto found = jobs_.find(name);
        if (found == jobs_.end()) return std::nullopt;
        const std::shared_ptr<Job> job = found->second;
        jobs_.erase(found);
        if (const auto queued = std::ranges::find(queue_, job); queued != queue_.end()) {
            queue_.erase(queued);
            // Within the budget too, so that no further file is begun meanwhile.
            inFlightBytes_ += job->workingBytes;
            lock.unlock();
            changed_.notify_all();
            auto image = decode(*job);
            lock.lock();
            inFlightBytes_ -= job->workingBytes;
            lock.unlock();
            changed_.notify_all();
            return image;
        }
        changed_.wait(lock, [&] { return job->done; });
        return std::move(job->image);
    }

    void forget(std::string_view name) {
        const std::lock_guard lock(mutex_);
        const auto found = jobs_.find(name);
        if (found == jobs_.end()) return;
        std::erase(queue_, found->second);
        jobs_.erase(found);
    }

    void clear() {
        {
            const std::lock_guard lock(mutex_);
            queue_.clear();
            jobs_.clear();
        }
        changed_.notify_all();
    }

private:
    static constexpr unsigned kMostWorkers = 8;
    static constexpr std::size_t kBudgetBytes = std::size_t{128} << 20;

    struct Job {
        Job(std::string file, std::function<void(const Image&)> then, std::size_t working)
            : fileName(std::move(file)), whenDecoded(std::move(then)), workingBytes(working) {}
        std::string fileName;
        std::function<void(const Image&)> whenDecoded;
        std::size_t workingBytes;
        std::optional<Image> image;
        bool done = false;
    };

    static std::optional<Image> decode(Job& job) {
        const auto encoded = files::read(job.fileName);
        auto image = encoded ? Image::decode(*encoded) : std::nullopt;
        if (image && job.whenDecoded) job.whenDecoded(*image);
        return image;
    }

    /// Whether the next job may start: always when nothing else is being decoded.
    bool mayStart() const {
        return !queue_.empty() &&
               (inFlightBytes_ == 0 || inFlightBytes_ + queue_.front()->workingBytes <= kBudgetBytes);
    }

    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || mayStart(); });
            if (stopping_) return;
            const std::shared_ptr<Job> job = std::move(queue_.front());
            queue_.pop_front();
            inFlightBytes_ += job->workingBytes;

            lock.unlock();
            auto image = decode(*job);
            lock.lock();
            inFlightBytes_ -= job->workingBytes;
            // A job that was forgotten meanwhile is only held here, and its image goes with it.
            job->image = std::move(image);
            job->done = true;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, std::shared_ptr<Job>, std::less<>> jobs_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::size_t inFlightBytes_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

Preloads& preloads() {
    static Preloads instance;
    return instance;
}

}  // namespace

std::size_t Image::decodingBytesOf(ByteView start) {
    int width = 0;
    int height = 0;
    // The signature, then the header chunk's length and name.
    constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
    if (asText(start).starts_with("RIFF")) {
        if (!WebPGetInfo(start.data(), start.size(), &width, &height)) return 0;
    } else if (constexpr std::size_t kSideBytes = 4;
               asText(start).starts_with(kPngStart) && start.size() >= kPngStart.size() + 2 * kSideBytes) {
        // Far beyond what `allocate` takes, and small enough that the product cannot overflow.
        constexpr long kLargestSide = 1L << 16;
        const auto sideAt = [&](std::size_t at) {
            const long side =
                static_cast<long>(start[at]) << 24 | start[at + 1] << 16 | start[at + 2] << 8 | start[at + 3];
            return static_cast<int>(std::min(side, kLargestSide));
        };
        width = sideAt(kPngStart.size());
        height = sideAt(kPngStart.size() + kSideBytes);
    }
    return std::size_t{2} * kChannels * width * height;
}

std::optional<Image> Image::decode(ByteView encoded) {
    if (asText(encoded).starts_with("\x89PNG")) return decodePng(encoded);
    if (asText(encoded).starts_with("RIFF")) return decodeWebp(encoded);
    return {};
}

void Image::preload(std::string_view fileName, std::function<void(const Image&)> whenDecoded) {
    if (preloads().contains(fileName)) return;
    // Only the start is read here: reading a large file whole would cost the frame that asks for it.
    const Bytes header = files::readRange(fileName, 0, Image::kHeaderBytes);
    if (!header.empty()) preloads().add(fileName, header, std::move(whenDecoded));
}

bool Image::isDecoding(std::string_view fileName) { return preloads().isDecoding(fileName); }

void Image::forgetPreload(std::string_view fileName) { preloads().forget(fileName); }

void Image::forgetPreloads() { preloads().clear(); }

std::optional<Image> Image::load(std::string_view fileName) {
    if (auto preloaded = preloads().take(fileName); preloaded && *preloaded) return std::move(*preloaded);
    const auto encoded = files::read(fileName);
    auto image = encoded ? decode(*encoded) : std::nullopt;
    if (!image) reportBadResource(fileName, encoded ? "not a readable PNG or WebP image" : "no such image");
    return image;
}

void Image::discardInBackground(Image image) {
    // Smaller blocks go back to the heap, which is quick.
    constexpr std::size_t kLeastBytes = std::size_t{4} << 20;
    if (image.pixels.size() < kLeastBytes) return;
    try {
        std::thread([discarded = std::move(image)] {}).detach();
    } catch (const std::system_error&) {
        // Freed here, then.
    }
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
