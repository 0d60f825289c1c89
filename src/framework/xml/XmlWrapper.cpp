/*
 * Keeps one parsed document with pointers into it, and reads attributes of elements that must not
 * be null.
 */
#include "framework/xml/XmlWrapper.h"

#include "framework/xml/Xml.h"

namespace frw {

bool XmlWrapper::load(const std::string& path, bool utf8) {
    // The previous document is destroyed here, along with every element it owned.
    document = std::make_unique<TiXmlDocument>();
    const bool parsed = xml::loadFromDisk(*document, path, utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_UNKNOWN);
    firstElement = document->FirstChildElement();
    // After a failed parse `firstElement` may still point into the part that was read, so only
    // `rootElement` tells success.
    rootElement = parsed ? firstElement : nullptr;
    return rootElement != nullptr;
}

int XmlWrapper::getFloat(const TiXmlElement* element, const char* name, float* out) {
    return element->QueryFloatAttribute(name, out);
}

int XmlWrapper::getInt(const TiXmlElement* element, const char* name, int* out) {
    return element->QueryIntAttribute(name, out);
}

void XmlWrapper::getString(const TiXmlElement* element, const char* name, std::string* out) {
    if (const char* text = element->Attribute(name); text && out) *out = text;
}

// "TRUE" counts as false here, unlike in `xml::Attribute`.
void XmlWrapper::getBool(const TiXmlElement* element, const char* name, bool* out) {
    if (const char* text = element->Attribute(name)) *out = std::string_view(text) == "true";
}

}  // namespace frw
