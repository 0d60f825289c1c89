#pragma once

#include <random>
#include <string>

namespace mippo {

/// Cuts, overwrites, repeats, or swaps numbers for extreme ones, a few times over.
std::string damaged(std::string bytes, std::mt19937& chance);

/// How many rounds of damage a test plays: `normally`, or as many as MIPPO_FUZZ_ROUNDS says, for a long hunt.
int damageRounds(int normally);

}  // namespace mippo
