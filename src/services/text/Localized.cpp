/*
 * Looks up texts by id in the file of the player's language. The file is read at the first lookup
 * and kept in `cache`, which holds one language at a time, so a change of language has to empty
 * it. The language itself is a number in `store`.
 */
#include "services/text/Localized.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/platform/Log.h"
#include "services/Keys.h"
#include "services/Resources.h"
#include "services/Utils.h"
#include "services/text/LanguageFile.h"

namespace mippo {
namespace {

TextTable cache;

/// The text of an id; empty when there is none.
std::string_view lookUp(std::string_view key) {
    const std::string code(currentTranslation().code);
    // Set at every lookup, even when the texts are already cached, because `fontForLanguage`
    // chooses by it.
    utils().languageCode = code;
    // A file that yields no texts leaves the cache empty, so each lookup reads and reports it
    // again.
    if (cache.empty()) {
        const std::string name = "Localized_" + code;
        const std::string file = readResource(name);
        cache = parseLanguageFile(file);
        // Every text ends its line, so a file that does not was cut short.
        if (cache.empty()) reportBadResource(name, "it holds no texts");
        if (!cache.empty() && !file.ends_with('\n')) reportBadResource(name, "it ends in the middle of a line");
        if (const int line = firstLineEndingInReturn(file)) {
            reportBadResource(name, format("line %d ends in a carriage return, which is left out", line));
        }
    }

    const auto found = cache.find(key);
    // The view points into the cache and is valid only until the cache is cleared.
    return found == cache.end() ? std::string_view() : found->second;
}

}  // namespace

const Translation& currentTranslation() {
    if (store.get(keys::kLanguage) == keys::kLanguage.fallback) {
        store.save(keys::kLanguage, static_cast<int>(Application::currentLanguage()));
    }
    const auto found = std::ranges::find(kTranslations, Language{store.get(keys::kLanguage)}, &Translation::language);
    // A stored language without a file of its own gets the first entry, English, while the stored
    // number stays as it is.
    return found == std::end(kTranslations) ? kTranslations[0] : *found;
}

std::string LocalizedString(std::string_view key, std::string_view /*comment*/) {
    const std::string_view text = lookUp(key);
    // An entry whose text is empty counts as missing too, so the id is shown.
    return std::string(text.empty() ? key : text);
}

bool hasLocalizedString(std::string_view key) { return !lookUp(key).empty(); }

void ForceLanguage(Language language) {
    // Without this, `lookUp` would find the cache filled and go on serving the previous language.
    PurgeLocalizedStringCached();
    store.save(keys::kLanguage, static_cast<int>(language));
}

void PurgeLocalizedStringCached() { cache.clear(); }

std::string LocalizedStringFallback(std::string_view /*key*/, std::string_view comment) { return std::string(comment); }

}  // namespace mippo
