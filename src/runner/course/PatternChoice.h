#pragma once

#include <functional>
#include <vector>

#include "runner/data/RunnerGameData.h"

namespace mippo {

/// How many patterns a level asks for.
int patternCountOf(int levelIndex);

/// Whether an entry's pattern has anything to lay out.
using LaysOut = std::function<bool(const RunnerGameData::PatternFile&)>;

/// The stage's entries that make up a level, in order. A lesson takes three difficulties twice each; any other level
/// steps through the difficulties below its index. A difficulty that no entry lays out takes the nearest difficulty
/// that has a pattern, so that the level keeps its number of patterns while the stage holds one.
std::vector<const RunnerGameData::PatternFile*> choosePatterns(
    const RunnerGameData::Stage& stage, int levelIndex,
    const LaysOut& laysOut = [](const RunnerGameData::PatternFile&) { return true; });

/// The place, among that many patterns, of the one that holds the word hunt's letter.
int chooseLetterPattern(int patternCount);

}  // namespace mippo
