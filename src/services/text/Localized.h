#pragma once

#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "services/text/Format.h"

namespace mippo {

/// A language that has a file of its own, "Localized_" + code.
struct Translation {
    Language language;
    std::string_view code;
};

/// In the order in which the options screen goes through them.
inline constexpr Translation kTranslations[] = {
    {Language::English, "en"}, {Language::French, "fr"},     {Language::Italian, "it"}, {Language::German, "de"},
    {Language::Spanish, "es"}, {Language::Portuguese, "pt"}, {Language::Russian, "ru"}, {Language::Arabic, "ar"},
    {Language::Hindi, "hi"},   {Language::Ukrainian, "ua"},  {Language::Urdu, "ur"},    {Language::Burmese, "my"},
};

/// The text of an id in the player's language, or the id itself when the language file has none.
/// `comment` is the English text, written at the call for whoever reads the code.
std::string LocalizedString(std::string_view key, std::string_view comment = {});

/// A localized text with its %d and %s filled in: `localizedFormat("0032", "Level %d", index)`.
template <typename... Values>
std::string localizedFormat(std::string_view key, std::string_view comment, const Values&... values) {
    return formatText(LocalizedString(key, comment), values...);
}

/// A text id with its English text, for tables.
struct TextId {
    std::string_view key;
    std::string_view comment;
};

inline std::string localized(const TextId& text) { return LocalizedString(text.key, text.comment); }

/// Whether the player's language has a text for this id.
bool hasLocalizedString(std::string_view key);

/// That of the player's language, or the English one. The first call of the first run stores the device's language.
const Translation& currentTranslation();

/// Stores the player's choice of language; the next lookup reads its file.
void ForceLanguage(Language language);

/// Forgets the texts read so far.
void PurgeLocalizedStringCached();

/// Returns `comment`.
std::string LocalizedStringFallback(std::string_view key, std::string_view comment);

}  // namespace mippo
