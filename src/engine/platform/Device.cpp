#include "engine/platform/Device.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <string_view>

namespace mippo {
namespace {

template <class Clock>
double secondsOn() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

class DesktopDevice : public Device {
public:
    double wallSeconds() override { return secondsOn<std::chrono::system_clock>(); }
    double monotonicSeconds() override { return secondsOn<std::chrono::steady_clock>(); }

    std::tm localTime(std::time_t moment) override {
        std::tm local{};
        localtime_r(&moment, &local);
        return local;
    }

    // mktime puts fields out of range right, so 32 January becomes 1 February; working on a copy
    // leaves the caller's fields as they were.
    std::time_t fromLocalTime(std::tm local) override { return std::mktime(&local); }

    std::uint32_t random() override { return generator_(); }

    std::string languageCode() override {
        // The first variable with a value decides, even if it yields no two-letter code:
        // "de_DE.UTF-8" gives "de", "C" gives "en".
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(variable);
            if (!value || !*value) continue;
            const std::string_view locale = value;
            const auto code = locale.substr(0, locale.find_first_of("_.@:-"));
            return code.size() == 2 ? std::string(code) : "en";
        }
        return "en";
    }

private:
    std::mt19937 generator_{std::random_device{}()};
};

std::unique_ptr<Device> standIn;

}  // namespace

Device& device() {
    static DesktopDevice desktop;
    return standIn ? *standIn : desktop;
}

void setDevice(std::unique_ptr<Device> replacement) { standIn = std::move(replacement); }

}  // namespace mippo
