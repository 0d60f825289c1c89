/*
 * Creates the one shared `Utils` on first use and supplies click throttling, random numbers,
 * times, debug lines and the stored energy and theme. The clock functions all rest on the device's
 * wall time. The last accepted click lives in the shared object, so every caller of the throttle
 * shares one gap.
 */
#include "services/Utils.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>

#include "engine/core/Format.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "services/Energy.h"
#include "services/Keys.h"

namespace mippo {
namespace {

constexpr float kClickGap = 0.1f;
constexpr size_t kLongestDebugMessage = 1999;
constexpr int kDaysCountedInYear = 366;

std::unique_ptr<Utils> shared;

std::time_t now() { return static_cast<std::time_t>(Utils::hiresTime()); }

}  // namespace

Utils* Utils::sharedUtils() {
    if (!shared) {
        // Filled only once it is in place, since the achievements' texts are looked up through it.
        shared = std::make_unique<Utils>();
        shared->currentCostume = Costume{store.get(keys::kCostume)};
        shared->initAchievements();
        shared->initLevelUp();
    }
    return shared.get();
}

void Utils::purgeUtils() { shared.reset(); }

bool Utils::clickDelayer() {
    double& lastClick = utils().lastClickTime;
    const double time = hiresTime();
    // A last click in the future means that the clock was set back, which must not lock every button.
    const bool tooSoon = time >= lastClick && time <= lastClick + kClickGap;
    // A refused click leaves the time alone, so quick tapping cannot block forever: of clicks at
    // 0, 0.06 and 0.12 s, the third is accepted.
    if (!tooSoon) lastClick = time;
    return !tooSoon;
}

int Utils::randVal(int a, int b) {
    // Unsigned, so that a span of all 2^32 values wraps to 0 choices, which must not reach the
    // `%`. From 0 to 1 there are 2 choices, and a draw of 7 gives 1.
    const uint32_t choices = static_cast<uint32_t>(b) - static_cast<uint32_t>(a) + 1;
    const uint32_t draw = device().random();
    return static_cast<int>(static_cast<uint32_t>(a) + (choices == 0 ? 0 : draw % choices));
}

double Utils::hiresTime() { return device().wallSeconds(); }

int Utils::lowresTime() {
    const std::tm startOf2000{.tm_mday = 1, .tm_year = 100, .tm_isdst = 0};
    return static_cast<int>(now() - device().fromLocalTime(startOf2000));
}

int Utils::getDaysFrom1900() {
    const std::tm today = device().localTime(now());
    // The factor 366 keeps a leap year's last day below the next year's first: 31 December 2024 is
    // 124 x 366 + 365 = 45749, and 1 January 2025 is 45750.
    return today.tm_year * kDaysCountedInYear + today.tm_yday;
}

void Utils::DebugFile(const char* pattern, ...) {
    std::string message(kLongestDebugMessage, '\0');
    std::va_list arguments;
    va_start(arguments, pattern);
    std::vsnprintf(message.data(), message.size() + 1, pattern, arguments);
    va_end(arguments);
    logDebug(format("%f> %s", hiresTime(), message.c_str()));
}

int Utils::changeEnergy(int /*delta*/) {
    const int energy = store.get(keys::kEnergy);
    store.save(keys::kEnergy, std::clamp(energy, 0, energy::slots()));
    return energy;
}

int Utils::getCurrentLevel() { return store.get(keys::kRunnerTheme); }

void Utils::setCurrentLevel(int theme) { store.set(keys::kRunnerTheme, theme); }

}  // namespace mippo
