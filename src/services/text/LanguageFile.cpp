/*
 * Turns a language file into a table from text ids to texts. Each line is cut at its first equals
 * sign, then blanks, quotes and the semicolon are peeled off both halves. Lines without the sign
 * and comment lines are skipped.
 */
#include "services/text/LanguageFile.h"

#include <algorithm>

#include "services/text/Format.h"

namespace mippo {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kQuote = "\"";

bool contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

bool isComment(std::string_view line) {
    const bool hasWebAddress = contains(line, "://");
    // The marks count anywhere in the line, so a text that contains "//" drops its whole line,
    // unless "://" also occurs in it.
    return (contains(line, "/*") || contains(line, "//")) && !hasWebAddress;
}

std::string_view trimStart(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view trimEnd(std::string_view text, std::string_view characters) {
    // When nothing but `characters` is found, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view trim(std::string_view text, std::string_view characters) {
    return trimEnd(trimStart(text, characters), characters);
}

std::string withLineBreaks(std::string_view text) {
    std::string result(text);
    // The file spells a line break as a backslash and an n; these two characters become one real
    // line feed.
    for (size_t at = 0; (at = result.find("\\n", at)) != std::string::npos;) result.replace(at, 2, 1, '\n');
    return result;
}

}  // namespace

TextTable parseLanguageFile(std::string_view file) {
    TextTable table;
    for (std::string_view piece : splitAtAny(withoutLastByte(file), "\n")) {
        // A file saved with CR LF line ends would otherwise show a quote and a semicolon after every text.
        const std::string_view line = withoutReturn(piece);
        const size_t equals = line.find('=');
        if (isComment(line) || equals == std::string_view::npos) continue;

        // The character before the sign is taken to be a blank or the closing quote.
        const std::string_view key = equals == 0 ? line : line.substr(0, equals - 1);
        // The order matters: ` "PAUSED";` loses its outer blanks, then the opening quote, then the
        // semicolon, and last the closing quote that the semicolon hid. Blanks inside the quotes
        // survive.
        const std::string_view value = trimStart(trim(line.substr(equals + 1), kBlanks), kQuote);
        table.emplace(trim(trim(key, kBlanks), kQuote), withLineBreaks(trimEnd(trimEnd(value, ";"), kQuote)));
    }
    return table;
}

int firstLineEndingInReturn(std::string_view file) {
    const size_t at = file.find("\r\n");
    return at == std::string_view::npos ? 0 : 1 + static_cast<int>(std::ranges::count(file.substr(0, at), '\n'));
}

}  // namespace mippo
