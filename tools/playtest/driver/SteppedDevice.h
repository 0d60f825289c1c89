#pragma once

#include <random>

#include "engine/platform/Device.h"
#include "playtest/driver/Options.h"

namespace mippo::playtest {

/// A device whose clocks move only when told to and whose chance follows from a seed. Its local time is UTC.
class SteppedDevice : public Device {
public:
    explicit SteppedDevice(const Options& options = {});

    /// Moves both clocks on, without running any frames.
    void advance(double seconds) { elapsed_ += seconds; }
    /// Sets the wall clock alone, forwards or back, as a player might.
    void setWallSeconds(double seconds) { start_ = seconds - elapsed_; }
    void setLanguageCode(std::string code) { language_ = std::move(code); }

    double wallSeconds() override { return start_ + elapsed_; }
    double monotonicSeconds() override { return kUptimeAtStart + elapsed_; }
    std::tm localTime(std::time_t moment) override;
    std::time_t fromLocalTime(std::tm local) override { return timegm(&local); }
    std::uint32_t random() override { return generator_(); }
    std::string languageCode() override { return language_; }

private:
    static constexpr double kUptimeAtStart = 1000;

    double start_;
    double elapsed_ = 0;
    std::mt19937 generator_;
    std::string language_;
};

}  // namespace mippo::playtest
