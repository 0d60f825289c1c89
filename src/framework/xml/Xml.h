#pragma once

#include <tinyxml.h>

#include <string>
#include <string_view>
#include <vector>

// What TinyXML lacks.
namespace frw::xml {

/// Parses `text` into a fresh `document`, taking CR and CR LF as line ends. False when it is not well formed.
bool LoadFile(TiXmlDocument& document, std::string_view text, TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN);
/// The same for the file at `path`, which is taken as it stands: no search paths.
bool loadFromDisk(TiXmlDocument& document, const std::string& path, TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN);

/// The child elements called `name`, in order; none for a null `parent`.
std::vector<const TiXmlElement*> children(const TiXmlElement* parent, const char* name);

/// Always writes `value`: 0 when the attribute is missing or no number. Returns its text, null when missing.
const char* Attribute(const TiXmlElement& element, const char* name, float* value);
/// Writes and returns whether the text is "true" in any letter case. A missing attribute leaves `value` alone.
bool Attribute(const TiXmlElement& element, const char* name, bool* value);

}  // namespace frw::xml
