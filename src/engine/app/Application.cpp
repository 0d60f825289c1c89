/*
 * Turns the device's language code into a Language by searching a small table from the top, with
 * English as the fallback.
 */
#include "engine/app/Application.h"

#include <string_view>
#include <utility>

#include "engine/platform/Device.h"

namespace mippo {
namespace {

using enum Language;

constexpr std::pair<std::string_view, Language> kLanguageCodes[] = {
    {"zh", Chinese},   {"fr", French},     {"it", Italian},  {"de", German},    {"es", Spanish},    {"nl", Dutch},
    {"ru", Russian},   {"ko", Korean},     {"ja", Japanese}, {"hu", Hungarian}, {"pt", Portuguese}, {"ar", Arabic},
    {"hi", Hindi},     {"nb", Norwegian},  {"pl", Polish},   {"tr", Turkish},   {"uk", Ukrainian},  {"ro", Romanian},
    {"bg", Bulgarian}, {"be", Belarusian}, {"ur", Urdu},     {"my", Burmese},
};

}  // namespace

Language Application::currentLanguage() {
    const std::string wanted = device().languageCode();
    for (const auto& [code, language] : kLanguageCodes) {
        // The whole code must match: "pt" gives Portuguese, while "en" has no row and gets English
        // from the return after the loop.
        if (code == wanted) return language;
    }
    return English;
}

}  // namespace mippo
