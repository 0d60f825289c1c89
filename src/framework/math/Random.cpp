#include "framework/math/Random.h"

#include <algorithm>
#include <climits>

#include "engine/platform/Device.h"

namespace frw::math {
namespace {

constexpr int kStepsPerUnit = 1000;

std::uint32_t draw() { return mippo::device().random(); }

int toSteps(float value) {
    return static_cast<int>(std::clamp<double>(double{value} * kStepsPerUnit, INT_MIN, INT_MAX));
}

template <class T>
T withRandomSign(T a, T b) {
    const bool negative = draw() % 101 > 50;
    const T magnitude = random::Range(a, b);
    return negative ? -magnitude : magnitude;
}

}  // namespace

random::Generator random::random_generator_;

int random::Int() { return static_cast<int>(draw()); }

int random::Range(int a, int b) {
    if (a == b) return a;
    const std::int64_t low = std::min(a, b);
    const std::int64_t span = std::max(a, b) - low + 1;
    return static_cast<int>(low + draw() % span);
}

float random::Range(float a, float b) {
    if (a == b) return a;
    return static_cast<float>(Range(toSteps(a), toSteps(b))) / kStepsPerUnit;
}

float random::Float() { return static_cast<float>(draw()) / static_cast<float>(random_generator_.divisor); }

double random::Double() { return draw(); }

int random::Fuzzy(int a, int b) { return withRandomSign(a, b); }

float random::Fuzzy(float a, float b) { return withRandomSign(a, b); }

void random::Seek() { random_generator_.seed = static_cast<std::uint32_t>(mippo::device().wallSeconds()); }

int UnicRandom::random(std::span<bool> newFlags, bool keepRemaining, bool failWhenExhausted) {
    flags = newFlags;
    return validate(keepRemaining, failWhenExhausted) ? run() : kExhausted;
}

bool UnicRandom::validate(bool keepRemaining, bool failWhenExhausted) {
    freeCount = static_cast<int>(std::ranges::count(flags, false));
    const bool plentyLeft = freeCount > std::ssize(flags) / 10;
    if (plentyLeft || (keepRemaining && freeCount > 0)) return true;
    if (keepRemaining && failWhenExhausted) return false;
    std::ranges::fill(flags, false);
    return true;
}

int UnicRandom::run() {
    if (std::ranges::find(flags, false) == flags.end()) return kExhausted;
    math::random::Seek();

    const int count = static_cast<int>(flags.size());
    const auto anyIndex = [count] { return math::random::Range(0, count * kStepsPerUnit - 1) / kStepsPerUnit; };
    // Drawing again is fairer, but takes long in a crowded array: there the next free neighbour serves.
    const bool mostlyFree = freeCount > count / 2;
    int index = anyIndex();
    while (flags[index]) index = mostlyFree ? anyIndex() : (index + 1) % count;
    flags[index] = true;
    return index;
}

int UnicRandom::repeat() { return random(flags, false, false); }

}  // namespace frw::math
