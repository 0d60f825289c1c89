/*
 * Cuts text into lines and lines into a key and its words, keeping the place of each for error
 * messages.
 */
#include "bake/maze/Setting.h"

#include <sstream>

namespace mippo::bake {

std::vector<SourceLine> meaningfulLines(const std::string& text, const fs::path& file) {
    std::vector<SourceLine> lines;
    std::istringstream stream(text);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        line = line.substr(0, line.find(';'));
        // On a line of blanks the search gives npos, and npos + 1 is 0, so the whole line is
        // erased. Skipped lines still count in the numbering.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty()) lines.push_back({{file, number}, line});
    }
    return lines;
}

Setting::Setting(const SourceLine& line) : place(line.place) {
    std::istringstream stream(line.text);
    stream >> key;
    // The colon must touch the key and be followed by a space.
    if (!key.ends_with(':')) throw Error(place, "expected 'key: value'");
    key.pop_back();
    for (std::string word; stream >> word;) words.push_back(word);
}

}  // namespace mippo::bake
