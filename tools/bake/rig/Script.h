#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/core/Error.h"

namespace mippo::bake {

/// A line of a rig file, split into words, with the lines indented under it.
struct Statement {
    Place place;
    std::vector<std::string> words;
    std::vector<Statement> children;
};

/// The statements of a rig file, without its comments and with every `for` written out.
std::vector<Statement> parseScript(const std::string& text, const fs::path& file);

/// The number that the whole word spells, if it does.
std::optional<double> toNumber(std::string_view word);

/// Takes the words of a statement one by one, and blames its line for what is missing or wrong.
class Words {
public:
    explicit Words(const Statement& statement) : statement_(statement) {}

    const Place& place() const { return statement_.place; }
    bool done() const { return next_ == statement_.words.size(); }
    /// The next word, left in place; empty at the end.
    std::string_view peek() const { return done() ? std::string_view() : statement_.words[next_]; }

    /// Takes the next word only if it is this one.
    bool accept(std::string_view word);
    std::string take(const std::string& what);
    double number(const std::string& what);
    /// Takes the next word only if it is a number.
    std::optional<double> optionalNumber();
    /// Takes words for as long as they are colours.
    std::vector<std::string> colours();

    [[noreturn]] void fail(const std::string& reason) const { throw Error(place(), reason); }
    [[noreturn]] void refuseNext() const { fail("'" + std::string(peek()) + "' makes no sense here"); }

private:
    const Statement& statement_;
    std::size_t next_ = 0;
};

/// The pieces of a word between separators: "a,b".
std::vector<std::string> split(const std::string& word, char separator);

}  // namespace mippo::bake
