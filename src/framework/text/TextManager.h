#pragma once

#include <map>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Colour.h"

class TiXmlElement;

namespace frw::text {

/// Tables from a text id to a text and its colour, one for each of ten languages.
/// A load of a file that is missing changes nothing.
class manager {
public:
    static manager* getInstance();

    /// Replaces all tables but the Korean and Japanese from an XML file ("texts.xml" when `path` is null):
    /// `<id value="7" color="255,0,0"><eng value="Hello"/></id>`. "#" stands for a space.
    void load(const char* path, const char* zipName = nullptr);
    /// Reads the record file of the device's language; the Italian and the English one when it has none.
    void load();
    /// Adds the records `@id;text` of a file to a table, replacing older texts. "#" stands for a line break, and a
    /// line with a comment mark is dropped. False when the file does not open.
    bool overrideLanguage(const std::string& path, mippo::Language language);

    /// The text in the device's language, else in English, else empty. Its colour goes to `colour`.
    std::string get(int id, mippo::Colour* colour = nullptr) const { return getString(id, colour); }
    /// The same, valid until the next load.
    const char* getString(int id, mippo::Colour* colour = nullptr) const;

private:
    struct Entry {
        std::string text;
        mippo::Colour colour;
    };
    using Table = std::map<int, Entry>;

    void readIdElement(const TiXmlElement& element);
    const Table& tableOf(mippo::Language language) const;
    const Table& tableForDevice() const;

    std::map<mippo::Language, Table> tables_;
};

}  // namespace frw::text
