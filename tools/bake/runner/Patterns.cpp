/*
 * Checks the runner's legend and patterns and writes them out as the text the game reads. The
 * legend comes first, because Pattern::parse tests each symbol against it and baked looks the same
 * symbols up again, so both need the same legend. stagesFile takes all patterns together, since
 * only then can it tell whether each difficulty has exactly one owner. The parsers establish what
 * baked relies on: one to seven lanes of equal, non-zero length, with known symbols.
 */
#include "bake/runner/Patterns.h"

#include <algorithm>
#include <sstream>

#include "runner/course/Spacing.h"
#include "services/text/Format.h"

namespace mippo::bake::runner {
namespace {

using Words = std::vector<std::string_view>;

constexpr std::size_t kLanes = 7;
constexpr char kEmpty = '.', kCheese = '*', kLetter = '+';
/// The run may end before its last columns reach the hero.
constexpr std::size_t kColumnsWithoutCheese = 2;
/// Levels ask for difficulties below their own index, and for the number of entries in place of 0.
constexpr int kHardest = 118, kEntries = 120;

/// Calls `read` with the words of every line that is neither blank nor a comment.
template <class Reader>
void forEachLine(const fs::path& source, const std::string& text, Reader read) {
    std::istringstream lines(text);
    Place place{source};
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comments count too, which keeps the line in an error equal to the line
        // in the source.
        ++place.line;
        const Words words = splitAtAny(line, " \t\r");
        if (!words.empty() && !words.front().starts_with(';')) read(words, place);
    }
}

bool isPickup(char symbol) { return symbol == kCheese || symbol == kLetter; }

// 119 is left out: the entries 0 to 118 and 120 make 120 in all.
bool isDifficulty(int number) { return (number >= 1 && number <= kHardest) || number == kEntries; }

// Joins one-character cells into a string with one symbol to a column, so ". * ." becomes ".*.".
std::string readLane(const Words& cells, const Legend& legend, const Place& place) {
    std::string lane;
    for (const std::string_view cell : cells) {
        const char symbol = cell.front();
        if (cell.size() > 1 || !(symbol == kEmpty || isPickup(symbol) || legend.symbols.contains(symbol))) {
            throw Error(place, "\"" + std::string(cell) + "\" is not in the legend");
        }
        lane += symbol;
    }
    if (lane.size() % kColumnsPerTriple != 0) throw Error(place, "the columns must be a multiple of 3");
    // The length check above has to come first: a lane then has at least one triple, so stepping
    // back two columns stays inside it. In a lane of six, a pickup may stand in column 4 but not
    // in 5 or 6, and this holds for the letter as well as for cheese.
    if (std::any_of(lane.end() - kColumnsWithoutCheese, lane.end(), isPickup)) {
        throw Error(place, "cheese in the last two columns may be out of reach when the run ends");
    }
    return lane;
}

std::string definition(const std::string& tag, const std::string& entities, bool breakable) {
    return formatText("    <obstacle tag=\"%s\" entity=\"%s\" destructible=\"%s\"/>\n", tag, entities,
                      breakable ? "true" : "false");
}

std::string definitions(const Legend& legend) {
    // The game looks each name of a choice up again, so each needs a definition of its own.
    std::set<std::string> tags;
    // "Hole|Trap" adds three tags: the choice itself, "Hole" and "Trap". The set keeps a name
    // shared by several symbols or themes from being defined twice.
    for (const auto& [symbol, byTheme] : legend.symbols) {
        for (const std::string& choice : byTheme) {
            tags.insert(choice);
            for (const std::string_view name : splitAtAny(choice, "|")) tags.emplace(name);
        }
    }

    std::string xml = definition({kEmpty}, "RunnerObstacleNULL", false) +
                      definition({kCheese}, "RunnerBonusCoin", false) + definition({kLetter}, "RunnerBonusCoin", false);
    for (const std::string& tag : tags) {
        std::string entities;
        // Each name adds a leading "|", and substr(1) below drops the first: "Hole|Trap" becomes
        // "RunnerObstacleHole|RunnerObstacleTrap".
        for (const std::string_view name : splitAtAny(tag, "|")) entities += "|RunnerObstacle" + std::string(name);
        // Breakable is looked up by the whole tag, so a choice does not inherit it from the names
        // inside it.
        xml += definition(tag, entities.substr(1), legend.breakable.contains(tag));
    }
    return xml;
}

// Maps each difficulty to its pattern, in ascending order. The pointers lead into `patterns`,
// which must stay unchanged while the map is in use.
std::map<int, const Pattern*> byDifficulty(const std::vector<Pattern>& patterns, const fs::path& folder) {
    std::map<int, const Pattern*> owners;
    for (const Pattern& pattern : patterns) {
        for (const int difficulty : pattern.difficulties) {
            // emplace leaves an existing entry alone, so `owner` is the earlier claimant that the
            // error names. A pattern that lists a difficulty twice fails here too.
            const auto [owner, isNew] = owners.emplace(difficulty, &pattern);
            if (isNew) continue;
            throw Error({pattern.source}, formatText("difficulty %d already belongs to %s", difficulty,
                                                     owner->second->source.filename().string()));
        }
    }
    for (int difficulty = 1; difficulty <= kEntries; ++difficulty) {
        if (isDifficulty(difficulty) && !owners.contains(difficulty)) {
            throw Error({folder}, formatText("no pattern has difficulty %d, which would cut runs short", difficulty));
        }
    }
    // The first entry is never laid out, but must be there.
    owners[0] = owners[1];
    return owners;
}

}  // namespace

