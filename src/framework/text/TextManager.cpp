/*
 * Fills one table of texts for each language and looks texts up by id. The XML load drops most
 * tables and fills them afresh, while the record files are laid over what is there, so the XML has
 * to be loaded first. A lookup tries the table chosen for the device and then the English one.
 * Colours come from the XML; a record changes the text of an entry and leaves its colour alone.
 */
#include "framework/text/TextManager.h"

#include <algorithm>
#include <cstdio>

#include "framework/file/FileManager.h"
#include "framework/text/TextUtil.h"
#include "framework/xml/Xml.h"

namespace frw::text {
namespace {

using mippo::Colour;
using mippo::Language;

// Ties a language to its child element in the XML and to its record file.
struct Source {
    Language language;
    const char* element;
    const char* file;
};

// In reading order, which matters: a colour on one language carries on to those after it.
constexpr Source kSources[] = {
    {Language::Italian, "ita", "it.txt"}, {Language::Chinese, "cn", "cn.txt"},  {Language::Russian, "ru", "ru.txt"},
    {Language::Korean, "ko", "ko.txt"},   {Language::English, "eng", "en.txt"}, {Language::German, "ger", "de.txt"},
    {Language::French, "fra", "fr.txt"},  {Language::Spanish, "spa", "es.txt"}, {Language::Portuguese, "por", "pt.txt"},
};

// Null for a language without a row, which callers use to tell whether it has files of its own.
const Source* sourceOf(Language language) {
    const Source* source = std::ranges::find(kSources, language, &Source::language);
    return source == std::end(kSources) ? nullptr : source;
}

// Parts that are missing or unreadable keep their old value: "255,10" sets red and green and
// leaves blue. Alpha is not touched.
void readColour(const TiXmlElement& element, Colour& colour) {
    if (const char* text = element.Attribute("color")) {
        std::sscanf(text, "%hhu,%hhu,%hhu", &colour.r, &colour.g, &colour.b);
    }
}

std::string withHashAs(char replacement, std::string text) {
    std::ranges::replace(text, '#', replacement);
    return text;
}

// Lines are joined with nothing between them, so a text may run over several lines of the file; a
// break in the text itself is written as "#".
std::string joinUncommentedLines(std::string_view text) {
    std::string joined;
    for (const std::string& line : util::split(text, "\n")) {
        // The mark may stand anywhere in the line, and the whole line goes, including any text
        // before it.
        if (line.find("/*") == std::string::npos) joined += line;
    }
    return joined;
}

// Needs at least two fields, the id and a text. Splitting also cut the text at its own semicolons,
// so they are put back: "5;a;b" gives "a;b". Several in a row come back as one.
std::string textOfRecord(const std::vector<std::string>& fields) {
    std::string text = fields[1];
    for (std::size_t i = 2; i < fields.size(); ++i) text += ';' + fields[i];
    return withHashAs('\n', text);
}

}  // namespace

manager* manager::getInstance() {
    static manager instance;
    return &instance;
}

void manager::load(const char* path, const char* zipName) {
    const auto stream = file::manager::open(path ? path : "texts.xml", "rt", nullptr, 0, zipName);
    if (!stream) return;
    TiXmlDocument document;
    if (!xml::LoadFile(document, stream->text())) {
        // The packaged file takes over when the opened one does not parse. If that fails too the
        // document is empty, and the tables below are dropped all the same.
        document = TiXmlDocument();
        if (!xml::loadFromDisk(document, "res/texts.xml")) document.Clear();
    }

    std::erase_if(tables_, [](const auto& table) {
        return table.first != Language::Korean && table.first != Language::Japanese;
    });
    for (const TiXmlElement* element : xml::children(document.FirstChildElement(), "id")) readIdElement(*element);
}

void manager::load() {
    // A language with a row reads its own file and nothing else, even when that file does not
    // open.
    if (const Source* own = sourceOf(mippo::Application::currentLanguage())) {
        overrideLanguage(own->file, own->language);
        return;
    }
    for (const Language language : {Language::Italian, Language::English}) {
        overrideLanguage(sourceOf(language)->file, language);
    }
}

bool manager::overrideLanguage(const std::string& path, Language language) {
    const auto stream = file::manager::open(path, "rt");
    if (!stream) return false;

    // Japanese has no row among the sources but keeps a table of its own. Records of any other
    // language without a row go into the English table.
    const bool hasOwnTable = sourceOf(language) || language == Language::Japanese;
    Table& table = tables_[hasOwnTable ? language : Language::English];
    for (const std::string& record : util::split(joinUncommentedLines(stream->text()), "@")) {
        const auto fields = util::split(record, ";");
        if (fields.size() < 2) continue;
        // An existing entry is found and keeps its colour; a new one starts out white.
        const auto [entry, isNew] = table.try_emplace(util::toInt(fields[0]), Entry{.colour = mippo::colour::kWhite});
        std::string& text = entry->second.text = textOfRecord(fields);
        // A new entry sheds one final line break, so "Hello#" is stored as "Hello". A text that
        // replaces an older one keeps it.
        if (isNew && text.ends_with('\n')) text.pop_back();
    }
    return true;
}

const char* manager::getString(int id, Colour* colour) const {
    for (const Table* table : {&tableForDevice(), &tableOf(Language::English)}) {
        const auto entry = table->find(id);
        if (entry == table->end()) continue;
        if (colour) *colour = entry->second.colour;
        // An empty text counts as missing and the search moves on to English. The colour may have
        // been set by then, and is set again if English has the id. An id found in neither table
        // leaves `colour` as it was.
        if (!entry->second.text.empty()) return entry->second.text.c_str();
    }
    return "";
}

void manager::readIdElement(const TiXmlElement& element) {
    int id = 0;
    element.QueryIntAttribute("value", &id);
    // The colour of the `id` element is the starting point, or black without one. It is not reset
    // between languages.
    Colour colour = mippo::colour::kBlack;
    readColour(element, colour);

    for (const Source& source : kSources) {
        const TiXmlElement* child = element.FirstChildElement(source.element);
        if (!child) continue;
        const char* text = child->Attribute("value");
        if (!text) text = child->Attribute("text");
        if (!text) continue;
        readColour(*child, colour);
        // The first entry for an id wins, so a repeated id does not replace it, and Korean texts
        // kept from before stay.
        tables_[source.language].try_emplace(id, Entry{withHashAs(' ', text), colour});
    }
}

const manager::Table& manager::tableOf(Language language) const {
    // Static, so that the returned reference stays valid when the language has no table.
    static const Table kEmpty;
    const auto table = tables_.find(language);
    return table == tables_.end() ? kEmpty : table->second;
}

const manager::Table& manager::tableForDevice() const {
    const Language device = mippo::Application::currentLanguage();
    if (sourceOf(device) && !tableOf(device).empty()) return tableOf(device);
    // Italian serves as the last resort, when there are no English texts at all.
    return tableOf(tableOf(Language::English).empty() ? Language::Italian : Language::English);
}

}  // namespace frw::text
