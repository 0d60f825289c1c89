/*
 * Reads a script line by line and turns each step into a call on the driver. `runScript` wraps
 * every line that is not blank in a `Line`, and `perform` takes its first word, finds it in
 * `kVerbs` and hands the same `Line` on, so that the verb takes its own arguments from what is
 * left. Problems in a line are thrown as `Failure` from wherever they are noticed, and `runScript`
 * adds the line's number and text. What the steps print goes to the given stream. `autoplay`
 * serves both the script step and callers in C++.
 */
#include "playtest/driver/Script.h"

#include <sstream>

#include "engine/core/Format.h"
#include "engine/io/Store.h"
#include "engine/platform/Log.h"

namespace mippo::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr float kLargestNumber = 1e7f;

/// One line of a script, read a word at a time.
class Line {
public:
    // Only a view is held, so the text must outlive the `Line`. Trimming here and after each word
    // keeps `rest_` free of blanks at both ends, which is what lets `isAtEnd` be a plain test for
    // emptiness.
    explicit Line(std::string_view text) : rest_(withoutComment(text)) { trim(); }

    bool isAtEnd() const { return rest_.empty(); }

    std::string word() {
        if (isAtEnd()) throw Failure("an argument is missing");
        // With no blank left the search gives `npos`, and `substr` then takes the whole rest as
        // the last word.
        std::string first(rest_.substr(0, rest_.find_first_of(kBlanks)));
        rest_.remove_prefix(first.size());
        trim();
        return first;
    }

    /// All that is left, spaces included, without the double quotes around it if it has any.
    std::string text() {
        if (isAtEnd()) throw Failure("an argument is missing");
        // Emptying `rest_` marks the line as used up, so that `perform` finds no arguments left
        // over.
        const auto all = std::exchange(rest_, {});
        // The size test keeps a lone `"` from counting as both the opening and the closing quote.
        const bool isQuoted = all.size() >= 2 && all.starts_with('"') && all.ends_with('"');
        return std::string(isQuoted ? all.substr(1, all.size() - 2) : all);
    }

    int integer() { return parseNumber<int>(word()); }

    float number() {
        const auto value = parseNumber<float>(word());
        // Written as a negated "less than" so that NaN is refused too: every comparison with NaN
        // is false.
        if (!(std::abs(value) < kLargestNumber)) throw Failure("a number is out of range");
        return value;
    }

    float seconds() {
        const float value = number();
        if (value < 0) throw Failure("time cannot run backwards");
        return value;
    }

    Vec2 point() {
        const float x = number();
        return {x, number()};
    }

private:
    static std::string_view withoutComment(std::string_view text) {
        // A `#` inside double quotes is text, so `press "Part #2" # note` keeps `press "Part #2"`.
        // A quote that is never closed protects everything after it.
        bool inQuotes = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '"') inQuotes = !inQuotes;
            if (text[i] == '#' && !inQuotes) return text.substr(0, i);
        }
        return text;
    }

    void trim() {
        // On a line of blanks alone the search gives `npos`, which `min` cuts down to the size.
        // Below, `npos + 1` wraps round to 0, so the rest ends up empty.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
        rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
    }

    std::string_view rest_;
};

// Copied freely, but it holds references, so words taken by a verb are gone for `perform` as well.
struct Context {
    Driver& driver;
    Line& line;
    std::ostream& output;
};

void set(Context c) {
    const std::string key = c.line.word();
    store.setText(key, c.line.text());
    store.flush();
}

void get(Context c) {
    const std::string key = c.line.word();
    // A key without a value prints as `key=`, the same as one holding an empty text.
    c.output << key << '=' << store.text(key).value_or("") << '\n';
}

void drag(Context c) {
    const float seconds = c.line.seconds();
    // `drag 0.5 10 20 30 40` gives the path (10, 20), (30, 40). An odd count of coordinates throws
    // in `point` before the driver is asked to do anything.
    std::vector<Vec2> path;
    while (!c.line.isAtEnd()) path.push_back(c.line.point());
    c.driver.drag(seconds, path);
}

void open(Context c) {
    const std::string name = c.line.word();
    c.driver.open(name, c.line.isAtEnd() ? std::nullopt : std::optional(c.line.integer()));
}

void play(Context c) {
    const Outcome outcome = autoplay(c.driver);
    // Goes to the log and not to `c.output`, so the text that `runScript` returns does not hold
    // it. A lost level does not fail the step.
    logError(format("autoplay: %s, %d stars %s", outcome.won ? "won" : "lost", outcome.stars, outcome.remark.c_str()));
}

void texts(Context c) {
    for (const std::string& text : c.driver.texts()) c.output << text << '\n';
}

struct Verb {
    std::string_view name;
    void (*perform)(Context);
};

constexpr Verb kVerbs[] = {
    {"set", set},
    {"get", get},
    {"wait", [](Context c) { c.driver.wait(c.line.seconds()); }},
    {"tap", [](Context c) { c.driver.tap(c.line.point()); }},
    {"drag", drag},
    {"press", [](Context c) { c.driver.press(c.line.text()); }},
    {"back", [](Context c) { c.driver.back(); }},
    {"background", [](Context c) { c.driver.background(); }},
    {"foreground", [](Context c) { c.driver.foreground(); }},
    {"level", [](Context c) { c.driver.startLevel(c.line.integer()); }},
    {"open", open},
    {"autoplay", play},
    {"scene", [](Context c) { c.output << c.driver.sceneName() << '\n'; }},
    {"texts", texts},
    {"shot", [](Context c) { c.driver.saveScreenshot(c.line.text()); }},
};

void perform(Context c) {
    const std::string name = c.line.word();
    const auto* verb = std::ranges::find(kVerbs, name, &Verb::name);
    if (verb == std::end(kVerbs)) throw Failure("there is no such step");
    // Launching is put off until the first step other than `set`, so that leading `set` lines are
    // in the store before the game starts. It is called again before each later step, so `launch`
    // must leave a running game alone.
    if (name != "set") c.driver.launch();
    verb->perform(c);
    // Checked only once the step is done, because only the verb knows how many words it takes.
    // `back 3` therefore goes back first and then fails.
    if (!c.line.isAtEnd()) throw Failure("there are too many arguments");
    c.output.flush();
}

}  // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    // Counts blank and comment lines too, so that the number matches the script as an editor shows
    // it.
    int number = 1;
    for (std::string text; std::getline(script, text); ++number) {
        try {
            if (Line line(text); !line.isAtEnd()) perform({driver, line, output});
        } catch (const Failure& failure) {
            throw Failure(format("line %d, \"%s\": %s", number, text.c_str(), failure.what()));
        }
    }
    // A script that is empty or holds only `set` lines still ends with the game running.
    driver.launch();
}

std::string runScript(Driver& driver, std::string_view script) {
    std::istringstream input{std::string(script)};
    std::ostringstream output;
    runScript(driver, input, output);
    return output.str();
}

Outcome autoplay(Driver& driver, int attempt) {
    const auto& bots = registry<Bot>();
    auto player = bots.end();
    const auto levelIsOn = [&] {
        // Set anew at every check, so once `runUntil` succeeds it points to the first bot that
        // recognised the level at that moment. The lambda captures it by reference for that
        // reason.
        player = std::ranges::find_if(bots, [&](const Bot& bot) { return bot.recognises(driver); });
        return player != bots.end() && !stage().isChangingScene();
    };
    if (!driver.runUntil(levelIsOn)) throw Failure("no bot plays " + driver.sceneName());
    return player->play(driver, attempt);
}

}  // namespace mippo::playtest
