/*
 * Turns indented text into a tree of statements, writes out its loops and lets callers read a
 * statement word by word. parseScript nests the lines by indentation first; unroll then puts
 * copies of the children in place of each `for`, so callers never meet a loop. Words is a cursor
 * that only moves forward and holds a reference, so the statement must outlive it.
 */
#include "bake/rig/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "bake/picture/Palette.h"

namespace mippo::bake {
namespace {

void substitute(std::vector<Statement>& statements, const std::string& name, const std::string& value) {
    const std::string mark = "{" + name + "}";
    for (Statement& statement : statements) {
        for (std::string& word : statement.words) {
            // The search resumes behind the inserted value, so a value that contains the mark
            // itself cannot loop for ever.
            for (auto at = word.find(mark); at != std::string::npos; at = word.find(mark, at + value.size())) {
                word.replace(at, mark.size(), value);
            }
        }
        // A "-" in the loop arrives as an empty value: the word "{x}" disappears, while "a{x}"
        // stays as "a".
        std::erase(statement.words, "");
        substitute(statement.children, name, value);
    }
}

std::vector<Statement> unroll(std::vector<Statement> statements);

std::vector<Statement> unrollLoop(const Statement& loop) {
    const auto in = std::ranges::find(loop.words, "in");
    const std::vector<std::string> names(loop.words.begin() + 1, in);
    // "for a b in 1 2 3 4" gives two rounds, three values throw, and no values give no rounds.
    // Names must be known to exist before the remainder is taken, or it would divide by zero.
    if (in == loop.words.end() || names.empty() || (loop.words.end() - in - 1) % std::ssize(names) != 0) {
        throw Error(loop.place, "expected 'for NAME... in VALUE...', with a value for each name in every round");
    }
    std::vector<Statement> result;
    for (auto value = in + 1; value != loop.words.end();) {
        std::vector<Statement> round = loop.children;
        for (const std::string& name : names) {
            substitute(round, name, *value == "-" ? "" : *value);
            ++value;
        }
        // Inner loops unroll after the substitution, so their values can use the names of this
        // loop.
        std::ranges::move(unroll(std::move(round)), std::back_inserter(result));
    }
    return result;
}

std::vector<Statement> unroll(std::vector<Statement> statements) {
    std::vector<Statement> result;
    for (Statement& statement : statements) {
        // Substitution can leave a statement without words; its children then go with it.
        if (statement.words.empty()) continue;
        if (statement.words[0] == "for") {
            std::ranges::move(unrollLoop(statement), std::back_inserter(result));
        } else {
            statement.children = unroll(std::move(statement.children));
            result.push_back(std::move(statement));
        }
    }
    return result;
}

}  // namespace

std::vector<Statement> parseScript(const std::string& text, const fs::path& file) {
    Statement top;
    std::vector<std::pair<std::size_t, Statement*>> open;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        Statement statement{{file, ++number}};
        std::istringstream words(line);
        // Only a "#" standing alone starts a comment, so "#fff" remains a word.
        for (std::string word; words >> word && word != "#";) statement.words.push_back(word);
        if (statement.words.empty()) continue;

        const std::size_t indent = line.find_first_not_of(" \t");
        while (!open.empty() && open.back().first >= indent) open.pop_back();
        // Only ancestors are still open here, so growing parent.children moves no statement that
        // `open` points to.
        Statement& parent = open.empty() ? top : *open.back().second;
        open.emplace_back(indent, &parent.children.emplace_back(std::move(statement)));
    }
    return unroll(std::move(top.children));
}

std::optional<double> toNumber(std::string_view word) {
    double value = 0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops early at "12px" and accepts "inf", hence the checks beyond its error code.
    if (failure != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return {};
    return value;
}

bool Words::accept(std::string_view word) {
    if (peek() != word) return false;
    ++next_;
    return true;
}

std::string Words::take(const std::string& what) {
    if (done()) fail("expected " + what);
    return statement_.words[next_++];
}

double Words::number(const std::string& what) {
    const auto value = optionalNumber();
    if (!value) fail("expected a number for " + what);
    return *value;
}

std::optional<double> Words::optionalNumber() {
    const auto value = toNumber(peek());
    if (value) ++next_;
    return value;
}

std::vector<std::string> Words::colours() {
    std::vector<std::string> result;
    while (Palette::isColour(peek())) result.push_back(take("a colour"));
    return result;
}

std::vector<std::string> split(const std::string& word, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(word);
    // "a,,b" has an empty middle piece, but "a," gives only "a", and an empty word gives nothing.
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

}  // namespace mippo::bake
