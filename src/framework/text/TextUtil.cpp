/*
 * Small helpers for text that keep no state: splitting and wrapping, letter case, plain
 * conversions between narrow and wide characters, and numbers and times as text. The language
 * checks ask the application anew at each call.
 */
#include "framework/text/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

#include "engine/app/Application.h"

namespace frw::text {
namespace {

using mippo::Language;

bool deviceSpeaks(Language language) { return mippo::Application::currentLanguage() == language; }

/// The last three digits, with leading zeros.
std::string digitGroup(int value) { return std::to_string(1000 + value % 1000).substr(1); }

}  // namespace

// Delimiters are single characters, not a sequence: ", " splits at commas and at spaces. For "
// a,,b" the pieces are "a" and "b", and a text of delimiters alone appends nothing.
void util::split(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces) {
    std::size_t begin = text.find_first_not_of(delimiters);
    while (begin != std::string_view::npos) {
        const std::size_t end = text.find_first_of(delimiters, begin);
        // For the last piece `end` is `npos`; `substr` then stops at the end of the text, and the
        // next search returns `npos` and ends the loop.
        pieces.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(delimiters, end);
    }
}

void util::split(std::string_view text, std::string_view delimiters, std::list<std::string>& pieces) {
    std::ranges::move(split(text, delimiters), std::back_inserter(pieces));
}

std::vector<std::string> util::split(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    split(text, delimiters, pieces);
    return pieces;
}

std::string util::lower(std::string text) {
    // The byte is taken as unsigned because `std::tolower` is undefined for negative values other
    // than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return text;
}

std::string util::upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char byte) { return std::toupper(byte); });
    return text;
}

std::string util::fromWCHAR(std::wstring_view text) { return {text.begin(), text.end()}; }

std::wstring util::fromCHAR(std::string_view text) {
    std::wstring wide;
    // Bytes from 0x80 up become negative and are sign-extended; the low byte is unchanged, so
    // `fromWCHAR` gives the same bytes back.
    for (const signed char byte : text) wide.push_back(static_cast<wchar_t>(byte));
    return wide;
}

int util::toInt(const std::string& text) {
    // Read as `long long` first, so "99999999999" is still a number that can be clamped, to
    // 2147483647. Even longer ones are already limited by `strtoll`.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

std::string util::addSeparator(int value, char separator) {
    if (value < 1'000) return std::to_string(value);
    if (value < 1'000'000) return std::to_string(value / 1'000) + separator + digitGroup(value);
    // For 1234567 the groups are 1, then the last three digits of 1234, then those of 1234567:
    // "1,234,567". Negative values have left at the first test, so `digitGroup` does not see them.
    return std::to_string(value / 1'000'000) + separator + digitGroup(value / 1'000) + separator + digitGroup(value);
}

std::string util::secondsToTime(float time, int* hours, int* minutes, int* seconds) {
    // The fraction is dropped: 3725.9 counts as 3725, which is 1 hour, 2 minutes and 5 seconds,
    // "1:2:5".
    const int total = static_cast<int>(time);
    const int h = total / 3600, m = total / 60 % 60, s = total % 60;
    if (hours) *hours = h;
    if (minutes) *minutes = m;
    if (seconds) *seconds = s;
    const std::string withinHour = std::to_string(m) + ':' + std::to_string(s);
    return h > 0 ? std::to_string(h) + ':' + withinHour : withinHour;
}

std::vector<std::string> util::wrapSentence(std::string_view text, int wordsPerLine) {
    // Starts with one line, so an empty text gives a single empty line and `back` is always valid.
    std::vector<std::string> lines(1);
    int counted = 0;
    for (const std::string& word : split(text, " ")) {
        if (counted++ >= wordsPerLine) {
            lines.emplace_back();
            // The word that opens a new line is not counted. With two words per line, "a b c d e
            // f" becomes "a b ", "c d e " and "f ".
            counted = 0;
        }
        lines.back() += word + ' ';
    }
    return lines;
}

bool util::isEnglish() { return deviceSpeaks(Language::English); }
bool util::isCinese() { return deviceSpeaks(Language::Chinese); }
bool util::isFrench() { return deviceSpeaks(Language::French); }
bool util::isItalian() { return deviceSpeaks(Language::Italian); }
bool util::isGerman() { return deviceSpeaks(Language::German); }
bool util::isSpanish() { return deviceSpeaks(Language::Spanish); }
bool util::isRussian() { return deviceSpeaks(Language::Russian); }
bool util::isKorean() { return deviceSpeaks(Language::Korean); }
bool util::isJapanese() { return deviceSpeaks(Language::Japanese); }
bool util::isPortuguese() { return deviceSpeaks(Language::Portuguese); }

}  // namespace frw::text
