#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace mippo {

/// Cuts, overwrites, repeats, or swaps numbers for extreme ones, a few times over.
std::string damaged(std::string bytes, std::mt19937& chance);

/// How many rounds of damage a test plays: `normally`, or as many as MIPPO_FUZZ_ROUNDS says, for a long hunt.
int damageRounds(int normally);

/// Fills `folder` with links to the built assets, so that a test can put a damaged copy in place of one.
void linkAssetsInto(const std::filesystem::path& folder);

}  // namespace mippo
