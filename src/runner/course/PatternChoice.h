#pragma once

#include <vector>

#include "runner/data/RunnerGameData.h"

namespace mippo {

/// How many patterns a level asks for.
int patternCountOf(int levelIndex);

/// The stage's entries that make up a level, in order. A lesson takes three difficulties twice each; any other level
/// steps through the difficulties below its index. A difficulty that no entry has cuts the list short.
std::vector<const RunnerGameData::PatternFile*> choosePatterns(const RunnerGameData::Stage& stage, int levelIndex);

/// The place, among that many patterns, of the one that holds the word hunt's letter.
int chooseLetterPattern(int patternCount);

}  // namespace mippo
