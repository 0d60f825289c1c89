#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace frw::text {

class util {
public:
    /// Appends each run of characters that are not among `delimiters`; there are no empty pieces.
    static void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces);
    static void split(std::string_view text, std::string_view delimiters, std::list<std::string>& pieces);
    /// The same pieces as a new list.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiters);

    /// Byte by byte, so only for ASCII letters.
    static std::string lower(std::string text);
    static std::string upper(std::string text);
    /// One byte for each character and the reverse, without any decoding.
    static std::string fromWCHAR(std::wstring_view text);
    static std::wstring fromCHAR(std::string_view text);

    /// The number that `text` begins with, after any blanks; 0 without one, and the nearest int when it is too large.
    static int toInt(const std::string& text);
    /// "1,234,567". Only thousands and millions are set apart, and only in positive values.
    static std::string addSeparator(int value, char separator);
    /// "1:5" or "1:2:5", without leading zeros; the parts also go to the pointers that are not null.
    static std::string secondsToTime(float time, int* hours = nullptr, int* minutes = nullptr, int* seconds = nullptr);
    /// Lines of words, each word followed by a space: `wordsPerLine` in the first, one more in the others.
    static std::vector<std::string> wrapSentence(std::string_view text, int wordsPerLine);

    /// Whether that is the device's language.
    static bool isEnglish();
    static bool isCinese();
    static bool isFrench();
    static bool isItalian();
    static bool isGerman();
    static bool isSpanish();
    static bool isRussian();
    static bool isKorean();
    static bool isJapanese();
    static bool isPortuguese();
};

}  // namespace frw::text
