#pragma once

#include <cstdint>
#include <span>

namespace frw::math {

/// Draws from the engine's random source. Ranges include both bounds and take them in either order.
class random {
public:
    /// All 32 bits of one draw.
    static int Int();
    static int Range(int a, int b);
    /// In steps of 0.001.
    static float Range(float a, float b);
    /// From 0 to 1.
    static float Float();
    /// A whole number from 0 to 4294967295, not a fraction.
    static double Double();
    /// `Range`, with a random sign.
    static int Fuzzy(int a, int b);
    static float Fuzzy(float a, float b);
    /// Notes the time as the seed. The source needs none, so the draws do not change.
    static void Seek();

private:
    struct Generator {
        std::uint32_t seed = 0;
        std::uint32_t divisor = UINT32_MAX;
    };
    static Generator random_generator_;
};

/// Picks indexes that were not picked before, marking them in the caller's flags (true is taken).
/// The flags of the last `random` call are remembered for the other operations, so they must stay alive.
class UnicRandom {
public:
    static constexpr int kExhausted = -1;

    /// Marks and returns a free index. Once a tenth or less is free, all are freed first; with `keepRemaining`,
    /// only when none is, and then `failWhenExhausted` gives `kExhausted` instead.
    static int random(std::span<bool> flags, bool keepRemaining, bool failWhenExhausted);
    /// Frees the flags by the same rule without picking; false where `random` would give `kExhausted`.
    static bool validate(bool keepRemaining, bool failWhenExhausted);
    /// Picks without freeing anything; `kExhausted` when nothing is free.
    static int run();
    /// `random` again, freeing the flags when few are left.
    static int repeat();

private:
    static inline std::span<bool> flags;
    static inline int freeCount = 0;
};

}  // namespace frw::math
