#pragma once

#include <tinyxml.h>

#include <memory>
#include <string>

namespace frw {

/// Holds a document loaded from disk. Its elements live until the next `load` or the wrapper's end.
class XmlWrapper {
public:
    /// False when the file is missing, is not well formed or has no element.
    bool load(const std::string& path, bool utf8);

    /// These two return TinyXML's query code, and change `out` only on success.
    static int getFloat(const TiXmlElement* element, const char* name, float* out);
    static int getInt(const TiXmlElement* element, const char* name, int* out);
    /// These two leave `out` alone when the attribute is missing. Only exactly "true" is true.
    static void getString(const TiXmlElement* element, const char* name, std::string* out);
    static void getBool(const TiXmlElement* element, const char* name, bool* out);

    std::unique_ptr<TiXmlDocument> document;
    TiXmlElement* firstElement = nullptr;
    /// Null unless the last `load` succeeded.
    TiXmlElement* rootElement = nullptr;
};

}  // namespace frw
