#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

namespace mippo {

/// Time, chance and language: all that the game learns of the world outside. A test puts its own in place.
class Device {
public:
    virtual ~Device() = default;

    /// Seconds since 1970.
    virtual double wallSeconds() = 0;
    /// Seconds since some moment in the past; never set back.
    virtual double monotonicSeconds() = 0;
    /// The local date and time of a moment, and the way back.
    virtual std::tm localTime(std::time_t moment) = 0;
    virtual std::time_t fromLocalTime(std::tm local) = 0;
    /// 32 random bits.
    virtual std::uint32_t random() = 0;
    /// The user's language as two letters: "en".
    virtual std::string languageCode() = 0;
};

/// The machine's own device, unless another was put in its place.
Device& device();
/// Null brings the machine's own back.
void setDevice(std::unique_ptr<Device> replacement);

}  // namespace mippo
