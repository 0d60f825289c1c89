/*
 * Lets the player collect a word letter by letter, with the progress kept in the store.
 * getNextLetter() chooses a word if none is sought and offers its next letter by chance;
 * takeNextLetter() adds that letter and marks the word as completed at the last one.
 * completeWord() then moves on to the following word.
 */
#include <algorithm>

#include "services/Keys.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr std::string_view kWords[] = {"cheese", "mippo", "faster", "traps", "diamond", "hello"};

/// How much rarer a letter is in the mode that gave the last one, which nudges the player to try both.
constexpr int kSameModeRarity = 3;

}  // namespace

std::string Utils::getRandomWord() {
    const std::string found = store.get(keys::kFoundWord);
    if (found.empty()) return std::string(kWords[0]);

    const auto word = std::ranges::find(kWords, found);
    // "diamond" is followed by "hello", and "hello" by "cheese" again; a word not in the list has
    // no successor.
    if (word == std::end(kWords)) return {};
    return std::string(word + 1 == std::end(kWords) ? kWords[0] : word[1]);
}

char Utils::getNextLetter(LevelMode mode) const {
    if (store.get(keys::kCompletedWord) > 0) return kNoLetter;
    if (store.get(keys::kSearchWord).empty()) store.save(keys::kSearchWord, getRandomWord());

    const std::string word = store.get(keys::kSearchWord);
    const size_t position = store.get(keys::kFoundWord).size();
    if (position >= word.size()) return kNoLetter;

    // The third letter comes up once in 3 tries, or once in 9 in the mode that gave the last one.
    const int odds = static_cast<int>(position + 1) * (mode == letterMode ? kSameModeRarity : 1);
    return randVal(0, odds - 1) == 0 ? word[position] : kNoLetter;
}

bool Utils::takeNextLetter(LevelMode mode) {
    letterMode = mode;
    const std::string word = store.get(keys::kSearchWord);
    std::string found = store.get(keys::kFoundWord);
    if (found.size() < word.size()) found += word[found.size()];

    const bool complete = found.size() >= word.size();
    if (complete) {
        store.set(keys::kSearchWord, "");
        store.set(keys::kCompletedWord, 1);
    }
    store.save(keys::kFoundWord, found);
    return complete;
}

void Utils::completeWord() {
    // Chosen before the found word is cleared, because the choice depends on it.
    store.set(keys::kSearchWord, getRandomWord());
    store.save(keys::kFoundWord, "");
}

}  // namespace mippo
