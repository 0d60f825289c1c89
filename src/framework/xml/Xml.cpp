#include "framework/xml/Xml.h"

#include <cstdlib>

#include "framework/file/CFile.h"
#include "framework/text/TextUtil.h"

namespace frw::xml {
namespace {

constexpr std::size_t kLongestUtf8Character = 4;

std::string withPlainLineEnds(std::string_view text) {
    std::string plain;
    char previous = '\0';
    for (const char byte : text) {
        const bool endsCrLf = byte == '\n' && previous == '\r';
        if (!endsCrLf) plain += byte == '\r' ? '\n' : byte;
        previous = byte;
    }
    return plain;
}

}  // namespace

bool LoadFile(TiXmlDocument& document, std::string_view text, TiXmlEncoding encoding) {
    std::string plain = withPlainLineEnds(text);
    // TinyXML steps over a whole UTF-8 character even when the text ends in the middle of it.
    plain.append(kLongestUtf8Character, '\0');
    document.Parse(plain.c_str(), nullptr, encoding);
    return !document.Error();
}

bool loadFromDisk(TiXmlDocument& document, const std::string& path, TiXmlEncoding encoding) {
    const file::FileHandle handle(std::fopen(path.c_str(), "rb"));
    const auto text = handle ? file::readRest(handle.get()) : std::nullopt;
    return text && LoadFile(document, *text, encoding);
}

std::vector<const TiXmlElement*> children(const TiXmlElement* parent, const char* name) {
    std::vector<const TiXmlElement*> found;
    const TiXmlElement* child = parent ? parent->FirstChildElement(name) : nullptr;
    for (; child; child = child->NextSiblingElement(name)) found.push_back(child);
    return found;
}

const char* Attribute(const TiXmlElement& element, const char* name, float* value) {
    const char* text = element.Attribute(name);
    *value = text ? static_cast<float>(std::strtod(text, nullptr)) : 0;
    return text;
}

bool Attribute(const TiXmlElement& element, const char* name, bool* value) {
    const char* text = element.Attribute(name);
    if (!text) return false;
    *value = text::util::lower(text) == "true";
    return *value;
}

}  // namespace frw::xml