Legend Legend::parse(const fs::path& source, const std::string& text) {
    Legend legend;
    forEachLine(source, text, [&](const Words& words, const Place& place) {
        if (words[0] == "speed" && words.size() == 2) {
            legend.speed = leadingNumber(words[1]);
        } else if (words[0] == "breakable") {
            for (std::size_t i = 1; i < words.size(); ++i) legend.breakable.emplace(words[i]);
        } else if (words[0] == "symbol" && words.size() == 2 + kThemes && words[1].size() == 1) {
            // A later line for the same symbol replaces its three names, whereas "breakable" lines
            // add up.
            std::copy(words.begin() + 2, words.end(), legend.symbols[words[1].front()].begin());
        } else {
            throw Error(place, "expected \"speed N\", \"breakable NAME...\" or \"symbol S NAME NAME NAME\"");
        }
    });
    // A legend without a speed line keeps the default 0 and is caught here.
    if (legend.speed <= 0) throw Error({source}, "the speed must be above 0");
    return legend;
}

Pattern Pattern::parse(const fs::path& source, const std::string& text, const Legend& legend) {
    Pattern pattern{.source = source};
    long letters = 0;
    forEachLine(source, text, [&](const Words& words, const Place& place) {
        if (words[0] == "difficulty") {
            // A pattern may have several difficulties, on one line or spread over more, and they
            // may stand before, between or after the lanes.
            for (std::size_t i = 1; i < words.size(); ++i) pattern.difficulties.push_back(leadingNumber(words[i]));
            if (!std::ranges::all_of(pattern.difficulties, isDifficulty))
                throw Error(place, "difficulties are 1 to 118, and 120");
            return;
        }
        const std::string& lane = pattern.lanes.emplace_back(readLane(words, legend, place));
        if (lane.size() != pattern.lanes.front().size()) throw Error(place, "this lane is not as long as the first");
        if (pattern.lanes.size() > kLanes) throw Error(place, "there are only 7 lanes");
        letters += std::ranges::count(lane, kLetter);
    });
    if (pattern.difficulties.empty()) throw Error({source}, "there is no \"difficulty\" line");
    // The count runs over all lanes together. It also refuses a pattern without lanes, which baked
    // could not handle because it reads the first one.
    if (letters != 1) throw Error({source}, "a pattern needs exactly one +, where the word hunt's letter may lie");
    return pattern;
}

std::string Pattern::baked(const Legend& legend) const {
    // Missing lanes are filled with empty ones at the top: four lanes get three above them. The
    // limit of seven in parse keeps this unsigned subtraction from wrapping round.
    std::vector<std::string> allLanes(kLanes - lanes.size(), std::string(lanes.front().size(), kEmpty));
    allLanes.insert(allLanes.end(), lanes.begin(), lanes.end());

    std::string text;
    // Themes follow one another without a separator, so the text has 3 × 7 = 21 lines.
    for (int theme = 0; theme < kThemes; ++theme) {
        for (const std::string& lane : allLanes) {
            for (const char symbol : lane) {
                // "-" is no tag and so costs nothing, where "." would make an empty obstacle.
                text += symbol == kEmpty   ? "-"
                        : isPickup(symbol) ? std::string{symbol}
                                           : legend.symbols.at(symbol)[theme];
                text += ' ';
            }
            // Turns the space after the last column into the line's end.
            text.back() = '\n';
        }
    }
    return text;
}

std::string stagesFile(const Legend& legend, const std::vector<Pattern>& patterns, const fs::path& folder) {
    std::string xml =
        formatText("<stages>\n    <game speed=\"%d\"/>\n", legend.speed) + definitions(legend) + "    <stage>\n";
    // A pattern with several difficulties is listed once for each, under the same file name.
    for (const auto& [difficulty, pattern] : byDifficulty(patterns, folder)) {
        xml += formatText("        <pattern file=\"%s\" diff=\"%d\"/>\n", pattern->fileName(), difficulty);
    }
    return xml + "    </stage>\n</stages>\n";
}

}  // namespace mippo::bake::runner
