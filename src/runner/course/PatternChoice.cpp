#include "runner/course/PatternChoice.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "framework/math/Random.h"
#include "services/Utils.h"

namespace mippo {
namespace {

using PatternFile = RunnerGameData::PatternFile;

constexpr int kLessonTopics = 3;
constexpr int kLessonRepeats = 2;
constexpr int kMostPatterns = 13;
constexpr int kProbeStride = 3;

bool isLesson(int levelIndex) { return levelIndex <= lesson::kThird; }

/// Entry 0 is never found.
const PatternFile* probe(const RunnerGameData::Stage& stage, int difficulty, const LaysOut& laysOut) {
    const int count = static_cast<int>(stage.size());
    for (int attempt = 0; count > 1 && attempt < count; ++attempt) {
        const PatternFile& entry = stage[(difficulty + attempt * kProbeStride) % (count - 1) + 1];
        if (entry.difficulty == difficulty && laysOut(entry)) return &entry;
    }
    return nullptr;
}

/// The first entry, in file order, of the difficulty nearest to that one; entry 0 only when no other lays out.
const PatternFile* nearest(const RunnerGameData::Stage& stage, int difficulty, const LaysOut& laysOut) {
    const PatternFile* found = nullptr;
    const auto distance = [difficulty](const PatternFile& entry) {
        return std::abs(static_cast<long long>(entry.difficulty) - difficulty);
    };
    for (const PatternFile& entry : stage | std::views::drop(1)) {
        if (laysOut(entry) && (!found || distance(entry) < distance(*found))) found = &entry;
    }
    return found || stage.empty() || !laysOut(stage.front()) ? found : &stage.front();
}

int firstDifficulty(int levelIndex) {
    if (isLesson(levelIndex)) return std::max(levelIndex - lesson::kFirst, 0) * kLessonTopics + 1;
    return Utils::getLevelNum(Utils::levelAt(levelIndex, LevelMode::Runner));
}

}  // namespace

int patternCountOf(int levelIndex) {
    return isLesson(levelIndex) ? kLessonTopics * kLessonRepeats : std::min(levelIndex / 10 + 8, kMostPatterns);
}

std::vector<const PatternFile*> choosePatterns(const RunnerGameData::Stage& stage, int levelIndex,
                                               const LaysOut& laysOut) {
    const int entryCount = static_cast<int>(stage.size());
    const int ceiling = std::min(entryCount, levelIndex);
    const int first = firstDifficulty(levelIndex);

    std::vector<const PatternFile*> chosen;
    for (int pass = 1, wanted = first; pass <= patternCountOf(levelIndex); ++pass) {
        // Only damaged data leaves a difficulty without a pattern. Its place is taken, so that the run keeps its
        // length, and the level steps on from the difficulty that it asked for.
        const PatternFile* entry = probe(stage, wanted, laysOut);
        if (!entry) entry = nearest(stage, wanted, laysOut);
        if (!entry) break;
        chosen.push_back(entry);
        Utils::DebugFile("aaa pattern %s diff %d (max %d)", entry->file.c_str(), entry->difficulty, ceiling);

        wanted = isLesson(levelIndex) ? first + pass / kLessonRepeats : (levelIndex / 10 + 2 + wanted) % ceiling;
        if (wanted <= 0) wanted = entryCount;
    }
    return chosen;
}

int chooseLetterPattern(int patternCount) { return frw::math::random::Range(0, patternCount - 1); }

}  // namespace mippo
