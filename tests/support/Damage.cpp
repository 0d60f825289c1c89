/*
 * Gives tests damaged input, a number of rounds to play and a folder that stands in for the
 * assets. Every random choice comes from the caller's generator, so the same seed and bytes give
 * the same damage again.
 */
#include "support/Damage.h"

#include <algorithm>
#include <cstdlib>

#include "playtest/driver/Driver.h"
#include "playtest/driver/Options.h"

namespace mippo {

std::string damaged(std::string bytes, std::mt19937& chance) {
    // A limit of zero gives zero, which avoids a division by zero.
    const auto below = [&](std::size_t limit) { return limit == 0 ? 0 : chance() % limit; };
    const char* extremes[] = {"0", "-1", "2147483647", "-2147483648", "99999", "1e38", "nan", ""};
    // One to eight wounds. The loop ends once nothing is left, so `at` is a valid index whenever a
    // wound is dealt.
    for (auto wounds = 1 + below(8); wounds > 0 && !bytes.empty(); --wounds) {
        // Headers matter most, so half of the wounds fall near the start.
        const std::size_t at = below(below(2) == 0 ? bytes.size() : std::min<std::size_t>(bytes.size(), 400));
        const std::size_t digit = bytes.find_first_of("0123456789", at);
        switch (below(12)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.insert(at, bytes.substr(at, below(200))); break;
            case 2: bytes.erase(at, below(200)); break;
            case 3:
            case 4:
            case 5: bytes[at] = static_cast<char>(chance()); break;
            // Half of the draws land here. The swap starts at the first digit from `at` on, so
            // "w=120;" hit at index 3 can become "w=1-1;".
            default:
                if (digit == std::string::npos) break;
                bytes.replace(digit, bytes.find_first_not_of("0123456789", digit) - digit,
                              extremes[below(std::size(extremes))]);
        }
    }
    return bytes;
}

int damageRounds(int normally) {
    const char* wanted = std::getenv("MIPPO_FUZZ_ROUNDS");
    return wanted ? playtest::parseNumber<int>(wanted) : normally;
}

void linkAssetsInto(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path assets = playtest::assetsFolder() + "/";
    // A folder is visited before its contents, so the parent of each link already exists.
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        const fs::path link = folder / entry.path().lexically_relative(assets);
        entry.is_directory() ? static_cast<void>(fs::create_directory(link)) : fs::create_symlink(entry, link);
    }
}

}  // namespace mippo
